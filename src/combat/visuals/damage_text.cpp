#include "combat/visuals/damage_text.h"

#include <vector>

#include "engine/anim/tweens.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "night/field/fight_data.h"

namespace velkaro {
namespace {

constexpr float kFlightSeconds = 0.5f;
// Between a text and the one stacked on it, in the world.
constexpr float kStackGap = 0.02f;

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
  // Drawn whether it is used or not: the fight's stream of random numbers must not depend on where texts
  // land.
  _flight = RandomFlight();
  struct Flying {
    Rect rect;
    Vec2 flight;
  };
  std::vector<Flying> others;
  if (const Ref<Object> parent = Self().Parent()) {
    for (const Ref<Object>& sibling : parent->Children()) {
      const DamageText* other = sibling->TryGet<DamageText>().Get();
      if (other && other != this && other->_isFlying) others.push_back({other->TextRect(), other->_flight});
    }
  }
  // Each step lifts it above the lowest text that it covers, until it covers none.
  for (size_t step = 0; step < others.size(); ++step) {
    const Rect mine = TextRect();
    const Flying* below = nullptr;
    for (const Flying& other : others) {
      if (other.rect.Overlaps(mine) && (!below || other.rect.min.y < below->rect.min.y)) below = &other;
    }
    if (!below) break;
    Self().SetPosition(Self().Position() + Vec2(0, below->rect.max.y - mine.min.y + kStackGap));
    _flight = below->flight;
  }
  _isFlying = true;
  TweenLocalMove(Self(), Self().LocalPosition() + _flight, kFlightSeconds)
      .OnComplete(&Self(), &Object::Destroy);
}

Rect DamageText::TextRect() const {
  const Label& label = Self().Get<Label>("Text");
  const Object& object = label.Self();
  return object.ToWorld().Bounds(Rect::Around(object.AsWidget()->LocalRect().Center(), label.TextSize()));
}

}  // namespace velkaro
