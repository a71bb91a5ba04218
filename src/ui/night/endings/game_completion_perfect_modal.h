#pragma once

#include "engine/anim/tween.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// The perfect ending: the antibody works. Four scenes, each a picture and lines that fade in one by one, and
// then the epilogue.
class GameCompletionPerfectModal : public BaseUi {
 public:
  static constexpr int kSceneCount = 4;

  void PlayScene(int scene);

 private:
  void OnCreate() override;
  void OnStart() override;
  // Each acts once, however often it is tapped while its scene fades out.
  void OnOk(int scene);
  void OnSkip(int scene);
  Object& Scene(int scene) const;

  Sequence _nowSceneSequence;
  int _sceneStarted = 0;
  int _sceneOkTaken = 0;
};

}  // namespace velkaro
