#pragma once

#include <string>

#include "engine/anim/tween.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

class Label;
class Widget;

// The normal ending: the transmitter gets through, and a boat comes for the camp. Four scenes of pictures,
// tips and typed dialogue, and then the epilogue.
class GameCompletionNormalModal : public BaseUi {
 public:
  static constexpr int kTipCount = 5;

  // Runs once, from the screen's creation.
  void StartTransitionEffect();
  // Each scene's OK acts once, however often it is tapped while its scene fades out.
  void OnGoToSafeZone();
  void PlayTypingEffect(Label& textComponent, std::string fullText, Action onComplete);
  void SkipChatText();

 private:
  enum class Ok { None, Scene1, Scene2, Scene4 };

  void OnCreate() override;
  void StartScene1();
  void RevealScene1();
  void ToScene2();
  void StartScene2();
  void SkipScene2();
  void ArmScene2Ok(float fadeSeconds);
  void ToScene3();
  void StartScene3();
  void Scene3Line();
  void Scene3Reply();
  void ToScene4();
  void Scene4Dialogue();
  void Scene4Line1();
  void Scene4Line2();
  void EndScene4();
  bool TakeOk(Ok ok);
  // The whole scene, or a part of it.
  Widget& Group(std::string_view path) const;
  void Fade(std::string_view path, float opacity, float seconds) const;

  Ref<Widget> _enterBgCanvasGroup;
  Ref<Widget> _scene1;
  Ref<Widget> _scene2;
  Ref<Widget> _scene3;
  Ref<Widget> _scene4;
  int _scene3Chat1Num = 0;
  int _scene4Chat1Num = 0;
  int _scene4Chat2Num = 0;

  // The typing effect
  Sequence _typingSequence;
  Ref<Label> _textComponent;
  std::string _fullText;
  Action _onComplete;
  bool _isComplete = true;

  Sequence _tipReveal;
  Ok _armedOk = Ok::None;
  bool _scene2SkipArmed = false;
  bool _scene2OkArmed = false;
  bool _chatSkipArmed = false;
};

}  // namespace velkaro
