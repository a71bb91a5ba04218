/*
 * Puts a run into a known state by calling the game's managers directly, with no taps or frames.
 * `StartNewRun` comes first, since the other functions work on the run it leaves in `Game()` and
 * `Camp()`. `StartLateRun` builds on it: it settles made-up nights until the day before
 * `kLateDay`, fills the camp, passes one more night and saves. The night helpers share one path,
 * `BeginNight` and then `CollectAndSettle`, and differ in what they do around it.
 */
#include "driver/prepared_runs.h"

#include <algorithm>

#include "camp/game_manager.h"
#include "camp/lifetime/stat_data.h"
#include "camp/rewards/reward_manager.h"
#include "camp/setup/card_list_manage.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "game/strategies.h"

namespace velkaro {
namespace {

using Work = SurvivorWorkStateEnum;

// The loop in `StartLateRun` stops at day 24, and the last night after it is to bring day 25.
constexpr int kLateDay = 25;
// Also used as the farm's `processVal`, so a change here reaches further than the building levels.
constexpr int kLateBuildLevel = 5;

// The lowest free number from 1 up: with plots 1, 2 and 4 taken it gives 3, and in an empty camp
// 1.
int FreePlot() {
  int plot = 1;
  while (std::ranges::count(Camp().Builds(), plot, &BuildInst::pos) > 0) ++plot;
  return plot;
}

ItemPtr WeaponWith(WeaponId kind, int level, FeatureId feature) {
  ItemPtr weapon = InventoryItem::GetNewWeaponItem(kind.Key(), level);
  weapon->FeatureInst = {static_cast<int>(feature), 2};
  return weapon;
}

// Infection goes up by 0.07 from one survivor to the next: 0.07, 0.14, 0.21. It is assigned, not
// added, so repeated nights do not pile it up.
void KeepEverybodyWell() {
  float infection = 0;
  for (const SurvivorPtr& survivor : Camp().Survivors()) {
    survivor->ganRanDu = infection += 0.07f;
    survivor->SetEnergy(SurvivorInst::kFullEnergy);
  }
}

// Works on a copy of the stored kinds, so adding the plain zombie leaves the camp's list alone.
// The night's figures are assigned, but `killZombieCounter` grows from night to night: three
// fighters add 21.
void TallyABattle() {
  std::vector<std::string> kinds = Camp().ZombieStorage();
  kinds.push_back(kPlainZombie.String());
  for (const std::string& kind : kinds) Game().Tonight().ZombieIdToStat[kind] = {.total = 6, .damage = 140};
  for (const SurvivorPtr& fighter : Camp().InHouseSurvivors()) {
    Game().Tonight().SurvivorIdToStat[fighter->Id()].KillCount = 7;
    Camp().killZombieCounter += 7;
  }
}

// Loot and experience are read after `EndGame` and handed out before `JieSuan`, so the settlement
// finds them already in the camp. With zero chests no reward is generated here, but the rest still
// runs.
void CollectAndSettle(int chests) {
  for (; chests > 0; --chests) Game().Rewards().GenerateRewardItem();
  Game().EndGame();
  for (const RewardItem& loot : Game().Rewards().RewardItems)
    Camp().Warehouse().AddItem(loot.inventoryItem, loot.num);
  // Each fighter gets the full amount; it is not shared out.
  for (const SurvivorPtr& fighter : Camp().InHouseSurvivors())
    fighter->GainExperience(Game().Rewards().Experience(), false);
  Game().JieSuan(true);
}

void BeginNight() {
  Camp().Reports.clear();
  Camp().DayState().SetDayState(CampDayStateEnum::Night);
  Camp().ZombieLevel();
  Game().InitNewFight();
}

// The tally has to follow `BeginNight`, which sets up the fight it is written into, and precede
// the settlement that closes it.
void FightANight() {
  KeepEverybodyWell();
  BeginNight();
  TallyABattle();
  CollectAndSettle(1);
}

// Amounts are per table row, so a row added to a table is stocked without a change here.
void StockEverything() {
  Warehouse& warehouse = Camp().Warehouse();
  warehouse.AddItem(InventoryItem::GenFoodItem(), 60);
  warehouse.AddItem(InventoryItem::GenWaterItem(), 60);
  for (const auto* row : InventoryItem::SuppliesList())
    warehouse.AddItem(InventoryItem::GetNewSuppliesItem(row->Id), 3);
  for (const auto* row : InventoryItem::PropList())
    warehouse.AddItem(InventoryItem::GetNewPropItem(row->Id), 2);
  for (const auto* row : InventoryItem::CaiLiaoList())
    warehouse.AddItem(InventoryItem::GetNewCaiLiaoItem(row->Id), 5);
  for (const auto& row : Tables().TbWeapon.DataList())
    warehouse.AddItem(InventoryItem::GetNewWeaponItem(row.Id, 9), 1);
  warehouse.AddItem(WeaponWith(kMachete, 12, FeatureId::kHeavyHitter), 1);
  Camp().Coins().ModifyCoins(6000);
  Camp().SetElectric(7.5f);
}

void BuildEverything() {
  Erect(kMainHouse, 8);
  // Every building must stand before the lines below, which write through the pointers the camp
  // returns for them.
  for (const cfg::Build& row : Tables().TbBuild.DataList()) Erect(BuildId{row.Id}, kLateBuildLevel);
  // Each of these assignments replaces the whole record, so fields that are not named go back to
  // their defaults.
  Camp().DiantaiBuild()->extFunData = {.isBuild = true, .processVal = 40};
  Camp().AddLogInst(LogTypeEnum::BaoHuajiStartBuild);
  Camp().YiLiaoShiBuild()->extFunData = {.isBuild = true, .processVal = 25};
  Camp().FarmerBuild()->extFunData = {.isBuild = true, .processVal = kLateBuildLevel, .remainDay = 3};
  Camp().FarmerBuild()->num = 30;
  Camp().WuQiBuild()->extFunData = {.isBuild = true,
                                    .remainDay = 3,
                                    .weapon = InventoryItem::GetNewWeaponItem(kPistol.Key(), 10),
                                    .shengHuaId = static_cast<int>(FeatureId::kAccelerator)};
  Camp().WaterBuild()->levelUpRemainDay = 2;
}

// Needs `BuildEverything` first, because three of the recruits are entered in buildings by their
// ids.
void RecruitDefenders() {
  const SurvivorPtr soldier = Recruit(kSoldierRole, 14);
  soldier->SetWeapon(WeaponWith(kAssaultRifle, 14, FeatureId::kAccelerator));
  soldier->AddSupplierEffect(SupplierEffect::CreateEffect(kBlackCoffee), 1);
  soldier->AddSupplierEffect(SupplierEffect::CreateEffect(kBinoculars), 1);
  Recruit(kPoliceRole, 12)->SetShengHua({static_cast<int>(MutationId::kVampire), 3});
  Camp().YiLiaoShiBuild()->glyId = Recruit(kDoctorRole, 11)->Id();
  Camp().WuQiBuild()->glyId = Recruit(kBuilderRole, 10)->Id();
  Camp().HouseBuild()->glyId = Recruit(kScientistRole, 9)->Id();
  Camp().AdLookedBuildGlyIds = {kInfirmary.String()};
}

// An absence is kept in two places that must agree: the survivor's `WorkState`, and the record
// with the days left, which is in the building, in a used prop or, for the patient, on the
// survivor.
void RecruitAbsentees() {
  const SurvivorPtr subject = Recruit(kThiefRole, 8);
  subject->WorkState = Work::SHENGHUA;
  Camp().ShengHuaBuild()->extFunData = {.isBuild = true,
                                        .remainDay = 3,
                                        .survivorId = subject->Id(),
                                        .shengHuaId = static_cast<int>(MutationId::kGhoul)};
  const SurvivorPtr patient = Recruit(kTeacherRole, 7);
  patient->WorkState = Work::ZhiLiao;
  patient->zhiliaoCaiLiaoNum = 2;
  patient->zhiliaoRemainDay = 3;
  const SurvivorPtr pupil = Recruit(kHagglerRole, 6);
  pupil->WorkState = Work::PEIXUN;
  Camp().AddUsingProp(kNightSchoolCourse, 3, false,
                      {.survivorId = pupil->Id(), .roleId = kEngineerRole.String()});
  SendExpedition({Recruit(kRangerRole, 9)}, 1, 3);
}

void UseSlowProps() {
  CampManager& camp = Camp();
  // At least two materials are needed, as the converter below takes the first two.
  const auto materials = InventoryItem::CaiLiaoList();
  camp.AddUsingProp(kPiggyBank, 4, false, {.Coin = 300, .Ratio = 50});
  camp.AddUsingProp(kSeedFund, 3, false, {.Coin = 20, .Ratio = 40});
  // The camp must have a stored zombie kind by now, since `back()` needs a list that is not empty.
  camp.AddUsingProp(kZombieTrap, 5, true, {.ZombieId = camp.ZombieStorage().back()});
  camp.AddUsingProp(kSwapParcel, 2, false,
                    {.item = InventoryItem::GetNewPropItem(kSignalFlare.Key()),
                     .items = {InventoryItem::GetNewSuppliesItem(kBeer.Key()),
                               InventoryItem::GetNewPropItem(kShieldDome.Key())}});
  // The parameter fields are shared by all props, whatever their names say: here `ZombieId` and
  // `roleId` hold material ids.
  camp.AddUsingProp(kMaterialConverter, 3, false,
                    {.ZombieId = materials[0]->Id, .Coin = 3, .roleId = materials[1]->Id});
}

}  // namespace

// The setup is written after the old run is gone and before `InitializeGameManager` starts the new
// one. Use the returned camp and not a reference kept from an earlier run.
CampManager& StartNewRun(const RunOptions& options) {
  TablesUtil::Load();
  RegisterStrategies();
  Game().Destory();
  GameManager::ResetGameData();
  RunSetup().DifficultId = options.difficultId;
  // Otherwise the rules of an earlier run would be added to.
  RunSetup().OpenFaZheIds.clear();
  for (const RuleId rule : options.rules) RunSetup().OpenFaZheIds.push_back(static_cast<int>(rule));
  Stats().IsFaZheAdLooked = !options.rules.empty();
  Game().InitializeGameManager();
  return Camp();
}

CampManager& StartLateRun() {
  using enum RuleId;
  CampManager& camp =
      StartNewRun({.rules = {kResponderRoles, kSpecialistRoles, kEnterpriseRoles, kCommonGuns, kRareGuns}});
  while (camp.Day() < kLateDay - 1) FightANight();

  BuildEverything();
  RecruitDefenders();
  RecruitAbsentees();
  UseSlowProps();
  StockEverything();
  camp.killBossCounter = 3;

  // What the last night has cost and brought
  Camp().SurvivorDead(Recruit(kAuctioneerRole, 5), SurvivorDeadTypeEnum::TanSuo);
  // Done after `BuildEverything`, which has to have put the turret there.
  camp.FindBuild(kTurret)->status = BuildStatus::Destroy;
  camp.newSurvivorP = Global(kVisitorDroughtLimit);
  FightANight();
  // Added after the night because `BeginNight` clears the reports, and before the save so that it
  // is stored.
  camp.AddReport(ReportId::kBuildingFell, kTurret.Key());
  Game().SaveCampManagerData();
  return camp;
}

void SaveAndLeaveRun() {
  Game().SaveCampManagerData();
  Game().Destory();
}

// Saves nothing itself, so save first what should survive. If there is no run to load it throws,
// and by then the one in memory has been ended.
CampManager& ReloadRun() {
  Game().Destory();
  if (!Game().InitializeGameManager()) throw Error("There was no run to reload");
  return Camp();
}

// Unlike `FightANight` it neither restores the survivors nor makes up battle figures.
void SettleNight(int chests) {
  BeginNight();
  CollectAndSettle(chests);
}

void PassNight(int chests) {
  SettleNight(chests);
  // The settlement's own reports are dropped here, so a caller who wants to read them uses
  // `SettleNight`.
  Camp().Reports.clear();
  Game().FinishNight();
}

SurvivorPtr Recruit(RoleId role, int level) {
  SurvivorPtr survivor = Camp().GenSurvivor(level);
  survivor->SetRoleId(role);
  Camp().AddSurvivor(survivor);
  // Cleared after the survivor has joined, so that nothing done on joining can leave the mark set.
  survivor->isNew = false;
  return survivor;
}

// Levels are gained one call at a time until the target is reached, so `level` must be one that
// the building can reach. A building already at or above it is left at its level.
BuildPtr Erect(BuildId kind, int level) {
  BuildPtr build = Camp().AddBuild(Tables().TbBuild[kind], FreePlot());
  build->buildRemainDay = 0;
  while (build->level < level) Camp().LevelUpBuild(kind);
  build->isGlyTip = false;
  Game().NotifyBuildChange();
  return build;
}

PropUsePtr SendExpedition(const SurvivorList& party, int placeId, int days) {
  const auto place = Camp().TanSuo().Place(placeId);
  place->RemainDay = days;
  place->GenReward();
  // `survivorId` carries the place here, so place 1 is stored as "1", while the travellers go into
  // `survivorIds`. The exchange moves the rewards into the trip and leaves the place with none, so
  // they exist only once.
  PropUseInst::Param trip{.survivorId = std::to_string(placeId),
                          .rewards = std::exchange(place->Rewards, {})};
  for (const SurvivorPtr& member : party) {
    member->WorkState = Work::GO_OUT;
    member->WorkPlaceId = placeId;
    trip.survivorIds.push_back(member->Id());
  }
  return Camp().AddUsingProp(kExpeditionUse, days, false, std::move(trip));
}

}  // namespace velkaro
