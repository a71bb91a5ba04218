/*
 * Lowers the damage of hits by the share in the supplies table. OnStartFight registers the handler
 * as an effect on this one survivor; when that effect sets in, OnEffect adds the same object to
 * the figure's interceptors, and OnRemoveEffect takes it off by the same key.
 */
#include "skills/supplies/pi_jiu_effect_handler.h"

#include "combat/effects/effect_manager.h"
#include "combat/effects/target_providers.h"
#include "combat/healther_controller.h"
#include "config/tables.h"
#include "engine/core/numbers.h"
#include "rules/float_numeric.h"

namespace velkaro {

void PiJiuEffectHandler::OnStartFight(HealtherController& survivor, const SupplierEffectPtr& effect) {
  const HealtherPtr& unit = survivor.GetHealther();
  EffectManager::Instance().AddEffect(effect->EffectKey(*unit), std::make_shared<SingleTargetProvider>(unit),
                                      AsInterceptor(), 0);
}

void PiJiuEffectHandler::OnEffect(const EffectTag& tag, HealtherController& survivor) {
  survivor.AddEffectInterceptor(tag.key, {AsInterceptor()});
}

void PiJiuEffectHandler::OnRemoveEffect(const EffectTag& tag, HealtherController& survivor) {
  survivor.RemoveEffectInterceptor(tag.key);
}

void PiJiuEffectHandler::OnModifyDamage(const EffectTag&, HealtherController&, FloatNumeric& damage) {
  // With a Param0 of 0.2, a base of 50 becomes 40.
  damage.SetBase(damage.BaseValue() * (1 - ParseFloat(Tables().TbSupplies[kBeer].Param0)));
}

}  // namespace velkaro
