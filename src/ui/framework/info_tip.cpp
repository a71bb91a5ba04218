/*
 * Fills and places a box, keeps it on the screen, then fades it in as it slides to rest. A tap
 * hides it, or a timer that starts when the slide ends.
 */
#include "ui/framework/info_tip.h"

#include "app/audio_manager.h"
#include "engine/anim/tweens.h"
#include "engine/ui/widget.h"
#include "ui/framework/ui_geometry.h"

namespace velkaro {
namespace {

constexpr float kSlide = 20;
constexpr float kSlideSeconds = 0.2f;

}  // namespace

void InfoTip::Show(const UiText& tip, Vec2 pos, float offset, float delayHide, AudioId closeSound) {
  Object& box = Child("Content");
  auto& widget = box.Get<Widget>();
  // A slide left from an earlier call would move the box and could start that call's timer.
  KillTweens(box);
  KillTweens(widget);
  _hiding.Cancel();
  _closeShowInfoAudioId = closeSound.String();
  Self().SetActive(true);
  SetLabel("Content/Text", tip);

  // A box that waits for a tap takes it anywhere. One that goes by itself leaves the screen usable.
  auto& tapArea = Get<Widget>();
  tapArea.SetSize(delayHide > 0 ? Vec2(0) : tapArea.ParentWidget()->Size());

  box.SetPosition(pos);
  MyUtil::AddAnchoredPositionY(box, offset);
  widget.KeepOnScreen(MyHelper::kScreenEdgeMargin);
  // Read after the box is kept on the screen, so that the slide ends at the corrected place.
  const Vec2 target = box.AnchoredPosition();
  MyUtil::AddAnchoredPositionY(box, kSlide);
  TweenFade(widget, 1, kSlideSeconds);
  TweenAnchored(box, target, kSlideSeconds).OnComplete(this, [this, delayHide] {
    if (delayHide > 0) _hiding.Restart(delayHide, {this, &InfoTip::Hide});
  });
}

void InfoTip::OnCreate() {
  AddEventListener(Self()).OnClick(this, [this] {
    // The listener is made once, but each `Show` brings its own sound, so it is looked up at the
    // tap.
    PlayAudioEffect(AudioId(_closeShowInfoAudioId));
    Hide();
  });
}

}  // namespace velkaro
