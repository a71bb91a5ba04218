/*
 * Picks the way a night prop works by its id. Some props become timed effects, which EffectManager
 * puts on a whole type of unit or on single buildings; the scarecrow kit places decoys, and the
 * rest become objects under the field that run by themselves.
 */
#include "skills/props/prop_effects.h"

#include "buildings/builds.h"
#include "camp/camp_manager.h"
#include "camp/survivors/survivor_inst.h"
#include "combat/effects/effect_manager.h"
#include "combat/effects/target_providers.h"
#include "config/item_rows.h"
#include "engine/core/numbers.h"
#include "engine/scene/template.h"
#include "night/decoys/dummy_controller.h"
#include "night/field/fences.h"
#include "night/field/fight_data.h"
#include "night/fight_manager.h"
#include "rules/ids.h"
#include "rules/my_util.h"
#include "skills/props/fang_hu_zao_effect.h"
#include "skills/props/fang_hua_peng_wu_effect.h"
#include "skills/props/len_dong_ji_effect.h"
#include "skills/props/prop20.h"
#include "skills/props/yi_zhi_ji_effect.h"

namespace velkaro {
namespace {

std::string EffectKey(const cfg::Prop& prop) { return "prop-" + prop.Id; }

// Zombies that come later catch it too; survivors do not.
template <class Effect>
void AffectAll(HealtherType type, const cfg::Prop& prop) {
  const auto targets = std::make_shared<TypeRangeTargetProvider>(type, type == HealtherType::kZombie);
  EffectManager::Instance().AddEffect(EffectKey(prop), targets, std::make_shared<Effect>(),
                                      ParseFloat(prop.Param0));
}

void ShieldBuildings(const cfg::Prop& prop) {
  for (const HealtherPtr& building : Builds::Instance().FightHealthers()) {
    // Each building has an effect of its own, so its id goes into the key: prop "7" on building
    // "b2" gives "prop-7-b2".
    EffectManager::Instance().AddEffect(EffectKey(prop) + "-" + building->Id(),
                                        std::make_shared<SingleTargetProvider>(building),
                                        std::make_shared<FangHuZaoEffect>(), ParseFloat(prop.Param0));
  }
}

void PlaceDecoys(int count) {
  SurvivorList models = Camp().InHouseSurvivors();
  std::erase_if(models, [](const SurvivorPtr& survivor) { return survivor->IsDead(); });
  // Without a living survivor in the house there is nobody to copy, and Pick needs a list that is
  // not empty.
  if (models.empty()) return;
  for (int i = 0; i < count; ++i) {
    // Picked afresh for each decoy, so one survivor may be copied several times and the count may
    // exceed the number of survivors.
    const SurvivorInst& model = *Random().Pick(models);
    DummyController::Place(std::make_shared<DummyHealther>(model.Attack(), model.Defense(), model.Health()),
                           FightManager::SamplePosition(MyUtil::RandomPosInRect(LargeFence())));
  }
}

}  // namespace

void StartPropEffect(const cfg::Prop& prop) {
  Object& field = FightData::Instance().Self();
  if (kFlashFreezer == prop.Id) {
    AffectAll<LenDongJiEffect>(HealtherType::kZombie, prop);
  } else if (kShieldDome == prop.Id) {
    ShieldBuildings(prop);
  } else if (kSuppressantGas == prop.Id) {
    AffectAll<YiZhiJiEffect>(HealtherType::kZombie, prop);
  } else if (kHazmatSpray == prop.Id) {
    AffectAll<FangHuaPengWuEffect>(HealtherType::kSurvivor, prop);
  } else if (kScarecrowKit == prop.Id) {
    // Param0 is a whole number of decoys here, while the effects above read it as a fraction.
    PlaceDecoys(ParseInt(prop.Param0));
  } else if (kBarrierNet == prop.Id) {
    // The row is not handed on: Prop18, like Prop19 and Prop20, looks up its own values in the
    // table.
    Instantiate("Prefabs/Game/Night/Prop18", field);
  } else if (kPetrolBarrel == prop.Id) {
    Instantiate("Prefabs/Game/Night/Prop19", field);
  } else {
    // Any id not matched above ends here as the shrink ray, so a new prop needs its branch before
    // this one.
    field.AddChild("Prop20").Add<Prop20>();
  }
}

}  // namespace velkaro
