#pragma once

// The two ways in which a thrown thing turns. Templates name them.

#include "engine/anim/tween.h"
#include "engine/scene/behaviour.h"

namespace velkaro {

// Points its object's right side along the way that it has been moving.
//
// Attributes: turn-interval.
class PathRotate : public Behaviour {
 public:
  void SetInterval(float seconds) { _deltaTime = seconds; }

 private:
  void Configure(const Attributes& attributes) override;
  void OnStart() override { _prevPos = Self().Position(); }
  void OnFrame() override;

  float _deltaTime = 0.1f;
  Vec2 _prevPos{0};
  float _timer = 0;
  Tween _tween;
};

// Tumbles its object end over end.
class SpinEffect : public Behaviour {
 private:
  void OnStart() override;
};

}  // namespace velkaro
