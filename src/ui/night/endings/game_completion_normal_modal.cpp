/*
 * Plays an ending in four scenes, as a chain in which the end of one fade, timer or typed line
 * starts the next step. Scenes 1 and 2 wait for their OK button, scene 3 passes on to scene 4 by
 * itself, and the last button opens the closing modal. _armedOk names the one button that may act,
 * and TakeOk clears it, so a double tap cannot start a step twice. The dialogue of scenes 3 and 4
 * shares one typing effect, whose _isComplete flag decides whether a line can still be skipped.
 */
#include "ui/night/endings/game_completion_normal_modal.h"

#include <span>

#include "app/audio_manager.h"
#include "app/set_time_out.h"
#include "app/translation.h"
#include "engine/anim/tweens.h"
#include "engine/core/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/ui_geometry.h"
#include "ui/night/endings/game_pass_modal.h"

namespace velkaro {
namespace {

constexpr AudioId kScene1Sound{"332"};
constexpr AudioId kScene1OkSound{"333"};
constexpr AudioId kScene2Sound{"334"};
constexpr AudioId kScene2OkSound{"335"};
constexpr AudioId kScene3Sound{"336"};

// The scene-3 lines: the first and the last are spoken in the first bubble.
constexpr TextId kScene3Lines[] = {TextId("1436"), TextId("1437"), TextId("1438")};
// Spoken in turn by the two bubbles: the first has entries 0 and 2, the second 1 and 3.
constexpr TextId kScene4Lines[] = {TextId("1439"), TextId("1440"), TextId("1441"), TextId("1442")};

constexpr float kBandRise = 207;
constexpr float kImageDrop = 200;
constexpr float kCharacterSeconds = 0.1f;
constexpr float kQuick = 0.3f;
constexpr float kPause = 0.5f;
// Before the next line, in real time.
constexpr float kReadingSeconds = 1;

// Parts that start at opacity 0 and fade in one after another. Showing a scene sets only the
// opacity of its root, so a part missing here would be seen as soon as the scene is shown.
constexpr std::string_view kScene1Parts[] = {"Scene1/Bg",       "Scene1/TopBg", "Scene1/TopText",
                                             "Scene1/BottomBg", "Scene1/OkBtn", "Scene1/Image"};
constexpr std::string_view kScene2Parts[] = {"Scene2/Bg",   "Scene2/BgMask", "Scene2/Skip",
                                             "Scene2/Tip1", "Scene2/Tip2",   "Scene2/Tip3",
                                             "Scene2/Tip4", "Scene2/Tip5",   "Scene2/OkBtn"};
constexpr std::string_view kScene3Parts[] = {"Scene3/Bg", "Scene3/BgMask", "Scene3/Skip", "Scene3/Chat1",
                                             "Scene3/Chat2"};
constexpr std::string_view kScene4Parts[] = {"Scene4/Bg",    "Scene4/BgMask", "Scene4/Chat1",  "Scene4/Chat2",
                                             "Scene4/OkBtn", "Scene4/Image1", "Scene4/Image2", "Scene4/Skip"};

// A scene that is shown takes the taps; a hidden one lets them through to whatever is on top.
void ShowScene(Widget& scene, bool shown) {
  scene.SetOpacity(shown ? 1.0f : 0.0f);
  scene.SetIgnoresPointer(!shown);
}

}  // namespace

void GameCompletionNormalModal::OnCreate() {
  GamePassModal::RasteriseAhead();
  _enterBgCanvasGroup = Group("EnterBg");
  _scene1 = Group("Scene1");
  _scene2 = Group("Scene2");
  _scene3 = Group("Scene3");
  _scene4 = Group("Scene4");
  // The bands and the title start away from their places, and RevealScene1 slides them back to 0.
  MyUtil::SetAnchoredPositionY(Child("Scene1/TopBg"), kBandRise);
  MyUtil::SetAnchoredPositionY(Child("Scene1/TopText"), kBandRise);
  MyUtil::SetAnchoredPositionY(Child("Scene1/BottomBg"), -kBandRise);

  _enterBgCanvasGroup->SetOpacity(0);
  for (const std::span<const std::string_view> parts :
       {std::span<const std::string_view>(kScene1Parts), std::span<const std::string_view>(kScene2Parts),
        std::span<const std::string_view>(kScene3Parts)}) {
    for (const std::string_view part : parts) Group(part).SetOpacity(0);
  }
  _scene3Chat1Num = 0;
  for (Widget* scene : {&*_scene1, &*_scene2, &*_scene3, &*_scene4}) ShowScene(*scene, false);

  // The listener refuses taps while the button's opacity is 0, and TakeOk refuses them until the
  // scene has armed it.
  AddEventListener("Scene1/OkBtn").OnClick(this, [this] {
    if (TakeOk(Ok::Scene1)) ToScene2();
  });
  AddEventListener("Scene2/OkBtn").OnClick(this, [this] {
    if (TakeOk(Ok::Scene2)) ToScene3();
  });
  // A plain button, so that it answers all through the last scene, while it is still invisible.
  Get<Button>("Scene4/OkBtn").OnClick.Connect(this, &GameCompletionNormalModal::OnGoToSafeZone);
  AddEventListener("Scene2/Skip").OnClick(this, &GameCompletionNormalModal::SkipScene2);
  for (const char* skip : {"Scene3/Skip", "Scene4/Skip"}) {
    // Scenes 3 and 4 share this flag. It keeps the skip quiet until a first line is being typed,
    // and again between the scenes.
    AddEventListener(skip).OnClick(this, [this] {
      if (_chatSkipArmed) SkipChatText();
    });
  }
  StartTransitionEffect();
}

void GameCompletionNormalModal::StartTransitionEffect() {
  // The backdrop takes one second to fade in, and scene 1 begins half a second after that.
  TweenFade(*_enterBgCanvasGroup, 1, 1).OnComplete(this, [this] {
    SetTimeOut::TimeOut(kPause, {this, &GameCompletionNormalModal::StartScene1});
  });
}

void GameCompletionNormalModal::StartScene1() {
  ShowScene(*_scene1, true);
  TweenFade(Group("Scene1/Bg"), 1, 2.5f).OnComplete(this, &GameCompletionNormalModal::RevealScene1);
}

void GameCompletionNormalModal::RevealScene1() {
  PlayAudioEffect(kScene1Sound);
  Object& image = Child("Scene1/Image");
  Fade("Scene1/Image", 1, kPause);
  MyUtil::SetAnchoredPositionY(image, kImageDrop);
  TweenAnchoredY(image, 0, kPause).SetEase(Ease::OutBounce);
  for (const char* part : {"Scene1/TopText", "Scene1/TopBg", "Scene1/BottomBg"}) {
    Fade(part, 1, kPause);
    TweenAnchoredY(Child(part), 0, kPause);
  }
  // The button is armed when its fade begins, not when it ends, so it can be tapped while still
  // faint.
  SetTimeOut::TimeOut(1.5f, {this, [this] {
                               _armedOk = Ok::Scene1;
                               Fade("Scene1/OkBtn", 1, 1.5f);
                             }});
}

void GameCompletionNormalModal::ToScene2() {
  PlayAudioEffect(kScene1OkSound);
  // Shown at once beneath the change of scene, but nothing of it is seen yet, as its parts are
  // still at opacity 0.
  ShowScene(*_scene2, true);
  Sequence(this)
      .Append(TweenFade(*_scene1, 0, 1))
      .AppendInterval(kPause)
      .AppendCallback(this, &GameCompletionNormalModal::StartScene2);
}

void GameCompletionNormalModal::StartScene2() {
  // A scene that has faded out would still take taps, so it has to be told to let them through.
  _scene1->SetIgnoresPointer(true);
  PlayAudioEffect(kScene2Sound);
  TweenFade(Group("Scene2/Bg"), 1, 3).OnComplete(this, [this] {
    Fade("Scene2/BgMask", 1, 1);
    _scene2SkipArmed = true;
    Fade("Scene2/Skip", 1, kQuick);
    _tipReveal = Sequence(this);
    for (int tip = 1; tip <= kTipCount; ++tip) {
      // A tip fades in for one second and stands for another before the next, so tip 3 begins 4
      // seconds in.
      _tipReveal.Append(TweenFade(Group(fmt::format("Scene2/Tip{}", tip)), 1, 1)).AppendInterval(1);
    }
    _tipReveal.OnComplete(this, [this] { ArmScene2Ok(1); });
  });
}

void GameCompletionNormalModal::SkipScene2() {
  if (!_scene2SkipArmed) return;
  _scene2SkipArmed = false;
  // Without this the sequence would go on fading tips in at its own pace. The OK button is armed
  // below instead of by its completion.
  _tipReveal.Kill();
  for (int tip = 1; tip <= kTipCount; ++tip) Fade(fmt::format("Scene2/Tip{}", tip), 1, kQuick);
  ArmScene2Ok(kQuick);
}

// Whether the tips have all been revealed or skipped, this comes once.
void GameCompletionNormalModal::ArmScene2Ok(float fadeSeconds) {
  // The flag is set for good, so a second arrival can neither arm the button again nor restart its
  // fade.
  if (std::exchange(_scene2OkArmed, true)) return;
  _scene2SkipArmed = false;
  _armedOk = Ok::Scene2;
  Fade("Scene2/OkBtn", 1, fadeSeconds);
  Fade("Scene2/Skip", 0, kQuick);
}

void GameCompletionNormalModal::ToScene3() {
  PlayAudioEffect(kScene2OkSound);
  Sequence(this)
      .Append(TweenFade(*_scene2, 0, 1))
      .AppendInterval(kPause)
      .AppendCallback(this, &GameCompletionNormalModal::StartScene3);
}

void GameCompletionNormalModal::StartScene3() {
  _scene2->SetIgnoresPointer(true);
  ShowScene(*_scene3, true);
  // There is no line to finish yet; PlayTypingEffect clears this when the first one starts.
  _isComplete = true;
  PlayAudioEffect(kScene3Sound);
  TweenFade(Group("Scene3/Bg"), 1, 3).OnComplete(this, &GameCompletionNormalModal::Scene3Line);
}

// The first bubble speaks twice: before and after the reply.
void GameCompletionNormalModal::Scene3Line() {
  Fade("Scene3/BgMask", 1, 1);
  _chatSkipArmed = true;
  Fade("Scene3/Skip", 1, kQuick);
  Fade("Scene3/Chat1", 1, kQuick);
  // The counter is 0 on the first call and 1 after the reply, so the calls speak entries 0 and 2.
  // The second leads on to scene 4 instead of to the reply.
  const bool last = _scene3Chat1Num > 0;
  PlayTypingEffect(Get<Label>("Scene3/Chat1/Text"), Translate(kScene3Lines[last ? 2 : 0]),
                   {this, [this, last] {
                      if (last) {
                        Fade("Scene3/Skip", 0, kQuick);
                        SetTimeOut::TimeOut(kReadingSeconds, {this, &GameCompletionNormalModal::ToScene4});
                        return;
                      }
                      SetTimeOut::TimeOut(kReadingSeconds,
                                          {this, [this] {
                                             TweenFade(Group("Scene3/Chat1"), 0, kQuick)
                                                 .OnComplete(this, &GameCompletionNormalModal::Scene3Reply);
                                           }});
                    }});
}

void GameCompletionNormalModal::Scene3Reply() {
  Fade("Scene3/Chat2", 1, kQuick);
  PlayTypingEffect(Get<Label>("Scene3/Chat2/Text"), Translate(kScene3Lines[1]),
                   {this, [this] {
                      SetTimeOut::TimeOut(
                          kReadingSeconds,
                          {this, [this] {
                             TweenFade(Group("Scene3/Chat2"), 0, kQuick).OnComplete(this, [this] {
                               // Raised before the call, which reads it to tell that its second
                               // line is due.
                               ++_scene3Chat1Num;
                               Scene3Line();
                             });
                           }});
                    }});
}

void GameCompletionNormalModal::ToScene4() {
  // The two counters steer the dialogue. Line1 speaks entry 0, Line2 entry 1 and sets the first
  // counter; Line1 then speaks entry 2 and sets the second, so that Line2 speaks entry 3 and ends
  // the scene.
  _scene4Chat1Num = _scene4Chat2Num = 0;
  _chatSkipArmed = false;
  ShowScene(*_scene4, true);
  _isComplete = true;
  // OnCreate leaves these parts alone, so they are hidden here, in the same call that shows the
  // scene.
  for (const std::string_view part : kScene4Parts) Group(part).SetOpacity(0);
  // Armed before anything of the scene is visible, because its button is meant to answer from the
  // start. A tap can therefore open the closing modal in the middle of the dialogue.
  _armedOk = Ok::Scene4;
  _scene3->SetIgnoresPointer(true);
  Sequence(this)
      .Append(TweenFade(*_scene3, 0, 1))
      .AppendInterval(kPause)
      .Append(TweenFade(Group("Scene4/Bg"), 1, 3))
      .AppendCallback(this, &GameCompletionNormalModal::Scene4Dialogue);
}

void GameCompletionNormalModal::Scene4Dialogue() {
  Fade("Scene4/BgMask", 1, 1);
  _chatSkipArmed = true;
  Fade("Scene4/Skip", 1, kQuick);
  Scene4Line1();
}

void GameCompletionNormalModal::Scene4Line1() {
  Fade("Scene4/Chat1", 1, kQuick);
  const bool second = _scene4Chat1Num > 0;
  if (second) _scene4Chat2Num = 1;
  PlayTypingEffect(Get<Label>("Scene4/Chat1/Text"), Translate(kScene4Lines[second ? 2 : 0]),
                   {this, [this] {
                      SetTimeOut::TimeOut(kReadingSeconds,
                                          {this, [this] {
                                             TweenFade(Group("Scene4/Chat1"), 0, kQuick)
                                                 .OnComplete(this, &GameCompletionNormalModal::Scene4Line2);
                                           }});
                    }});
}

void GameCompletionNormalModal::Scene4Line2() {
  Fade("Scene4/Chat1", 0, kQuick);
  Fade("Scene4/Chat2", 1, kQuick);
  const bool last = _scene4Chat2Num > 0;
  PlayTypingEffect(Get<Label>("Scene4/Chat2/Text"), Translate(kScene4Lines[last ? 3 : 1]),
                   {this, [this, last] {
                      SetTimeOut::TimeOut(
                          kReadingSeconds,
                          {this, [this, last] {
                             TweenFade(Group("Scene4/Chat2"), 0, kQuick).OnComplete(this, [this, last] {
                               // Otherwise the first bubble gets its second turn.
                               if (last) return EndScene4();
                               _scene4Chat1Num = 1;
                               Scene4Line1();
                             });
                           }});
                    }});
}

void GameCompletionNormalModal::EndScene4() {
  _chatSkipArmed = false;
  Fade("Scene4/Skip", 0, kQuick);
  Fade("Scene4/Image1", 1, kQuick);
  Fade("Scene4/Image2", 1, kQuick);
  Fade("Scene4/OkBtn", 1, 1);
}

void GameCompletionNormalModal::OnGoToSafeZone() {
  if (!TakeOk(Ok::Scene4)) return;
  Canvas().ShowModal("Prefabs/Game/UIPanel/GamePassModal");
}

void GameCompletionNormalModal::PlayTypingEffect(Label& textComponent, std::string fullText,
                                                 Action onComplete) {
  // The line's state is replaced as a whole before the new sequence is built, since its callbacks
  // read these members and not copies.
  _textComponent = textComponent;
  _fullText = std::move(fullText);
  _onComplete = std::move(onComplete);
  _isComplete = false;
  SetLabel(textComponent.Self(), std::string());

  // A skipped line leaves its sequence running, with callbacks that do nothing while _isComplete
  // is set. It has to be gone now that the flag is cleared, or it would write into the new line.
  _typingSequence.Kill();
  _typingSequence = Sequence(this);
  const int count = CharacterCount(_fullText);
  for (int shown = 1; shown <= count; ++shown) {
    // One more character appears every 0.1 seconds, the first at once, so a line of 20 takes 2
    // seconds.
    _typingSequence
        .AppendCallback(this,
                        [this, shown] {
                          if (!_isComplete)
                            SetLabel(_textComponent->Self(), std::string(FirstCharacters(_fullText, shown)));
                        })
        .AppendInterval(kCharacterSeconds);
  }
  _typingSequence.OnComplete(this, [this] {
    if (_isComplete) return;
    // A line that runs to its end finishes the same way as a skipped one, so onComplete is called
    // from a single place.
    SkipChatText();
  });
}

void GameCompletionNormalModal::SkipChatText() {
  if (_isComplete) return;
  // Set before the callback, so that a further tap, or the end of the old sequence, cannot finish
  // the same line twice.
  _isComplete = true;
  SetLabel(_textComponent->Self(), _fullText);
  // It may start the next line, and so replace itself.
  const Action onComplete = _onComplete;
  onComplete();
}

bool GameCompletionNormalModal::TakeOk(Ok ok) {
  // A tap for another scene's button leaves the armed one as it is.
  if (_armedOk != ok) return false;
  _armedOk = Ok::None;
  return true;
}

Widget& GameCompletionNormalModal::Group(std::string_view path) const { return Get<Widget>(path); }

void GameCompletionNormalModal::Fade(std::string_view path, float opacity, float seconds) const {
  TweenFade(Group(path), opacity, seconds);
}

}  // namespace velkaro
