/*
 * Turns a camp into JSON and back, and rejects a loaded one that breaks the game's rules. Parse
 * fills a new camp through Serialize and returns it only after Validate has passed, so one list of
 * fields serves both directions. Validate hands many parts to their own checks and looks up stored
 * ids in the tables, with the roster and the buildings split off into ValidateRoster and
 * ValidateBuilds.
 */
#include "camp/camp_manager.h"

#include <set>

#include "camp/save_checks.h"
#include "config/tables.h"
#include "engine/io/json_archive.h"

namespace velkaro {
namespace {

// Upper limit for the visitor count accepted from a save, well above the 2 that a visit sets.
constexpr int kMostVisitors = 10;

}  // namespace

std::shared_ptr<CampManager> CampManager::Parse(std::string_view json) {
  auto camp = std::make_shared<CampManager>();
  FromJson(json, *camp);
  camp->Validate();
  return camp;
}

// Stored runs depend on the keys as they are spelled here.
void CampManager::Serialize(JsonArchive& archive) {
  archive.Field("_coinsManager", _coinsManager);
  archive.Field("_survivors", _survivors);
  archive.Field("_deadSurvivors", _deadSurvivors);
  archive.Field("_hasSurvivorDeadKilled", _hasSurvivorDeadKilled);
  archive.Field("_hasSurvivorDeadStarve", _hasSurvivorDeadStarve);
  archive.Field("_hasSurvivorDeadShiYan", _hasSurvivorDeadShiYan);
  archive.Field("_hasSurvivorDeadTanSuo", _hasSurvivorDeadTanSuo);
  archive.Field("_zombieStorage", _zombieStorage);
  archive.Field("_zombieStorageNewId", _zombieStorageNewId);
  archive.Field("_zombieStorageNewProbT", _zombieStorageNewProbT);
  archive.Field("_builds", _builds);
  archive.Field("_newSurvivorProbT", _newSurvivorProbT);
  archive.Field("_newSurvivorCount", _newSurvivorCount);
  archive.Field("_isNewSurvivorTrigger", _isNewSurvivorTrigger);
  archive.Field("newSurvivorP", newSurvivorP);
  archive.Field("_newSurvivors", _newSurvivors);
  archive.Field("_isNewSurvivorAdded", _isNewSurvivorAdded);
  archive.Field("_zombieEvent", _zombieEvent);
  archive.Field("_zombieStats", _zombieStats);
  archive.Field("_propUseInsts", _propUseInsts);
  archive.Field("_tradeEvent", _tradeEvent);
  archive.Field("_tanSuo", _tanSuo);
  archive.Field("_electric", _electric);
  // The key has no underscore though the member has one; changing it to match would cut off
  // existing saves.
  archive.Field("warehouse", _warehouse);
  archive.Field("_campDayStateManager", _campDayStateManager);
  archive.Field("assignFoodStatus", _assignFoodStatus);
  archive.Field("_logInsts", _logInsts);
  archive.Field("buildableNum", buildableNum);
  archive.Field("autoRestEnergy", autoRestEnergy);
  archive.Field("farmerAddFood", farmerAddFood);
  archive.Field("xiaoTouAddJinBi", xiaoTouAddJinBi);
  archive.Field("survivorCounter", survivorCounter);
  archive.Field("killZombieCounter", killZombieCounter);
  archive.Field("killBossCounter", killBossCounter);
  archive.Field("zombieLevelReduce", zombieLevelReduce);
  archive.Field("difficultId", difficultId);
  archive.Field("isEnterJiBian", isEnterJiBian);
  archive.Field("isNextChestJinBi", isNextChestJinBi);
  archive.Field("yiQingLevel", yiQingLevel);
  archive.Field("zombieLevel", zombieLevel);
  archive.Field("Reports", Reports);
  archive.Field("OpenFaZheIds", OpenFaZheIds);
  archive.Field("ForbidInventorys", ForbidInventorys);
  archive.Field("LaJis", LaJis);
  archive.Field("KongTous", KongTous);
  archive.Field("kongTouRound", kongTouRound);
  archive.Field("AdLookedBuildIds", _adLookedBuildIds);
  archive.Field("AdLookedBuildGlyIds", AdLookedBuildGlyIds);
  archive.Field("IsAdLookedBaoHuaJiBuild", _isAdLookedBaoHuaJiBuild);
  archive.Field("IsAdLookedKangTiBuild", _isAdLookedKangTiBuild);
  archive.Field("IsAdLookedTanSuo", IsAdLookedTanSuo);
  archive.Field("IsAdLookedNewSurvivor", IsAdLookedNewSurvivor);
  archive.KeepUnknown(_newerFields);
}

void CampManager::Validate() const {
  _campDayStateManager.Validate();
  // The result is dropped because the lookup is itself the check: an id missing from the table
  // fails here and not later in play.
  Tables().TbDifficult.Get(difficultId);
  for (const int rule : OpenFaZheIds) Tables().TbFaZhe.Get(rule);
  RequireRange("The epidemic stage", yiQingLevel, 0, kLastEpidemicStage);
  RequireAmounts("A counter of the camp",
                 {_zombieStorageNewProbT, _newSurvivorProbT, newSurvivorP, buildableNum, autoRestEnergy,
                  farmerAddFood, xiaoTouAddJinBi, survivorCounter, killZombieCounter, killBossCounter,
                  zombieLevelReduce, zombieLevel, kongTouRound});
  ValidateRoster();
  ValidateBuilds();

  _warehouse.Validate();
  for (const ItemPtr& item : ForbidInventorys) ValidateItem(item);
  _tradeEvent.Validate();
  _tanSuo.Validate();
  for (const auto& pile : LaJis) pile->Validate();
  for (const PropUsePtr& use : _propUseInsts) use->Validate();

  _zombieEvent.Validate();
  for (const std::string& kind : _zombieStorage) Tables().TbZombie.Get(kind);
  // Empty is normal: CalcNewZombieStorage clears the id each time it runs and a new one is set
  // only when a new kind arrives.
  if (!_zombieStorageNewId.empty()) Tables().TbZombie.Get(_zombieStorageNewId);
  for (const ZombieStat& stat : _zombieStats) stat.Validate();
  for (const ReportInst& report : Reports) report.Validate();
  for (const LogInst& entry : _logInsts) entry.Validate();
}

void CampManager::ValidateRoster() const {
  // CheckGenNewSurvivor creates one visitor per count, so an unchecked number from a save could
  // make it run on for very long.
  RequireRange("The number of visitors to come", _newSurvivorCount, 0, kMostVisitors);
  // The lists are walked through pointers, so none is copied; the dead and the visitors at the
  // gate meet the same checks as the living.
  for (const SurvivorList* list : {&_survivors, &_deadSurvivors, &_newSurvivors}) {
    for (const SurvivorPtr& survivor : *list) survivor->Validate();
  }
}

// A building off the camp's plots would be neither drawn nor attacked: with the main house there, the camp
// could never fall.
void CampManager::ValidateBuilds() const {
  if (!HouseBuild()) throw Error("There is no main house");
  std::set<int> plots;
  for (const BuildPtr& build : _builds) {
    build->Validate();
    // FindBuild gives one building for a kind. If two share a kind, it returns the same one for
    // both, and the comparison fails for the other.
    if (FindBuild(build->Kind()) != build) throw Error("Building {} stands twice", build->id);
    RequireRange("A building's plot", build->pos, 1, kPlotCount);
    // insert reports false when the plot number is already in the set, as for a second building on
    // plot 3.
    if (!plots.insert(build->pos).second) throw Error("Two buildings stand on plot {}", build->pos);
  }
}

}  // namespace velkaro
