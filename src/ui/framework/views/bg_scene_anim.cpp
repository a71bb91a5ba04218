/*
 * Plays the story as a single sequence and lets a tap on "Skip" bring its end state forward. The
 * sequence is kept in a member so that skipping or hiding the screen can kill it, and OnEnable
 * builds a new one for the next showing.
 */
#include "ui/framework/views/bg_scene_anim.h"

#include "engine/anim/tweens.h"
#include "engine/ui/widget.h"
#include "ui/framework/effects/anim_helper.h"

namespace velkaro {
namespace {

constexpr float kPictureSeconds = 3.5f;
constexpr float kFadeSeconds = 1;
constexpr float kReadingSeconds = 1;
constexpr float kQuickSeconds = 0.3f;

void FadeQuickly(const Object& part, float opacity) { TweenFade(part.Get<Widget>(), opacity, kQuickSeconds); }

}  // namespace

void BgSceneAnim::OnCreate() { AddEventListener("Skip").OnClick(this, &BgSceneAnim::Skip); }

void BgSceneAnim::OnEnable() {
  using AnimHelper::MyFadeIn;
  const Sequence story = _nowSceneSequence = Sequence(this);
  story.Append(MyFadeIn(Self(), kPictureSeconds));
  story.Append(MyFadeIn(Child("BgMask"), kFadeSeconds)).Join(MyFadeIn(Child("Skip"), kQuickSeconds));
  if (const Ref<Object> back = Find("Back")) story.Join(MyFadeIn(*back, kQuickSeconds));
  for (const Ref<Object>& line : Child("TextLayout").Children()) {
    // A line takes two seconds: one to fade in and one to be read.
    story.Append(MyFadeIn(*line, kFadeSeconds)).AppendInterval(kReadingSeconds);
  }
  story.Append(MyFadeIn(Child("OkBtn"), kFadeSeconds));
  story.Join(AnimHelper::MyFadeOut(Child("Skip"), kQuickSeconds));
}

void BgSceneAnim::Skip() {
  // Killed first, or the fades still to come would run against the quick ones below.
  _nowSceneSequence.Kill();
  for (const Ref<Object>& line : Child("TextLayout").Children()) FadeQuickly(*line, 1);
  if (const Ref<Object> back = Find("Back")) FadeQuickly(*back, 1);
  FadeQuickly(Self(), 1);
  FadeQuickly(Child("BgMask"), 1);
  FadeQuickly(Child("OkBtn"), 1);
  FadeQuickly(Child("Skip"), 0);
}

}  // namespace velkaro
