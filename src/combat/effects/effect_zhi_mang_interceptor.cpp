/*
 * Keeps the `ZhiMang` status on a unit for as long as the effect runs, and turns some of that
 * unit's hits into misses.
 */
#include "combat/effects/effect_zhi_mang_interceptor.h"

#include "combat/healther_controller.h"
#include "engine/core/random.h"
#include "rules/damage_context.h"

namespace velkaro {

void EffectZhiMangInterceptor::OnEffect(const EffectTag& tag, HealtherController& unit) {
  unit.GetHealther()->AddFightStatus(EffectFightStatusEnum::ZhiMang, tag.key);
}

void EffectZhiMangInterceptor::OnRemoveEffect(const EffectTag& tag, HealtherController& unit) {
  unit.GetHealther()->RemoveFightStatus(EffectFightStatusEnum::ZhiMang, tag.key);
}

void EffectZhiMangInterceptor::OnModifyDamageEx(const EffectTag&, HealtherController& unit,
                                                DamageContext& hit) {
  // Hits that others deal to the unit pass untouched, and no number is drawn for them. With a
  // chance of 0.3, a draw of 0.25 misses and one of 0.5 does not.
  if (hit.from == unit.GetHealther() && Random().Value() <= _pct) hit.isMiss = true;
}

}  // namespace velkaro
