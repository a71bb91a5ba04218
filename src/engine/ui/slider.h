#pragma once

#include "engine/ui/button.h"

namespace velkaro {

// A number chosen by dragging. It moves its child "Handle" and fills its image "Fill".
//
// Attributes: min, max, value, whole.
class Slider : public Control, public DragListener {
 public:
  float Value() const { return _value; }
  // Raises `OnChanged` if it changes anything.
  void SetValue(float value);
  void SetValueSilently(float value);
  float Min() const { return _min; }
  float Max() const { return _max; }
  void SetRange(float min, float max);
  void SetWholeNumbers(bool whole) { _whole = whole; }

  Signal<float> OnChanged;

 private:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override { Show(); }
  void OnPointerDown(const PointerEvent& event) override { Follow(event); }
  void OnDrag(const PointerEvent& event) override { Follow(event); }
  void Follow(const PointerEvent& event);
  void Show();

  float _min = 0;
  float _max = 1;
  float _value = 0;
  bool _whole = false;
};

}  // namespace velkaro
