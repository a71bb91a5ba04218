/*
 * Fills the factories that find a handler from the id of a building, supply, mutation or zombie.
 * RegisterStrategies is the way in: it enters the buildings and supplies listed here and calls the
 * functions that enter the other groups. Seven supplies share one property handler and differ only
 * in their properties and in how the figure counts, while the last three have handler types of
 * their own.
 */
#include "game/strategies.h"

#include "buildings/handlers/dian_tai_build_handler.h"
#include "buildings/handlers/house_build_handler.h"
#include "buildings/handlers/pao_ta_build_handler.h"
#include "buildings/handlers/remake_build_handlers.h"
#include "buildings/handlers/yi_liao_shi_build_handler.h"
#include "buildings/handlers/yield_build_handlers.h"
#include "camp/builds/build_handler_factory.h"
#include "camp/supplies/supplier_effect_factory.h"
#include "config/item_rows.h"
#include "engine/core/numbers.h"
#include "game/strategies/mutations.h"
#include "game/strategies/zombie_abilities.h"
#include "game/strategies/zombie_hits.h"
#include "skills/supplies/pi_jiu_effect_handler.h"
#include "skills/supplies/property_supplier_effect_handler.h"
#include "skills/supplies/shen_shang_xian_su_effect_handler.h"
#include "skills/supplies/wang_yuan_jing_effect_handler.h"
#include "skills/weapons/weapon_features.h"

namespace velkaro {
namespace {

void RegisterBuildings() {
  using BuildHandlerFactory::Register;
  Register<HouseBuildHandler>(kMainHouse);
  Register<PaoTaBuildHandler>(kTurret);
  Register<YiLiaoShiBuildHandler>(kInfirmary);
  Register<DianTaiBuildHandler>(kRadioStation);
  Register<ShengHuaBuildHandler>(kMutationLab);
  Register<WuqiBuildHandler>(kWeaponWorkshop);
  Register<SuSheBuildHandler>(kDormitory);
  Register<FarmerBuildHandler>(kFarm);
  Register<FaDianShiBuildHandler>(kPowerRoom);
  Register<ShuiBuildHandler>(kWaterTower);
}

// Becomes the last field of PropertyConf: true for kByShare, false for kByAmount.
enum class Boost { kByAmount, kByShare };

// The supply raises these properties by its row's `Param0`.
void RegisterBoost(SupplyId supply, Boost boost, std::vector<SurvivorProperty> properties) {
  // The factory calls the lambda later, so it captures the boost and the list by value. Param0 is
  // parsed from the row it is then given, which lets registration run before the tables are
  // loaded.
  SupplierEffectFactory::Register(
      supply, [boost, properties = std::move(properties)](const cfg::Supplies& row) {
        std::vector<PropertyConf> confs;
        for (const SurvivorProperty property : properties) {
          // Every property of the list gets the same figure. For kBlackCoffee, a Param0 of 0.1
          // would give {Attack, 0.1, true} and {Defense, 0.1, true}.
          confs.push_back({property, ParseFloat(row.Param0), boost == Boost::kByShare});
        }
        return std::make_shared<PropertySupplierEffectHandler>(std::move(confs));
      });
}

void RegisterSupplies() {
  using enum SurvivorProperty;
  RegisterBoost(kSurvivalManual, Boost::kByAmount, {Level});
  RegisterBoost(kBlackCoffee, Boost::kByShare, {Attack, Defense});
  RegisterBoost(kVitamins, Boost::kByAmount, {HealthGrowth});
  RegisterBoost(kTradeJournal, Boost::kByAmount, {OccupationLevel});
  RegisterBoost(kProteinPowder, Boost::kByAmount, {AttackGrowth});
  RegisterBoost(kCalciumTablets, Boost::kByAmount, {DefenseGrowth});
  RegisterBoost(kHotStew, Boost::kByShare, {InitHealth});
  SupplierEffectFactory::Register<PiJiuEffectHandler>(kBeer);
  SupplierEffectFactory::Register<ShenShangXianSuEffectHandler>(kAdrenaline);
  SupplierEffectFactory::Register<WangYuanJingEffectHandler>(kBinoculars);
}

}  // namespace

void RegisterStrategies() {
  RegisterBuildings();
  RegisterMutationSkills();
  RegisterSupplies();
  RegisterWeaponFeatures();
  RegisterZombieAbilities();
  RegisterZombieHitSkills();
}

}  // namespace velkaro
