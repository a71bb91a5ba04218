#pragma once

// Behaviours for a developer's test scenes: nothing in the game creates them.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace velkaro {

class CameraShake;
class Label;

// Leafs through effect objects, one a click, and shakes the view for the later ones.
//
// Attributes: label (a nearby part that names the effect shown), effects (a nearby part whose children are
// the effects), camera-shake (a nearby part with a CameraShake).
class TestEffects : public Behaviour {
 public:
  // The last one that started.
  static Ref<TestEffects>& Instance();

  int index = 0;  // of the next effect to show
  Ref<Object> activeeffect;

 private:
  void Configure(const Attributes& attributes) override;
  void OnStart() override;
  void OnFrame() override;
  void ShowNext();

  std::string _labelPath;
  std::string _effectsPath;
  std::string _shakePath;
  Ref<Label> _uiText;
  std::vector<Ref<Object>> _effects;
  Ref<CameraShake> _cameraShake;
  bool _wasHeld = false;
};

// Shakes its object, which stands for the camera, and puts it back.
class CameraShake : public Behaviour {
 public:
  Routine Shake(float duration, float magnitude);
};

// Dresses the first skeleton of the scene as a survivor (R) and plays an animation on it (A).
//
// Attributes: anim (default "Remote run").
class SkeletonTest : public Behaviour {
 public:
  std::string animName = "Remote run";

 private:
  void Configure(const Attributes& attributes) override;
  void OnFrame() override;
};

// Logs the moment of a hit, when its skeleton's animation raises the event "n".
class SkeletonEventTest : public Behaviour {
 public:
  static void n();

 private:
  void OnStart() override;
};

}  // namespace velkaro
