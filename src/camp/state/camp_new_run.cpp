/*
 * Builds the opening state of a run from the choices held in RunSetup(). Initialize adopts the
 * special rules first, then fills the coins, buildings, warehouse and founders, whose amounts can
 * depend on those rules. The setup is also written to: an inherited founder is used up as soon as
 * it joins.
 */
#include "camp/camp_manager.h"

#include "app/persistent_data.h"
#include "camp/builds/build_handler_factory.h"
#include "camp/lifetime/stat_data.h"
#include "camp/setup/card_list_manage.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"

namespace velkaro {

void CampManager::Initialize() {
  LogInfo("CampManager Initialize");
  CardListManage& setup = RunSetup();
  // Without a choice the default stays: a run with no difficulty could not be loaded again.
  if (setup.DifficultId != 0) difficultId = setup.DifficultId;
  // Rules have to be in place before the first IsFaZheOpen or OpenFaZhe call, or this run's
  // opening amounts would ignore them.
  AdoptRunRules();
  const bool isFirstNightSpecial = IsFaZheOpen(RuleId::kAlwaysSpecialNights);

  AddReport(ReportId::kRunBegins);
  AddReport(ReportId::kNewZombie, kPlainZombie.Key());
  if (!isFirstNightSpecial) AddReport(ReportId::kOrdinaryNight);

  _campDayStateManager.InitializeDayState(CampDayStateEnum::Day);
  _coinsManager.InitializeCoins(Global(kStartingCoins, OpenFaZhe(RuleId::kStartCoins)));
  PlaceFirstBuildings();
  StockWarehouse();
  _tanSuo.InitPlaces();

  // OpenFaZhe gives null when the rule is not open, and the founder then starts at level 1.
  const cfg::FaZhe* levelRule = OpenFaZhe(RuleId::kStartLevel);
  AddFounder(RoleId{setup.StartRoleId}, levelRule ? ParseInt(levelRule->Param0) : 1);
  if (!setup.YichanRoleId.empty()) {
    AddFounder(RoleId{setup.YichanRoleId}, 1);
    // The stored legacy and the setup's copy are both cleared, so the same survivor does not join
    // the next run too.
    PersistentData::SetInt(kLegacyKey, 0);
    PersistentData::Save();
    setup.YichanRoleId.clear();
  }

  Stats().UnlockZombie(kPlainZombie.Key());
  // Founders are appended, so the front is the starting role even when a second founder has
  // joined.
  AddLogInst(LogTypeEnum::Start, _survivors.front()->NickNameLocalization());
  CheckGenLaJi();
  if (isFirstNightSpecial) CalcZombieEvent();
}

// The chosen rules apply only once their video has been watched, and it pays for one run.
void CampManager::AdoptRunRules() {
  if (!Stats().IsFaZheAdLooked) return;
  Stats().IsFaZheAdLooked = false;
  Stats().Save();
  OpenFaZheIds = RunSetup().OpenFaZheIds;
}

void CampManager::PlaceFirstBuildings() {
  buildableNum = Global(kStartingBuildSlots);
  _builds.push_back(BuildInst::Create(Tables().TbBuild[kMainHouse], kMainHousePlot));
  if (RunSetup().StartBuildId.empty()) return;

  // It is raised from nothing, so it lacks the base durability and defence of a building that was paid for.
  auto build = std::make_shared<BuildInst>();
  build->id = RunSetup().StartBuildId;
  build->pos = RunSetup().StartBuildPos;
  // Levels are gained one at a time so that the handler's OnLevelUp runs for each. Going from
  // level 1 to 3 takes two passes, and the loop ends only because Grow raises the level.
  while (build->level < CardListManage::StartBuildLevel()) {
    build->Grow();
    BuildHandlerFactory::CreateHandler(build->Kind())->OnLevelUp(*build);
  }
  _builds.push_back(std::move(build));
}

void CampManager::StockWarehouse() {
  _warehouse.Initialize(Global(kStartingFood, OpenFaZhe(RuleId::kStartFood)),
                        Global(kStartingWater, OpenFaZhe(RuleId::kStartWater)));
  for (const ItemPtr& item : RunSetup().StartInventorys) {
    if (IsItem(item)) _warehouse.AddItem(item, 1);
  }
  for (const ItemPtr& item : RunSetup().ForbidInventorys) {
    if (IsItem(item)) ForbidInventorys.push_back(item);
  }
}

void CampManager::AddFounder(RoleId role, int level) {
  const SurvivorStats stats{Global(kFounderAttack), Global(kFounderDefense), Global(kFounderHealth)};
  const SurvivorStats growth{Global(kFounderAttackGrowth), Global(kFounderDefenseGrowth),
                             Global(kFounderHealthGrowth)};
  auto founder = std::make_shared<SurvivorInst>(role, level, stats, growth);
  founder->SetWeapon(CreateDefaultWeapon());
  AddSurvivor(std::move(founder), true);
}

}  // namespace velkaro
