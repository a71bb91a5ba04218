/*
 * Finds the handler for a supply and passes a survivor's numbers through it. Makers are held by
 * supply key in one shared registry, which has to be filled before the effects are asked for.
 * ApplyProp only computes a value, while ForeverUse writes the results back into the survivor.
 */
#include "camp/supplies/supplier_effect_factory.h"

#include "camp/survivors/survivor_inst.h"
#include "config/tables.h"
#include "engine/core/numbers.h"
#include "engine/core/ordered_map.h"
#include "engine/core/service.h"

namespace velkaro::SupplierEffectFactory {
namespace {

struct Registry {
  OrderedMap<std::string, Maker> makers;
};

int Apply(const SurvivorInst& survivor, const SupplierEffect& effect, SurvivorProperty property, int value) {
  const Handler handler = CreateEffectInterface(effect);
  return SaturateToInt(handler->OnModifyProperty(survivor, effect, property, static_cast<float>(value)));
}

}  // namespace

Handler CreateEffectInterface(const SupplierEffect& effect) {
  // No maker means the plain handler, which returns each value as it came.
  const Maker* make = Service<Registry>().makers.Find(effect.SupplierId().Key());
  return make ? (*make)(effect.SupplierData()) : std::make_shared<SupplierEffectHandler>();
}

int ApplyProp(const SurvivorInst& survivor, SurvivorProperty property, int value) {
  return ApplyProp(survivor, survivor.SupplierEffects(), property, value);
}

int ApplyProp(const SurvivorInst& survivor, std::span<const SupplierEffectPtr> effects,
              SurvivorProperty property, int value) {
  // Each effect works on the whole number left by the one before, so their order can change the
  // result.
  for (const SupplierEffectPtr& effect : effects) value = Apply(survivor, *effect, property, value);
  return value;
}

void ForeverUse(SurvivorInst& survivor, const SupplierEffect& effect) {
  // Energy is not a SurvivorProperty, so no handler is asked about it.
  if (effect.SupplierId() == kEnergyDrink) {
    survivor.AddEnergyIgnoreMax(ParseInt(effect.SupplierData().Param0));
    return;
  }
  using enum SurvivorProperty;
  const auto changed = [&](SurvivorProperty property, int value) {
    return Apply(survivor, effect, property, value);
  };
  survivor.SetAttack(changed(Attack, survivor.Attack()));
  survivor.SetDefense(changed(Defense, survivor.Defense()));
  survivor.SetInitHealth(changed(InitHealth, survivor.InitHealth()));
  survivor.HealthGrowth = changed(HealthGrowth, survivor.HealthGrowth);
  survivor.AttackGrowth = changed(AttackGrowth, survivor.AttackGrowth);
  survivor.DefenseGrowth = changed(DefenseGrowth, survivor.DefenseGrowth);
  survivor.OccupationLevel = changed(OccupationLevel, survivor.OccupationLevel);
  // The level comes last, because the levels gained below add the growth values changed above.
  // They go through LevelUp so that the strength rises too; a result at or below the present level
  // adds none.
  const int level = changed(Level, survivor.Level());
  while (survivor.Level() < level) survivor.LevelUp(true);
}

// A second maker for the same supply replaces the first.
void Register(SupplyId supply, Maker make) { Service<Registry>().makers[supply.Key()] = std::move(make); }

}  // namespace velkaro::SupplierEffectFactory
