#include "combat/visuals/indicate_line.h"

#include "combat/healther_controller.h"
#include "engine/render/sprite.h"

namespace velkaro {
namespace {

constexpr float kTailLength = 0.3f;

}  // namespace

void IndicateLine::OnCreate() {
  _indicateLine1 = Get<Sprite>("1");
  _indicateLine2 = Get<Sprite>("2");
}

void IndicateLine::SetTarget(HealtherPtr target) {
  _target = std::move(target);
  OnPhysicsStep();
}

void IndicateLine::SetTo(Vec2 pos) { Stretch(*_indicateLine1, *_indicateLine2, Self().Position(), pos); }

void IndicateLine::OnPhysicsStep() {
  if (!_target) return;
  if (_target->HasTransform()) return SetTo(_target->Controller()->Position());
  // The heights stay, for the line may be given another target.
  _indicateLine1->SetWidth(0);
  _indicateLine2->SetWidth(0);
}

void IndicateLine::Stretch(Sprite& line, Vec2 from, Vec2 to) {
  Object& object = line.Self();
  object.SetPosition(from);
  object.SetRotation(AngleOf(to - from));
  // The unit that carries the line may be a giant, or swallowed down to nothing.
  const float scale = object.ToWorld().MaxScale();
  line.SetWidth(scale > 0 ? Distance(from, to) / scale : 0);
}

void IndicateLine::Stretch(Sprite& tail, Sprite& shaft, Vec2 from, Vec2 to) {
  const Vec2 joint = MoveTowards(from, to, kTailLength);
  Stretch(tail, from, joint);
  Stretch(shaft, joint, to);
}

}  // namespace velkaro
