#include "combat/visuals/damage_text.h"

#include "engine/anim/tweens.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "night/field/fight_data.h"

namespace velkaro {
namespace {

constexpr float kFlightSeconds = 0.5f;

// A direction in space, seen from the front: at most a unit long, and seldom much shorter.
Vec2 RandomFlight() {
  const float depth = Random().Range(-1.0f, 1.0f);
  return Rotated({std::sqrt(1 - depth * depth), 0}, Random().Range(0.0f, 360.0f));
}

Label& Spawn(Vec2 pos, Color color) {
  Object& object = Instantiate("Prefabs/Game/Night/DamageText", FightData::Instance().Self(), pos);
  Label& label = object.Get<Label>("Text");
  label.SetColor(color);
  return label;
}

}  // namespace

void DamageText::Create(Vec2 pos, const FormatArg& text, Color color) { Spawn(pos, color).SetText(text); }

void DamageText::Create(Vec2 pos, TextId word, Color color) { Spawn(pos, color).SetText(word); }

void DamageText::OnStart() {
  TweenLocalMove(Self(), Self().LocalPosition() + RandomFlight(), kFlightSeconds)
      .OnComplete(&Self(), &Object::Destroy);
}

}  // namespace velkaro
