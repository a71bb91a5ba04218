#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "camp/builds/build_inst.h"
#include "camp/items/warehouse.h"
#include "camp/outings/la_ji_inst.h"
#include "camp/outings/tan_suo_inst.h"
#include "camp/state/camp_day_state_manager.h"
#include "camp/state/coins_manager.h"
#include "camp/state/log_inst.h"
#include "camp/state/prop_use_inst.h"
#include "camp/state/report_inst.h"
#include "camp/survivors/survivor_inst.h"
#include "camp/trade/trade_event.h"
#include "camp/traits/talent.h"
#include "camp/zombies/night_stats.h"
#include "camp/zombies/zombie_event.h"
#include "engine/io/json.h"
#include "rules/ids.h"

namespace velkaro {

// Everything that is saved of a run. Records refer to each other by id, because one that stands in two lists
// comes back from a save as two. The operations are in camp/state/, a file for each heading.
class CampManager {
 public:
  static constexpr int kMainHousePlot = 9;
  // The plots are numbered from 1.
  static constexpr int kPlotCount = 10;
  static constexpr int kLastEpidemicStage = 3;

  CampManager();
  // Starts a run from the run setup. This camp must be the live one.
  void Initialize();

  // --- The run ---

  int Day() const { return _campDayStateManager.Day(); }
  bool IsNight() const { return _campDayStateManager.GetCurrentDayState() == CampDayStateEnum::Night; }
  CampDayStateManager& DayState() { return _campDayStateManager; }
  CoinsManager& Coins() { return _coinsManager; }
  const CoinsManager& Coins() const { return _coinsManager; }
  velkaro::Warehouse& Warehouse() { return _warehouse; }
  const velkaro::Warehouse& Warehouse() const { return _warehouse; }
  velkaro::TradeEvent& TradeEvent() { return _tradeEvent; }
  TanSuoInst& TanSuo() { return _tanSuo; }
  float Electric() const { return _electric; }
  void SetElectric(float electric);

  bool IsFaZheOpen(RuleId rule) const;
  // The news tells of a death under the rule that allows none, and the run is lost as it is read.
  bool IsLostByNoDeathsRule() const;
  // The rule's row while it is in force, else null: `Global(kStartingCoins, OpenFaZhe(RuleId::kStartCoins))`.
  const cfg::FaZhe* OpenFaZhe(RuleId rule) const;
  // The rule points that the days survived are worth.
  int RewardFaZhePoint() const;
  ItemPtr CreateDefaultWeapon() const;
  // Adds a batch of piles, unless enough are lying about.
  void CheckGenLaJi();

  void AddReport(ReportId id, std::string_view targetId = {});
  const std::vector<LogInst>& LogInsts() const { return _logInsts; }
  bool HasLogInst(LogTypeEnum type) const;
  void AddLogInst(LogTypeEnum type, std::string survivorName = {});
  void AddLogInst(LogTypeEnum type, int day);

  const std::vector<PropUsePtr>& PropUseInsts() const { return _propUseInsts; }
  // The oldest use of a prop, or null.
  PropUsePtr FindPropUse(PropId prop) const;
  PropUsePtr AddUsingProp(PropId prop, int days, bool isClearZero, PropUseInst::Param param);
  void RemovePropUse(const PropUseInst& use);

  // --- Countdowns ---

  // Takes a night off everything that lasts several, and reports what has come to its end.
  void CoolDownDay();

  // --- The roster ---

  // In joining order. Until the settlement, those who fell tonight are still among them.
  const SurvivorList& Survivors() const { return _survivors; }
  const SurvivorList& DeadSurvivors() const { return _deadSurvivors; }
  // Among the living; null when there is none.
  SurvivorPtr FindSurvivor(std::string_view id) const;
  SurvivorList InHouseSurvivors(bool containBusy = false) const;
  // The highest level first.
  SurvivorList InHouseSurvivorsDefSort() const;
  SurvivorList RestSurvivors() const;
  // The subject of the human trial (ShiYan), or null.
  SurvivorPtr ShiYanSurvivor() const;

  SurvivorList OccupationSurvivors(RoleId role) const;
  // The talent of all who have the occupation, added up. This is the one that every bonus reads.
  Talent OccupationTalent(RoleId role) const;
  int OccupationLevel(RoleId role) const { return OccupationTalent(role).level; }

  void AddSurvivor(SurvivorPtr survivor, bool fromInit = false);
  // A death outside the battle.
  void SurvivorDead(SurvivorPtr survivor, SurvivorDeadTypeEnum deadType);
  // Buries and reports all who fell tonight.
  void MoveSurvivorToDead();
  // Buries one as killed in battle, and tells nobody.
  void MoveSurvivorToDead(SurvivorPtr survivor);
  // Expels.
  void QuZhuSurvivor(SurvivorPtr survivor);

  // --- Visitors ---

  // Those who wait at the gate today.
  const SurvivorList& NewSurvivors() const { return _newSurvivors; }
  void ClearNewSurvivors();
  // The nightly roll for visitors and, when none come, for the trader.
  void CalcSurvivorEvent();
  // Brings the visitors that the roll has announced.
  void CheckGenNewSurvivor();
  // An armed stranger who has not joined: of about the camp's best level, or of the given one.
  SurvivorPtr GenNewSurvivor();
  SurvivorPtr GenSurvivor(int level);
  // `base` is what they would have had at level 1.
  SurvivorPtr GenSurvivor(int level, SurvivorStats base, SurvivorStats growth) const;

  // --- Zombies ---

  velkaro::ZombieEvent& ZombieEvent() { return _zombieEvent; }
  void CalcZombieEvent() { _zombieEvent.Calc(); }
  const std::vector<ZombieStat>& ZombieStats() const { return _zombieStats; }
  // Adds a night's tally of one kind to the run's.
  void AddZombieStat(std::string_view zombieId, const ZombieStat& tonight);

  // The kinds that have come up, newest first. The plain zombie is never among them.
  const std::vector<std::string>& ZombieStorage() const { return _zombieStorage; }
  // The one that the last settlement brought; empty for none.
  const std::string& ZombieStorageNewId() const { return _zombieStorageNewId; }
  // Those that are not held in a trap.
  std::vector<std::string> ZombieEnables() const;
  // Captured (BuHuo).
  bool IsZombieBuHuo(std::string_view zombieId) const;
  // One of the enabled kinds, else the plain zombie.
  std::string RandomZombieDataId(std::span<const std::string> excludeIds = {}) const;
  // The nightly roll for a new kind.
  void CalcNewZombieStorage();
  void AddNewZombieToStorage(std::string zombieId);

  // Of the coming night. The first question fixes where it starts.
  int ZombieLevel();
  // The nightly rise of that level and of the epidemic.
  void AddZombieLevel();

  // --- Buildings and the endings ---

  const std::vector<BuildPtr>& Builds() const { return _builds; }
  // These are null for a building that the camp does not have.
  BuildPtr FindBuild(BuildId id) const;
  BuildPtr HouseBuild() const { return FindBuild(kMainHouse); }
  BuildPtr YiLiaoShiBuild() const { return FindBuild(kInfirmary); }
  BuildPtr DiantaiBuild() const { return FindBuild(kRadioStation); }
  BuildPtr ShengHuaBuild() const { return FindBuild(kMutationLab); }
  BuildPtr WuQiBuild() const { return FindBuild(kWeaponWorkshop); }
  BuildPtr SuSheBuild() const { return FindBuild(kDormitory); }
  BuildPtr FarmerBuild() const { return FindBuild(kFarm); }
  BuildPtr WaterBuild() const { return FindBuild(kWaterTower); }
  int BuildTotalLevel() const;

  // Starts the construction. There is one of each kind at most: one that stands is given back as it is.
  BuildPtr AddBuild(const cfg::Build& build, int pos);
  BuildPtr LevelUpBuild(BuildId id);
  void SetBuildExtFunRemainDay(BuildId id, int remainDay);

  // Percent. Only the antibody's counts the scientists' talent.
  int DiantaiProgress() const;
  int YiLiaoShiProgress() const;
  bool IsPerfectPass() const;
  // Either research is done: the run has reached an ending, even before its ending has been shown.
  bool IsWon() const;
  // These start the ending when it is reached, and tell whether it is.
  bool CheckGameCompletionPerfect();
  bool CheckGameCompletionNormal();

  // --- Saving ---

  // Throws for a text that is no run which the game could have written.
  static std::shared_ptr<CampManager> Parse(std::string_view json);
  void Serialize(JsonArchive& archive);

  int difficultId = 3;
  std::vector<int> OpenFaZheIds;
  std::vector<ItemPtr> ForbidInventorys;  // never drawn at random
  std::vector<ReportInst> Reports;        // emptied by the morning news
  std::vector<std::shared_ptr<LaJiInst>> LaJis;
  std::vector<std::shared_ptr<KongTouInst>> KongTous;
  int kongTouRound = 0;      // air-drops so far
  int buildableNum = 0;      // free plots
  int autoRestEnergy;        // whoever has less is sent to rest
  int newSurvivorP = 0;      // nights in a row without a visitor
  int NewSurvivorState = 0;  // the visitor dialog's own; not saved
  bool isNextChestJinBi = false;

  // What the farmers' and the thieves' (XiaoTou) talents brought last night
  int farmerAddFood = 0;
  int xiaoTouAddJinBi = 0;

  // For the score
  int survivorCounter = 0;
  int killZombieCounter = 0;
  int killBossCounter = 0;

  int yiQingLevel = 0;  // the stage of the epidemic
  int zombieLevel = 0;
  int zombieLevelReduce = 0;
  bool isEnterJiBian = false;  // the zombies have begun to warp

  // The videos that have been watched in this run
  std::vector<std::string> AdLookedBuildGlyIds;
  bool IsAdLookedTanSuo = false;
  bool IsAdLookedNewSurvivor = false;

 private:
  void AdoptRunRules();
  void PlaceFirstBuildings();
  void StockWarehouse();
  void AddFounder(RoleId role, int level);
  void CoolDownPropUses();
  SurvivorList SurvivorsIn(SurvivorWorkStateEnum state) const;
  void Bury(SurvivorPtr survivor, SurvivorDeadTypeEnum deadType);
  bool RollForVisitors() const;
  SurvivorPtr GenEliteVisitor(const SurvivorInst& companion) const;
  bool IsAtGate(std::string_view roleId) const;
  bool IsResearchComplete(BuildId id) const;
  void Validate() const;
  void ValidateRoster() const;
  void ValidateBuilds() const;

  CampDayStateManager _campDayStateManager;
  CoinsManager _coinsManager;
  velkaro::Warehouse _warehouse;
  float _electric = 0;
  std::vector<BuildPtr> _builds;
  std::vector<PropUsePtr> _propUseInsts;
  std::vector<LogInst> _logInsts;
  velkaro::TradeEvent _tradeEvent;
  TanSuoInst _tanSuo;

  SurvivorList _survivors;
  SurvivorList _deadSurvivors;
  bool _hasSurvivorDeadKilled = false;
  bool _hasSurvivorDeadTanSuo = false;

  SurvivorList _newSurvivors;
  int _newSurvivorProbT = 0;  // multiplies the chance of visitors
  int _newSurvivorCount = 0;  // announced, and still to be made
  bool _isNewSurvivorTrigger = false;
  bool _isNewSurvivorAdded = false;
  SurvivorStats _lastVisitorBase;  // not saved: an elite visitor takes after the one just made

  std::vector<std::string> _zombieStorage;
  std::string _zombieStorageNewId;
  int _zombieStorageNewProbT = 0;  // failed rolls since the last new kind
  velkaro::ZombieEvent _zombieEvent;
  std::vector<ZombieStat> _zombieStats;

  // Part of the saved form, but no rule reads them
  bool _hasSurvivorDeadStarve = false;
  bool _hasSurvivorDeadShiYan = false;
  int _assignFoodStatus = 0;
  std::vector<std::string> _adLookedBuildIds;
  bool _isAdLookedBaoHuaJiBuild = false;
  bool _isAdLookedKangTiBuild = false;
  NewerFields _newerFields;
};

// The run that is being played. There is none on the title screen, where `Camp` throws.
CampManager& Camp();
CampManager* LiveCamp();

}  // namespace velkaro
