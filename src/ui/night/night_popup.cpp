/*
 * Slides a popup's card in and out at the side and slows the battle while it is up. Open shows the
 * object and asks for slow motion. Close drops that request at once, but hides the object only
 * when the slide has ended.
 */
#include "ui/night/night_popup.h"

#include "app/audio_manager.h"
#include "app/time_scale.h"
#include "config/global_keys.h"
#include "engine/scene/attributes.h"
#include "ui/framework/effects/show_hide_anim.h"

namespace velkaro {
namespace {

constexpr float kSlideSeconds = 0.3f;

AnimDirection Towards(bool right) { return right ? AnimDirection::LeftToRight : AnimDirection::RightToLeft; }

}  // namespace

void BeginSlowMotion() {
  SetTimeScale(kSlowMotionRequest, TimeScaleLevelEnum::High, Global(kPopupGameSpeed));
}

void EndSlowMotion() { RemoveTimeScale(kSlowMotionRequest); }

void NightPopup::Configure(const Attributes& attributes) {
  attributes.Read("on-left", _isOnLeft);
  attributes.Read("list", _list);
}

void NightPopup::ListenForClose(AudioId backdropSound, AudioId buttonSound) {
  AddEventListener("").OnClick(this, [this, backdropSound](Object&, const PointerEvent& tap) {
    // A tap on the card comes up to here too.
    if (tap.hit != &Self()) return;
    PlayAudioEffect(backdropSound);
    Close();
  });
  AddEventListener("Mask/Content/Close").PlaySound(buttonSound).OnClick(this, &NightPopup::Close);
}

void NightPopup::Open() {
  Self().SetActive(true);
  Self().Raise();
  // The popup has just gone above its siblings, so the list is raised after it, or the backdrop
  // would cover it.
  Self().Parent()->Child(_list).Raise();
  Get<ShowHideAnim>("Mask/Content").Show(Towards(_isOnLeft), kSlideSeconds);
  BeginSlowMotion();
}

void NightPopup::Close() {
  // The slow-motion request is shared with other popups, so one that is not up must leave it
  // alone.
  if (!Self().IsActiveSelf()) return;
  EndSlowMotion();
  const auto putAway = [this] { Self().SetActive(false); };
  Get<ShowHideAnim>("Mask/Content").Hide(Towards(!_isOnLeft), kSlideSeconds, {this, putAway});
}

}  // namespace velkaro
