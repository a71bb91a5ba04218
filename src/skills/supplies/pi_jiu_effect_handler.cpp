#include "skills/supplies/pi_jiu_effect_handler.h"

#include "config/tables.h"
#include "engine/core/numbers.h"
#include "rules/float_numeric.h"

namespace velkaro {

void PiJiuEffectHandler::OnModifyDamage(const EffectTag&, HealtherController&, FloatNumeric& damage) {
  damage.SetBase(damage.BaseValue() * (1 - ParseFloat(Tables().TbSupplies[kBeer].Param0)));
}

}  // namespace velkaro
