/*
 * Keeps a number within its range and shows it as a fraction from 0 to 1, in the handle's anchor
 * and the image's fill. Presses and drags go through `Follow` to `SetValue`, which compares after
 * limiting, so dragging on beyond an end raises nothing.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/scene/attributes.h"
#include "engine/ui/image.h"

namespace velkaro {

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueSilently(value);
  if (_value != before) OnChanged.Raise(_value);
}

void Slider::SetValueSilently(float value) {
  _value = std::max(_min, std::min(_whole ? std::nearbyint(value) : value, _max));
  Show();
}

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = std::max(min, max);
  SetValue(_value);
}

void Slider::Configure(const Attributes& attributes) {
  Control::Configure(attributes);
  attributes.Read("min", _min);
  attributes.Read("max", _max);
  attributes.Read("whole", _whole);
  _value = attributes.Get("value", _min);
}

void Slider::Follow(const PointerEvent& event) {
  // Half the handle comes off each end: on a track of 200 with a handle of 20, the pointer covers
  // the range between 10 and 190.
  const Rect track = Get<Widget>().WorldRect().Grown(-Get<Widget>("Handle").WorldRect().Width() / 2);
  if (IsInteractable() && track.Width() > 0)
    SetValue(Lerp(_min, _max, (event.position.x - track.min.x) / track.Width()));
}

void Slider::Show() {
  const float fraction = _max > _min ? (_value - _min) / (_max - _min) : 0;
  Get<Image>("Fill").SetFill(fraction);
  Get<Widget>("Handle").SetAnchor({fraction, 0.5f});
}

}  // namespace velkaro
