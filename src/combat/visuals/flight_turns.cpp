#include "combat/visuals/flight_turns.h"

#include "engine/anim/tweens.h"
#include "engine/scene/attributes.h"
#include "rules/my_helper.h"
#include "rules/my_util.h"

namespace velkaro {
namespace {

constexpr float kSpinSeconds = 0.45f;

}  // namespace

void PathRotate::Configure(const Attributes& attributes) { attributes.Read("turn-interval", _deltaTime); }

void PathRotate::OnFrame() {
  // Each frame counts as one step, so it takes aim every few frames at any speed of the game.
  _timer += kPhysicsStep;
  if (!MyHelper::IsGe(_timer, _deltaTime)) return;
  _timer -= _deltaTime;
  const Vec2 position = Self().Position();
  // What has not moved, as in a pause, has no way to point along.
  if (position == _prevPos) return;
  _tween.Kill();
  _tween = TweenTurnTo(Self(), MyUtil::RotationRightPic(position, _prevPos), _deltaTime).Link(this);
  _prevPos = position;
}

void SpinEffect::OnStart() {
  TweenRotate(Self(), Self().Rotation() + 360, kSpinSeconds)
      .SetEase(Ease::Linear)
      .Loops(kLoopForever)
      .Link(this);
}

}  // namespace velkaro
