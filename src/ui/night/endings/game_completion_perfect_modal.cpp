/*
 * Plays four story scenes in turn, with one tween sequence for each: sound, picture, mask and Skip
 * button, lines of text, then the OK button. OK fades its scene out and starts the next one, and
 * after the fourth it opens the epilogue modal. Skip kills the running sequence and brings the
 * text and OK up quickly. Scenes are numbered from 1, and the two counters hold the latest scene
 * started and the latest whose OK was taken.
 */
#include "ui/night/endings/game_completion_perfect_modal.h"

#include "app/audio_manager.h"
#include "camp/camp_manager.h"
#include "config/global_keys.h"
#include "engine/anim/tweens.h"
#include "engine/core/random.h"
#include "engine/ui/widget.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/effects/anim_helper.h"
#include "ui/night/endings/game_pass_modal.h"

namespace velkaro {
namespace {

// For each scene: as it comes, and as its OK is pressed.
constexpr AudioId kSceneSounds[] = {AudioId("367"), AudioId("369"), AudioId("371"), AudioId("373")};
constexpr AudioId kOkSounds[] = {AudioId("368"), AudioId("370"), AudioId("372"), AudioId("374")};

constexpr float kSceneFade = 3;
constexpr float kFade = 1;
constexpr float kQuick = 0.3f;
constexpr float kPause = 0.5f;

Tween FadeIn(Object& part, float seconds) {
  return AnimHelper::MyFadeIn(part, seconds).SetEase(Ease::Linear);
}

void FadeTo(Object& part, float opacity, float seconds) { TweenFade(part.Get<Widget>(), opacity, seconds); }

}  // namespace

void GameCompletionPerfectModal::OnCreate() {
  GamePassModal::RasteriseAhead();
  for (int scene = 1; scene <= kSceneCount; ++scene) {
    AddEventListener(Scene(scene).Child("OkBtn")).OnClick(this, [this, scene] { OnOk(scene); });
    AddEventListener(Scene(scene).Child("Skip")).OnClick(this, [this, scene] { OnSkip(scene); });
  }
}

void GameCompletionPerfectModal::OnStart() {
  Sequence(this).Append(FadeIn(Child("EnterBg"), kFade)).AppendInterval(kPause).AppendCallback(this, [this] {
    PlayScene(1);
  });
  const int experiment =
      Random().Range(Global(kEndingExperimentNumberMin), Global(kEndingExperimentNumberLimit));
  SetLabelArgs("Scene1/TextLayout/Tip1", {Camp().Day(), experiment});
  Scene(1).Get<Widget>().SetOpacity(0);
  for (int scene = 2; scene <= kSceneCount; ++scene) Scene(scene).SetActive(false);
  // Until its scene comes, the first OK is no more than hidden, and a tap on it would skip the scene.
  Scene(1).Child("OkBtn").Get<Widget>().SetOpacity(0);
}

void GameCompletionPerfectModal::PlayScene(int scene) {
  Object& shown = Scene(scene);
  shown.SetActive(true);
  _sceneStarted = scene;
  // Both names refer to one sequence, so the steps appended through story are what OnSkip kills
  // through the member.
  const Sequence story = _nowSceneSequence = Sequence(this);
  story.AppendCallback(this, [scene] { PlayAudioEffect(kSceneSounds[scene - 1]); });
  story.Append(FadeIn(shown, kSceneFade));
  story.Append(FadeIn(shown.Child("BgMask"), kFade)).Join(FadeIn(shown.Child("Skip"), kQuick));
  // A line takes two seconds, one to fade in and one to be read. With three lines, OK is fully
  // shown after 3 + 1 + 3 * 2 + 1 = 11 seconds.
  for (const Ref<Object>& line : shown.Child("TextLayout").Children()) {
    story.Append(FadeIn(*line, kFade)).AppendInterval(kFade);
  }
  story.Append(FadeIn(shown.Child("OkBtn"), kFade))
      .Join(AnimHelper::MyFadeOut(shown.Child("Skip"), kQuick).SetEase(Ease::Linear));
}

void GameCompletionPerfectModal::OnOk(int scene) {
  // Scenes come in rising order, so the highest number taken is enough: a second tap on scene 2
  // finds 2 <= 2 and starts no second fade.
  if (scene <= _sceneOkTaken) return;
  _sceneOkTaken = scene;
  PlayAudioEffect(kOkSounds[scene - 1]);
  Sequence(this)
      .Append(TweenFade(Scene(scene).Get<Widget>(), 0, kFade).SetEase(Ease::Linear))
      .AppendInterval(kPause)
      .AppendCallback(this, [this, scene] {
        if (scene < kSceneCount) {
          PlayScene(scene + 1);
        } else {
          Canvas().ShowModal("Prefabs/Game/UIPanel/GamePassModal");
        }
      });
}

void GameCompletionPerfectModal::OnSkip(int scene) {
  if (_sceneStarted == 0) return;
  // Killed before the quick fades start, or the sequence would go on changing the opacity of the
  // same widgets.
  _nowSceneSequence.Kill();
  Object& skipped = Scene(scene);
  for (const Ref<Object>& line : skipped.Child("TextLayout").Children()) FadeTo(*line, 1, kQuick);
  FadeTo(skipped.Child("OkBtn"), 1, kQuick);
  FadeTo(skipped.Child("Skip"), 0, kQuick);
}

Object& GameCompletionPerfectModal::Scene(int scene) const { return Child(fmt::format("Scene{}", scene)); }

}  // namespace velkaro
