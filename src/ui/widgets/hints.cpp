/*
 * Shows and retires one-time hints by a stored flag, and runs the endless sway of Beckon.
 */
#include "ui/widgets/hints.h"

#include "app/persistent_data.h"
#include "engine/anim/tweens.h"
#include "engine/scene/attributes.h"

namespace velkaro {
namespace {

constexpr float kSwaySeconds = 0.6f;

}  // namespace

void OfferHint(Object& hint, std::string_view flag) {
  if (!PersistentData::GetBool(flag)) hint.SetActive(true);
}

void FinishHint(Object& hint, std::string_view flag) {
  hint.SetActive(false);
  // The bubble is hidden above in either case; a flag already set only spares another write and
  // save.
  if (PersistentData::GetBool(flag)) return;
  PersistentData::SetBool(flag, true);
  PersistentData::Save();
}

void FinishHintIfShown(Object& hint, std::string_view flag) {
  if (hint.IsActiveSelf()) FinishHint(hint, flag);
}

void Beckon::Configure(const Attributes& attributes) { attributes.Read("sway", _sway); }

void Beckon::OnCreate() {
  // The sway starts from the position at creation: by default it goes 8 units along y and back.
  TweenAnchored(Self(), Self().AnchoredPosition() + _sway, kSwaySeconds)
      .SetEase(Ease::InOutSine)
      .Loops(kLoopForever, LoopKind::Yoyo)
      .RealTime();
}

}  // namespace velkaro
