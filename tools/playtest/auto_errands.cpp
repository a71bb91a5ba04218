#include "playtest/auto_errands.h"

#include <algorithm>

#include "camp/builds/build_handler.h"
#include "camp/builds/build_handler_factory.h"
#include "camp/camp_manager.h"
#include "config/tables.h"
#include "engine/core/log.h"

namespace velkaro {
namespace {

// A trial takes one volunteer; enough others stay to fight.
constexpr size_t kLeastAtHomeForATrial = 3;
// Food that a sowing must leave in the warehouse, for each mouth.
constexpr int kFoodLeftAfterSowing = 2;

bool IsReadyToWork(const BuildInst& building) {
  return building.status == BuildStatus::Normal && building.buildRemainDay == 0 &&
         building.levelUpRemainDay == 0 && building.repairRemainDay == 0;
}

}  // namespace

void AutoErrands::Run(std::string_view what, const std::function<void()>& errand) {
  try {
    errand();
  } catch (const Error& error) {
    LogInfo("The automatic player could not {}: {}", what, error.what());
  }
  _hands.BackToTheDay();
}

// The goal comes first: its building, as many levels as the main house allows, the main house when that holds
// it back, and its work once it is tall enough. What is left keeps the camp alive, fed and armed.
void AutoErrands::TendTheCamp() {
  _hands.Driver().Wait(1);
  Run("welcome an expedition back", [this] { WelcomeBackExpeditions(); });
  Run("take in a visitor", [this] { TakeInAVisitor(); });
  Run("use the day props", [this] { UseTheDayProps(); });
  const BuildId goal = BuildOrder().front();
  // Ruins do nothing, and their work waits for them.
  if (const BuildPtr building = Camp().FindBuild(goal)) TryToRepair(*building);
  for (const BuildPtr& building : std::vector<BuildPtr>(Camp().Builds())) TryToRepair(*building);
  if (!Camp().FindBuild(goal)) TryToBuild(goal);
  _reserve = 0;
  if (const BuildPtr building = Camp().FindBuild(goal)) {
    if (_options.goal != AutoGoal::None) TryToStartTheProject(goal);
    // The infirmary holds no night by itself: a camp on the antibody puts up the radio station, for its
    // helpers, and the turret before it raises the infirmary or saves up for the research.
    if (goal == kInfirmary) {
      for (const BuildId& kind : {kRadioStation, kTurret}) {
        if (!Camp().FindBuild(kind)) TryToBuild(kind);
      }
    }
    // Saving up for the work once it can start.
    const BuildHandler::ExtFunOpenParams offer =
        BuildHandlerFactory::CreateHandler(goal)->GetExtFunIsOpen(*building);
    if (offer.Open && !building->extFunData.IsSet() && _options.goal != AutoGoal::None) _reserve = offer.Cost;
    BuildTheWorks();
    if (goal == kInfirmary) TryATrial(*building);
    if (building->level < Camp().HouseBuild()->level) TryToUpgrade(goal);
    TryToUpgrade(kMainHouse);
    // The power room only fights, and the lab only keeps its mutants from infection, once it is tall enough
    // for an administrator: the power room first, then the lab.
    for (const BuildId& kind : {kPowerRoom, kMutationLab}) {
      const BuildPtr building = Camp().FindBuild(kind);
      if (!building || building->IsUnlockGly()) continue;
      TryToUpgrade(kind);
      break;
    }
  }
  Run("trade", [this] { Trade(); });
  Run("equip the fighters", [this] { EquipTheFighters(); });
  HandOutSupplies();
  Run("send an expedition", [this] { SendAnExpedition(); });
  for (const BuildId& kind : BuildOrder()) {
    if (!Camp().FindBuild(kind)) TryToBuild(kind);
  }
  // Its helpers come stronger with its level.
  if (goal != kRadioStation) TryToUpgrade(kRadioStation);
  for (const BuildId& kind : {kTurret, kWaterTower, kFarm}) TryToUpgrade(kind);
  Run("tend the farm", [this] { TendTheFarm(); });
  UpgradeTheWorks();
  Run("staff the power room", [this] { StaffTheBuilding(kPowerRoom); });
  Run("staff the lab", [this] { StaffTheBuilding(kMutationLab); });
  // Work that takes a survivor or a weapon away is started before electricity hurries it back.
  Run("mutate a survivor", [this] { Mutate(); });
  Run("remake a weapon", [this] { RemakeAWeapon(); });
  Run("spend electricity", [this] { SpendElectricity(); });
  if (_options.without != "piles") Run("clear the piles", [this] { ClearThePiles(); });
  SkipASpecialNight();
}

// What it builds, in order: the goal first, then what keeps the camp alive and fed. A camp that works on the
// antibody puts up the radio station second, for the helpers it calls in at night.
std::vector<BuildId> AutoErrands::BuildOrder() const {
  if (_options.goal == AutoGoal::Antibody)
    return {kInfirmary, kRadioStation, kTurret, kWaterTower, kFarm, kDormitory, kWeaponWorkshop};
  return {kRadioStation, kTurret, kWaterTower, kFarm, kDormitory, kWeaponWorkshop};
}

int AutoErrands::Coins() const { return Camp().Coins().GetCurrentCoins() - _reserve; }

void AutoErrands::TryToRepair(const BuildInst& building) {
  if (building.status != BuildStatus::Destroy) return;
  Run("repair a building", [&] {
    if (_hands.OpenSheet(building) && _hands.TapIfReady("BuildDetModal/Content/Repair/Destroy/OkBtn"))
      _hands.TapIfReady("Dialog/Content/OkBtn");
  });
}

void AutoErrands::TryToBuild(BuildId kind) {
  const cfg::Build& row = Tables().TbBuild[kind];
  if (Coins() < row.BasicCost || Camp().buildableNum <= 0 || kind.Key() == _options.without) return;
  Run("build", [&] {
    GameDriver& game = _hands.Driver();
    // The tap scrolls the list to it.
    game.Tap("DayPanel/BuildList/Viewport/Content/BuildAddBtn");
    game.Wait(1);
    // The tap scrolls the list to the last kinds too.
    if (!_hands.TapInList(
            fmt::format("BuildListModal/Content/List/Viewport/Content/{}/BuildBtn", kind.Key())))
      return;
    for (int plot = 1; plot <= 10 && !_hands.IsReady("BuildChooseModal/OkBtn"); ++plot) {
      const bool taken =
          std::ranges::any_of(Camp().Builds(), [&](const BuildPtr& b) { return b->pos == plot; });
      if (!taken) _hands.TapIfReady(fmt::format("BuildChooseModal/List/{}", plot), AutoHands::kBeat);
    }
    _hands.TapIfReady("BuildChooseModal/OkBtn");
  });
  if (!Camp().FindBuild(kind)) return;
  ++uses["build:" + std::string(kind.Key())];
  uses["build-day:" + std::string(kind.Key())] = Camp().Day();
}

void AutoErrands::TryToUpgrade(BuildId kind) {
  const BuildPtr building = Camp().FindBuild(kind);
  if (!building || !IsReadyToWork(*building) || Coins() < building->levelUpCost()) return;
  // No building may outgrow the main house.
  if (kind != kMainHouse && building->level >= Camp().HouseBuild()->level) return;
  Run("upgrade", [&] {
    if (_hands.OpenSheet(*building) && _hands.TapIfReady("BuildDetModal/Content/OkBtn") &&
        _hands.TapIfReady("BuildUpgradeModal/Content/OkBtn"))
      ++uses["upgrade:" + std::string(kind.Key())];
  });
}

// The transmitter or the antibody: the sheet's button starts it, and its dialogs are accepted.
void AutoErrands::TryToStartTheProject(BuildId kind) {
  const BuildPtr building = Camp().FindBuild(kind);
  if (!building || !IsReadyToWork(*building) || building->extFunData.isBuild) return;
  Run("start the work", [&] {
    if (_hands.OpenSheet(*building) && _hands.TapIfReady("BuildDetModal/Content/ExtFunBtn"))
      _hands.AnswerUntil("BuildDetModal");
  });
}

// The antibody comes much faster with volunteers: the weakest at home volunteers, while enough others stay to
// fight.
void AutoErrands::TryATrial(const BuildInst& infirmary) {
  const ExtFunData& research = infirmary.extFunData;
  if (research.isStartRemainDay && research.remainDay == 0) HearTheTrialsOutcome(infirmary);
  const SurvivorList atHome = Camp().InHouseSurvivorsDefSort();
  if (!IsReadyToWork(infirmary) || !research.isBuild || research.isStartRemainDay ||
      atHome.size() < kLeastAtHomeForATrial)
    return;
  Run("start a trial", [&] {
    if (!_hands.OpenSheet(infirmary) || !_hands.TapIfReady("BuildDetModal/Content/ExtFunBtn") ||
        !_hands.TapIfReady("BuildKangTiProcessModal/Content/ShiYanBtn"))
      return;
    const std::string toggle = fmt::format(
        "BuildRenTiShiYanModal/Content/SurvivorList/Viewport/Content/{}/Toggle", atHome.back()->Id());
    _hands.TapInList(toggle, AutoHands::kBeat);
    _hands.TapIfReady("BuildRenTiShiYanModal/Content/StartBtn");
  });
}

// The sheet of an infirmary whose trial has run its days tells how it went.
void AutoErrands::HearTheTrialsOutcome(const BuildInst& infirmary) {
  Run("hear the trial's outcome", [&] {
    _hands.OpenSheet(infirmary);
    _hands.AnswerUntil("BuildDetModal");
  });
}

// A ripe crop is brought in, and a new one sown while the food allows it.
void AutoErrands::TendTheFarm() {
  const BuildPtr farm = Camp().FarmerBuild();
  if (!farm || !IsReadyToWork(*farm)) return;
  if (!_hands.OpenSheet(*farm)) return;
  if (_hands.TapIfReady("BuildDetModal/Content/Farmer/TakeBtn"))
    _hands.TapIfReady("BuildFarmerFinishModal/Content/OkBtn");
  const int seed = farm->paramLevelValueInt(1);
  const int mouths = static_cast<int>(Camp().Survivors().size());
  if (Camp().Warehouse().FoodNum() - seed < kFoodLeftAfterSowing * mouths) return;
  if (_hands.TapIfReady("BuildDetModal/Content/Farmer/StartBtn"))
    _hands.TapIfReady("BuildFarmerConfirmModal/Content/OkBtn");
}

}  // namespace velkaro
