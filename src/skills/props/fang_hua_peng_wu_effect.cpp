/*
 * Cancels normal attacks on one survivor for as long as its interceptor is registered, with blue
 * fumes around the figure to show it.
 */
#include "skills/props/fang_hua_peng_wu_effect.h"

#include "combat/healther_controller.h"
#include "rules/damage_context.h"
#include "skills/props/fumes.h"

namespace velkaro {
namespace {

constexpr Fumes kBlueFumes{"PengWu", "蓝色", "蓝色消失"};

}  // namespace

void FangHuaPengWuEffect::OnEffect(const EffectTag& tag, HealtherController& unit) {
  unit.AddEffectInterceptor(tag.key, {shared_from_this(), unit.GetHealther()->Id()});
  kBlueFumes.Wrap(unit);
}

void FangHuaPengWuEffect::OnRemoveEffect(const EffectTag& tag, HealtherController& unit) {
  unit.RemoveEffectInterceptor(tag.key);
  kBlueFumes.Disperse(unit);
}

void FangHuaPengWuEffect::OnModifyDamageEx(const EffectTag& tag, HealtherController&, DamageContext& hit) {
  // The data is the id stored by OnEffect, so a hit on anyone else keeps its damage, as does one
  // that is not a normal attack.
  if (hit.isNormalAttack && hit.to->Id() == tag.data) hit.damage.SetBase(0);
}

}  // namespace velkaro
