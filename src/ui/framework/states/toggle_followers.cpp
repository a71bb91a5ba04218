/*
 * Applies a toggle's state once by hand and then on each OnChanged, so the part or position is
 * right before the first change.
 */
#include "ui/framework/states/toggle_followers.h"

#include "engine/scene/attributes.h"
#include "engine/ui/toggle.h"
#include "ui/framework/nearby.h"

namespace velkaro {

void ToggleHide::Configure(const Attributes& attributes) { attributes.Read("hide", _hideObject); }

void ToggleHide::OnStart() {
  auto& toggle = Get<Toggle>();
  Follow(toggle.IsOn());
  toggle.OnChanged.Connect(this, &ToggleHide::Follow);
}

void ToggleHide::Follow(bool isOn) const { SetNearbyShown(Self(), _hideObject, !isOn); }

void ToggleOnMoveUI::Configure(const Attributes& attributes) { attributes.Read("move-size", _moveSize); }

void ToggleOnMoveUI::OnCreate() {
  const Ref<Toggle> toggle = Self().TryGetInParents<Toggle>();
  if (!toggle) return;
  // SetOn writes both coordinates, so x becomes 0; with a move-size of 12, y goes between 0 and
  // 12.
  SetOn(toggle->IsOn());
  toggle->OnChanged.Connect(this, &ToggleOnMoveUI::SetOn);
}

}  // namespace velkaro
