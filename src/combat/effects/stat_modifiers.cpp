/*
 * Alters defence and pace only while the number is being worked out, so a modifier has no old
 * value to restore. The pace modifiers therefore ask the figure for `UpdateMoveSpeed` both when
 * they begin and when they end.
 */
#include "combat/effects/stat_modifiers.h"

#include "combat/healther_controller.h"
#include "rules/float_numeric.h"

namespace velkaro {
namespace {

constexpr Vec2 kHasteMarkPlace{0, 0.9f};

}  // namespace

void EffectReduceDefenseModifier::OnModifyDefense(Healther&, FloatNumeric& defense) {
  defense.AddShare(-_pct);
}

void EffectSpeedModifier::OnEffect(const std::string&, Healther& unit) {
  if (HealtherController* figure = unit.Controller()) figure->UpdateMoveSpeed();
}

void EffectSpeedModifier::OnRemoveEffect(const std::string&, HealtherController& unit) {
  unit.UpdateMoveSpeed();
}

void EffectSpeedModifier::OnModifyMoveSpeed(Healther&, FloatNumeric& speed) {
  // Scales the base itself and adds no share: a base of 4 with 0.5 becomes 2.
  speed.SetBase(speed.BaseValue() * _pct);
}

void EffectSpeedAddModifier::OnEffect(const std::string& key, Healther& unit) {
  HealtherController* figure = unit.Controller();
  if (!figure) return;
  // Filed under the modifier's key, because `HealtherController::EndEffectModifier` removes the
  // object of that key; `OnRemoveEffect` below does not.
  figure->AddEffectObject(key, "Prefabs/Game/Zombie/Zombie27Buff").SetLocalPosition(kHasteMarkPlace);
  figure->UpdateMoveSpeed();
}

void EffectSpeedAddModifier::OnRemoveEffect(const std::string&, HealtherController& unit) {
  unit.UpdateMoveSpeed();
}

void EffectSpeedAddModifier::OnModifyMoveSpeed(Healther&, FloatNumeric& speed) { speed.AddShare(_pct); }

}  // namespace velkaro
