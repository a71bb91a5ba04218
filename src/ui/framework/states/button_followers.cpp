/*
 * Keeps a nearby part, or a label's colour, in step with whether a button is interactable. Both
 * types poll the button, one each frame and the other on physics steps, and remember the state
 * last applied, so that parts and colours are touched only when it flips.
 */
#include "ui/framework/states/button_followers.h"

#include "engine/scene/attributes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/framework/nearby.h"

namespace velkaro {

void DisableShow::Configure(const Attributes& attributes) { attributes.Read("show", _show); }

void DisableShow::OnStart() {
  _button = Self().TryGetInParents<Button>();
  // Runs without comparing, since the part may start out shown beside a button that is already
  // interactable.
  if (_button) Follow();
}

void DisableShow::OnFrame() {
  if (_button && _button->IsInteractable() != _interactable) Follow();
}

void DisableShow::Follow() {
  _interactable = _button->IsInteractable();
  SetNearbyShown(Self(), _show, !_interactable);
}

void DisableTextLabel::Configure(const Attributes& attributes) {
  attributes.Read("disable-color", _disableColor);
}

void DisableTextLabel::OnStart() {
  if (const Ref<Object> parent = Self().Parent()) _button = parent->TryGet<Button>();
  // Must be read before the first Follow, which may tint the label at once.
  _oriColor = Get<Label>().GetColor();
  Follow();
}

void DisableTextLabel::Follow() {
  if (!_button || _button->IsInteractable() == _interactable) return;
  _interactable = _button->IsInteractable();
  Get<Label>().SetColor(_interactable ? _oriColor : _disableColor);
}

}  // namespace velkaro
