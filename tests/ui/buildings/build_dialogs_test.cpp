/*
 * Drives the buildings' dialogs by taps on named widgets and compares what the screen shows with
 * the camp's own data. A test usually writes the state it needs straight into the camp and enters
 * the day. From there it goes from a row of the building list, or a plot in the scene, to the
 * detail sheet, and on to the upgrade, repair or electricity dialog. State written by hand while
 * the panels are up has to be announced or read by a sheet opened afterwards.
 */
#include "buildings/build_controller.h"
#include "buildings/builds.h"
#include "camp/items/inventory_item.h"
#include "camp/lifetime/stat_data.h"
#include "combat/healther_move.h"
#include "config/global.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "night/survivors/survivor_controller.h"
#include "night/survivors/survivor_manager.h"
#include "night/walkers/talk_panel.h"
#include "ui/buildings/build_det_modal.h"
#include "ui/buildings/build_electric_use_modal.h"
#include "ui/day/day_fixture.h"

namespace velkaro {
namespace {

using testing::HasSubstr;

const std::string kRows = "DayPanel/BuildList/Viewport/Content/";
const std::string kSheet = "BuildDetModal/Content/";
const std::string kPower = "BuildElectricUseModal/Content/";

// Where the scene has the plot; a tap a little above it lands on the building.
Vec2 PlotInScene(int pos) {
  // Plots are children of the scene's Builds object, named by the number that a building keeps in
  // pos.
  return Builds::Instance().Self().Child(std::to_string(pos)).Position() + Vec2(0, 0.6f);
}

class BuildDialogsTest : public DayTest {
 protected:
  // Coins change by a difference, not to an absolute amount: to get from 300 to 5000 it adds 4700,
  // and a lower target gives a negative change.
  void SetCoins(int coins) { Camp().Coins().ModifyCoins(coins - Camp().Coins().GetCurrentCoins()); }

  // Goes the whole way that a player does: add button, the kind's row, a plot on the map, OK. The
  // list stays open behind the map, so a caller that needs the day panel closes it; after a
  // refused purchase the map stays open as well.
  void PutUp(const std::string& kind, int pos) {
    Tap("DayPanel/BuildList/Viewport/Content/BuildAddBtn");
    Tap("BuildListModal/Content/List/Viewport/Content/" + kind + "/BuildBtn");
    Tap("BuildChooseModal/List/" + std::to_string(pos));
    Tap("BuildChooseModal/OkBtn");
  }
  // Spends all the electricity that the work can take.
  void SpendAll(const std::string& button) {
    Tap(button);
    // Extra presses do no harm, since the dialog stops at its limit: in the test with 3.6 units in
    // store, four presses still give 3.
    for (int presses = 0; presses < 10; ++presses) Tap(kPower + "Num/Add");
    Tap(kPower + "OkBtn");
  }
};
using BuildLifeTest = BuildDialogsTest;

// One turret goes through building, upgrade, ruin and repair, with the day entered anew between
// stages. It is looked up again after each EnterDay, so the checks run on the camp's current
// building and not on a pointer from before.
TEST_F(BuildLifeTest, ATurretIsBuiltUpgradedFellAndRepairedAcrossSaves) {
  SetCoins(5000);
  EnterDay();
  const int slots = Camp().buildableNum;
  const int64_t spentBefore = Stats().buildCostJinBi;

  PutUp("2", 3);
  BuildPtr turret = Camp().FindBuild(kTurret);
  ASSERT_TRUE(turret);
  EXPECT_EQ(turret->pos, 3);
  EXPECT_EQ(turret->buildRemainDay, Global(kConstructionDays));
  // The slot is taken when the work starts, not when it ends.
  EXPECT_EQ(Camp().buildableNum, slots - 1);
  EXPECT_EQ(Stats().buildCostJinBi - spentBefore, Tables().TbBuild[kTurret].BasicCost);
  EXPECT_THAT(Text("UiTip"), HasSubstr("Turret"));
  EXPECT_TRUE(IsShown("BuildListModal/Content/List/Viewport/Content/2/Building"));
  // The plot that the map offered is the one that the camp shows it on.
  EXPECT_EQ(Builds::Instance().Controller(*turret)->Self().Name(), "3");
  // A row going up answers no tap; a standing one opens its sheet.
  Tap("BuildListModal/Content/List/Viewport/Content/2");
  EXPECT_FALSE(Find("BuildDetModal"));
  Tap("BuildListModal/Content/List/Viewport/Content/1");
  EXPECT_EQ(Text(kSheet + "Title"), "Main House");
  Tap(kSheet + "Close");
  Tap("BuildListModal/Content/Close");

  // Each night takes one day off the work, so this many nights finish it.
  for (int night = 0; night < Global(kConstructionDays); ++night) PassNight();
  EnterDay();
  turret = Camp().FindBuild(kTurret);
  EXPECT_FALSE(turret->IsUnderConstruction());

  // Upgrade, and hurry it with electricity: the level comes at once.
  Camp().LevelUpBuild(kMainHouse);
  // The main house has just gone up a level, because other buildings' upgrades are refused while
  // it is behind. The electricity is for the hurrying below.
  Camp().SetElectric(10);
  TapWorld(PlotInScene(3));
  ASSERT_TRUE(IsShown("BuildDetModal"));
  Tap(kSheet + "OkBtn");
  Tap("BuildUpgradeModal/Content/OkBtn");
  // OK only starts a countdown in days, and the sheet's own upgrade button goes away while it
  // runs.
  EXPECT_EQ(turret->levelUpRemainDay, Global(kBuildingUpgradeDays));
  EXPECT_FALSE(IsShown(kSheet + "OkBtn"));
  EXPECT_EQ(Text(kSheet + "LevelUpTip"), "Upgrading to level 2");
  SpendAll(kSheet + "LevelUping/ElectricBtn");
  EXPECT_EQ(turret->level, 2);
  EXPECT_EQ(turret->levelUpRemainDay, 0);
  EXPECT_EQ(Text(kSheet + "Lv"), "Lv.2");
  Tap(kSheet + "Close");

  // It falls in the night; the next morning it waits to be repaired.
  turret->status = BuildStatus::Destroy;
  EnterDay();
  turret = Camp().FindBuild(kTurret);
  Tap(kRows + "2");
  EXPECT_TRUE(IsShown(kSheet + "Repair/Destroy"));
  // Being in ruins doesn't take the upgrade button away, as an upgrade under way does.
  EXPECT_TRUE(IsShown(kSheet + "OkBtn"));
  const int coins = Camp().Coins().GetCurrentCoins();
  Tap(kSheet + "Repair/Destroy/OkBtn");
  EXPECT_THAT(Text("Dialog/Content/Text"), HasSubstr("Turret"));
  Tap("Dialog/Content/OkBtn");
  EXPECT_EQ(turret->status, BuildStatus::Repairing);
  EXPECT_EQ(turret->repairRemainDay, Global(kBuildingRepairDays));
  // A repair is priced as a share of the upgrade cost, rounded down: with a share of 0.5 and an
  // upgrade cost of 301 it takes 150 coins.
  EXPECT_EQ(coins - Camp().Coins().GetCurrentCoins(),
            FloorToInt(Global(kRepairCostShare) * static_cast<float>(turret->levelUpCost())));
  EXPECT_TRUE(IsShown(kSheet + "Repair/Repairing"));
  SpendAll(kSheet + "Repair/Repairing/ElectricBtn");
  EXPECT_EQ(turret->status, BuildStatus::Normal);
  EXPECT_TRUE(turret->isRepairFinishTip);
  EXPECT_FALSE(IsShown(kSheet + "Repair"));
  Tap(kSheet + "Close");

  EnterDay();
  turret = Camp().FindBuild(kTurret);
  EXPECT_EQ(turret->level, 2);
  EXPECT_EQ(turret->status, BuildStatus::Normal);
}

// Each kind but the main house, put up on its own plot, hurried, upgraded, fallen and mended, by taps alone.
TEST_F(BuildLifeTest, EveryKindLivesThroughItsDialogs) {
  // Each kind comes with the plot it is put on. There are nine pairs, hence the nine slots set
  // below; a kind added here needs one more slot and a free plot of its own.
  const std::pair<BuildId, int> kinds[] = {{kTurret, 1},      {kInfirmary, 2},      {BuildId{"4"}, 3},
                                           {kMutationLab, 4}, {kWeaponWorkshop, 5}, {kDormitory, 6},
                                           {kFarm, 7},        {kPowerRoom, 8},      {kWaterTower, 10}};
  SetCoins(100000);
  Camp().buildableNum = 9;
  Camp().LevelUpBuild(kMainHouse);
  EnterDay();
  Camp().SetElectric(1000);
  for (const auto& [kind, pos] : kinds) {
    const std::string row = kRows + kind.String();
    PutUp(kind.String(), pos);
    Tap("BuildListModal/Content/Close");
    SpendAll(row + "/Building/ElectricUseBtn");
    BuildInst& build = *Camp().FindBuild(kind);
    // Stops the test here, as the upgrade and the repair below need a standing building.
    ASSERT_FALSE(build.IsUnderConstruction()) << kind.String();
    EXPECT_EQ(Builds::Instance().Controller(build)->Self().Name(), std::to_string(pos));

    Tap(row);
    Tap(kSheet + "OkBtn");
    Tap("BuildUpgradeModal/Content/OkBtn");
    SpendAll(kSheet + "LevelUping/ElectricBtn");
    EXPECT_EQ(build.level, 2) << kind.String();
    Tap(kSheet + "Close");

    build.status = BuildStatus::Destroy;
    // The status was written straight into the building, so the change has to be announced before
    // the row is tapped.
    Game().NotifyBuildChange();
    Tap(row);
    Tap(kSheet + "Repair/Destroy/OkBtn");
    Tap("Dialog/Content/OkBtn");
    SpendAll(kSheet + "Repair/Repairing/ElectricBtn");
    EXPECT_EQ(build.status, BuildStatus::Normal) << kind.String();
    Tap(kSheet + "Close");
  }
  // With every kind put up and all nine slots used, nothing is left to add.
  EXPECT_FALSE(Find("DayPanel/BuildList/Viewport/Content/BuildAddBtn"));

  EnterDay();
  for (const auto& [kind, pos] : kinds) {
    const BuildPtr build = Camp().FindBuild(kind);
    EXPECT_EQ(build->pos, pos);
    EXPECT_EQ(build->level, 2);
    EXPECT_EQ(build->status, BuildStatus::Normal);
  }
}

TEST_F(BuildLifeTest, PlacingIsRefusedWithoutCoinsOrAPlot) {
  SetCoins(Tables().TbBuild[kTurret].BasicCost - 1);
  EnterDay();
  PutUp("2", 3);
  EXPECT_THAT(Text("UiTip"), HasSubstr("Not enough coins to build the Turret"));
  EXPECT_FALSE(Camp().FindBuild(kTurret));
  EXPECT_TRUE(IsShown("BuildChooseModal/OkBtn"));
  Tap("BuildChooseModal/CancelBtn");
  EXPECT_FALSE(Builds::Instance().Self().Child("3").IsActiveSelf());

  // Slots are checked before the map opens, so with none left the tap gives only the tip. Coins
  // are checked later, at the map's OK, which is why the map did open above.
  Camp().buildableNum = 0;
  Game().NotifyBuildChange();
  Tap("BuildListModal/Content/List/Viewport/Content/4/BuildBtn");
  EXPECT_THAT(Text("UiTip"), HasSubstr("No free plot"));
  EXPECT_FALSE(Find("BuildChooseModal"));
}

// The map's sheet lies over the store buttons at the right edge, so they step aside until it closes.
TEST_F(BuildLifeTest, TheStoreButtonsStepAsideWhileTheMapIsUp) {
  EnterDay();
  EXPECT_TRUE(IsShown("DayPanel/Right/TanSuoBtn"));
  Tap("DayPanel/BuildList/Viewport/Content/BuildAddBtn");
  Tap("BuildListModal/Content/List/Viewport/Content/2/BuildBtn");
  EXPECT_FALSE(IsShown("DayPanel/Right/TanSuoBtn"));
  Tap("BuildChooseModal/CancelBtn");
  EXPECT_FALSE(Find("BuildChooseModal"));
  EXPECT_TRUE(IsShown("DayPanel/Right/TanSuoBtn"));
}

// The map lies over the camp, where a walker's speech bubble would lie under it unread: the remarks go on as
// ever, out of sight until the map has closed.
TEST_F(BuildLifeTest, SpeechBubblesStayOutOfSightWhileTheMapIsUp) {
  EnterDay();
  SurvivorController& walker = *SurvivorController::Of(*Camp().InHouseSurvivors().front());
  // Puts the walker on the point and makes the same point its target, so that it has arrived
  // within two frames without walking there. The arrival is what sets off a remark.
  const auto arrive = [&](Vec2 point) {
    walker.Self().SetPosition(point);
    walker.Move()->SetTargetPos(point);
    Frames(2);
  };
  // Counts the bubbles by whether their canvas is active. The panel's own IsShown would not do,
  // because it stays true while the map keeps the bubble out of sight.
  const auto inSight = [] {
    return std::ranges::count_if(SurvivorManager::Instance().AllSurvivors(), [](const auto& figure) {
      return figure->Self().Child("TalkPanel").template TryGetInChildren<CanvasRoot>()->Self().IsActive();
    });
  };
  arrive({-3, 2});
  // One bubble must be up before the map opens, or the zeros below would prove nothing.
  ASSERT_EQ(inSight(), 1);

  Tap("DayPanel/BuildList/Viewport/Content/BuildAddBtn");
  Tap("BuildListModal/Content/List/Viewport/Content/2/BuildBtn");
  EXPECT_EQ(inSight(), 0);
  Tap("BuildChooseModal/List/3");
  Wait(5);
  arrive({3, -2});
  // Both checks are needed: the remark is running by the panel's account, and yet its canvas is
  // not in sight.
  ASSERT_TRUE(walker.Get<TalkPanel>("TalkPanel").IsShown());
  EXPECT_EQ(inSight(), 0);

  Tap("BuildChooseModal/CancelBtn");
  EXPECT_EQ(inSight(), 1);
}

// The end-of-day hint stands above its button, where the sheet's buttons are, so it waits while the map is
// up: whether it was showing already or comes due meanwhile, it shows again once the map has closed.
TEST_F(BuildLifeTest, TheEndOfDayHintWaitsWhileTheMapIsUp) {
  SetCoins(5000);
  EnterDay();
  const auto openMap = [&] {
    Tap("DayPanel/BuildList/Viewport/Content/BuildAddBtn");
    Tap("BuildListModal/Content/List/Viewport/Content/2/BuildBtn");
  };
  openMap();
  // Waits a tenth of a second past the hint's delay, so that the hint comes due while the map is
  // up.
  Wait(GlobalSeconds(kEndDayHintDelay) + 0.1f);
  EXPECT_FALSE(IsShown("DayPanel/GuideFight"));
  Tap("BuildChooseModal/CancelBtn");
  EXPECT_TRUE(IsShown("DayPanel/GuideFight"));

  while (Ui().HasModal()) Key("escape");
  // The second case: the hint is already showing when the map opens. The list left open by the
  // first case had to be closed before this, as openMap starts from the day panel.
  openMap();
  EXPECT_FALSE(IsShown("DayPanel/GuideFight"));
  Tap("BuildChooseModal/List/3");
  // This time the map closes by a purchase instead of Cancel, and the hint has to come back after
  // either.
  Tap("BuildChooseModal/OkBtn");
  EXPECT_FALSE(Find("BuildChooseModal"));
  EXPECT_TRUE(IsShown("DayPanel/GuideFight"));
}

// The map tells what each plot holds: a repair hides a level-up, and a building still going up is marked so.
TEST_F(BuildLifeTest, TheMapMarksTheWorkOnEachPlot) {
  const BuildPtr farm = Erect(kFarm);
  farm->status = BuildStatus::Repairing;
  farm->levelUpRemainDay = 2;
  const BuildPtr water = Erect(kWaterTower);
  water->levelUpRemainDay = 2;
  const BuildPtr dormitory = Erect(kDormitory);
  dormitory->buildRemainDay = 2;
  // With no slot left the list would refuse with a tip, and the map would not open.
  Camp().buildableNum = 2;
  EnterDay();
  Tap("DayPanel/BuildList/Viewport/Content/BuildAddBtn");
  Tap("BuildListModal/Content/List/Viewport/Content/2/BuildBtn");
  const auto mark = [](const BuildPtr& build, const std::string& name) {
    return "BuildChooseModal/List/" + std::to_string(build->pos) + "/" + name;
  };
  // Looks for the lowest plot that no building holds, since Erect has chosen the plots and the
  // test doesn't know them. With 1 and 2 taken, freePlot ends at 3.
  int freePlot = 1;
  while (std::ranges::any_of(Camp().Builds(), [&](const BuildPtr& build) { return build->pos == freePlot; }))
    ++freePlot;
  const std::string plot = "BuildChooseModal/List/" + std::to_string(freePlot);
  // The marks are checked before and after a plot is chosen, because a choice must not change
  // those of the occupied plots. The tap that ends the first round makes the choice; the one that
  // ends the second falls on the same plot, which must stay chosen.
  for (const bool chosen : {false, true}) {
    EXPECT_TRUE(IsShown(mark(farm, "Reparing"))) << chosen;
    EXPECT_FALSE(IsShown(mark(farm, "LevelUp"))) << chosen;
    EXPECT_TRUE(IsShown(mark(water, "LevelUp"))) << chosen;
    EXPECT_FALSE(IsShown(mark(water, "Reparing"))) << chosen;
    EXPECT_TRUE(IsShown(mark(dormitory, "Building"))) << chosen;
    EXPECT_FALSE(IsShown(mark(dormitory, "LevelUp"))) << chosen;
    Tap(plot);
  }
  EXPECT_TRUE(IsShown(plot + "/Select"));

  // Free plots beckon until one is chosen; then only the choice does.
  int otherFree = freePlot + 1;
  while (std::ranges::any_of(Camp().Builds(), [&](const BuildPtr& build) { return build->pos == otherFree; }))
    ++otherFree;
  const auto opacity = [this](const std::string& path) { return At(path).Get<Widget>().Opacity(); };
  const std::string other = "BuildChooseModal/List/" + std::to_string(otherFree);
  Wait(0.5f);
  EXPECT_EQ(opacity(other), 0.5f);
  EXPECT_FALSE(IsShown(other + "/Icon"));
  EXPECT_EQ(opacity(plot), 1);
  // The chosen plot's icon goes on beckoning, so only a lower bound is checked here, while the
  // values above are exact.
  EXPECT_GT(opacity(plot + "/Icon"), 0.5f);
}

TEST_F(BuildLifeTest, UpgradesWaitForTheMainHouse) {
  // Coins are plentiful, so that the main house is the one reason left for a refusal.
  SetCoins(5000);
  Erect(kFarm);
  EnterDay();
  Tap(kRows + "8");
  // The upgrade dialog has the sheet's rows with the level put in front, so 3 rows on the sheet
  // make 4 there.
  const size_t sheetRows = RowNames(kSheet + "UpgradeList").size();
  Tap(kSheet + "OkBtn");
  // The level leads what the next level brings, and the price is that of the farm's next level.
  const std::string rows = "BuildUpgradeModal/Content/List";
  ASSERT_EQ(RowNames(rows).size(), sheetRows + 1);
  const std::string first = rows + "/Viewport/Content/#0/";
  EXPECT_EQ(Text(first + "Name"), "Level");
  EXPECT_EQ(Text(first + "Value1"), "Lv.1");
  EXPECT_EQ(Text(first + "Value2"), "Lv.2");
  EXPECT_EQ(Text("BuildUpgradeModal/Content/CostBg/Cost"),
            fmt::format("Cost: {}", Camp().FarmerBuild()->levelUpCost()));
  Tap("BuildUpgradeModal/Content/OkBtn");
  EXPECT_THAT(Text("UiTip"), HasSubstr("Main House first"));
  EXPECT_EQ(Camp().FarmerBuild()->levelUpRemainDay, 0);
}

TEST_F(BuildDialogsTest, ElectricityShortensConstructionByWhatIsInStore) {
  // Five days of work meet 3.6 units in store. Only whole units can be spent, each taking off one
  // day, so four presses stop at 3; 0.6 stays in store and 5 - 3 = 2 days remain.
  Erect(kFarm)->buildRemainDay = 5;
  Camp().SetElectric(3.6f);
  EnterDay();
  Tap(kRows + "8/Building/ElectricUseBtn");
  for (int presses = 0; presses < 4; ++presses) Tap(kPower + "Num/Add");
  EXPECT_EQ(Text(kPower + "Num/Value"), "3");
  // The button carries what it spends.
  EXPECT_EQ(Text(kPower + "OkBtn/Electric/Value"), "3");
  Tap(kPower + "OkBtn");
  EXPECT_NEAR(Camp().Electric(), 0.6f, 1e-5f);
  EXPECT_EQ(Camp().FarmerBuild()->buildRemainDay, 2);
  EXPECT_EQ(Text("UiTip"), "Used 3 electricity: 3 days off the Farm's construction, 2 to go.");
  EXPECT_FALSE(Ui().HasModal());

  // The 0.6 left is less than one unit, so the second try is refused before a dialog opens.
  Tap(kRows + "8/Building/ElectricUseBtn");
  EXPECT_EQ(Text("UiTip"), "Not enough electricity");
  EXPECT_FALSE(Ui().HasModal());
}

// Inside the sheet, too little electricity is said in mid-screen and opens nothing.
TEST_F(BuildDialogsTest, TheSheetsElectricityButtonsRefuseBelowOneUnit) {
  StartLateRun();
  Camp().FindBuild(kTurret)->status = BuildStatus::Repairing;
  Camp().FindBuild(kTurret)->repairRemainDay = 2;
  EnterDay();
  Camp().SetElectric(0.5f);
  // The late run already has its water tower in the middle of an upgrade; only the turret's repair
  // had to be set up.
  const std::pair<BuildId, std::string> buttons[] = {{kWaterTower, "LevelUping/ElectricBtn"},
                                                     {kTurret, "Repair/Repairing/ElectricBtn"}};
  for (const auto& [kind, button] : buttons) {
    Tap(kRows + kind.String());
    Tap(kSheet + button);
    EXPECT_EQ(Text("UiTip"), "Not enough electricity") << button;
    EXPECT_EQ(At("UiTip").AnchoredPosition().x, 0) << button;
    EXPECT_FALSE(Find("BuildElectricUseModal")) << button;
    Tap(kSheet + "Close");
  }
}

// What the job is decides what the electricity dialog offers to hurry.
TEST_F(BuildDialogsTest, ElectricityNamesTheJobThatItHurries) {
  // Each case sets the flags of a running job and gives the title that they must lead to: for the
  // lab erase and levelUp decide, for the workshop levelUp and forging.
  const struct {
    BuildId kind;
    bool erase;
    bool levelUp;
    bool forging;
    std::string title;
  } cases[] = {
      {kMutationLab, false, false, false, "Speed up the mutation"},
      {kMutationLab, false, true, false, "Speed up the mutation's growth"},
      {kMutationLab, true, false, false, "Speed up the erasing"},
      {kWeaponWorkshop, false, false, false, "Speed up the feature"},
      {kWeaponWorkshop, false, true, false, "Speed up the feature's upgrade"},
      {kWeaponWorkshop, false, false, true, "Speed up the forging"},
  };
  StartLateRun();
  EnterDay();
  for (const auto& [kind, erase, levelUp, forging, title] : cases) {
    BuildInst& build = *Camp().FindBuild(kind);
    ExtFunData& job = build.extFunData;
    // The job is put back at the end of each round, since the lab and the workshop each serve
    // three cases and would otherwise carry flags into the next.
    const ExtFunData before = job;
    // A shengHuaId of 0 is what makes the lab's job an erasing.
    if (erase) job.shengHuaId = 0;
    job.isShengHuaLevelUp = levelUp;
    job.isDuanZao = forging;
    // A forging works on two weapons, and the late run's job has only the first.
    if (forging) job.weapon2 = InventoryItem::GetNewWeaponItem(kPistol.Key(), 10);
    Tap(kRows + kind.String());
    Tap(kSheet + (build.isShengHua() ? "ShengHua" : "Weapon") + "/Remaking/ElectricBtn");
    EXPECT_EQ(Text(kPower + "Title"), fmt::format("{}: {} days left", title, job.remainDay));
    Tap(kPower + "CancelBtn");
    if (build.isShengHua()) {
      // An erasing gives no mutation to name.
      EXPECT_EQ(IsShown(kSheet + "ShengHua/Remaking/TipNormal"), erase);
      EXPECT_EQ(IsShown(kSheet + "ShengHua/Remaking/Tip"), !erase);
    }
    Tap(kSheet + "Close");
    job = before;
  }
}

// The project's button gives way to its cooldown, and a building without a project keeps its layout.
TEST_F(BuildDialogsTest, TheProjectButtonWaitsOutItsCooldown) {
  StartLateRun();
  EnterDay();
  const auto descHeight = [this] { return At(kSheet + "DescBg").Get<Widget>().Height(); };
  Tap(kRows + "2");
  // The turret has no project, so its sheet gives the full height to compare with.
  const float alone = descHeight();
  EXPECT_FALSE(IsShown(kSheet + "ExtFunBtn"));
  EXPECT_FALSE(IsShown(kSheet + "Bg3"));
  Tap(kSheet + "Close");

  Tap(kRows + "4");
  EXPECT_TRUE(IsShown(kSheet + "ExtFunBtn"));
  EXPECT_TRUE(IsShown(kSheet + "Bg3"));
  EXPECT_FALSE(IsShown(kSheet + "ExtFunCoolDown"));
  // The description makes room for the button, and for the administrator below it.
  EXPECT_LT(descHeight(), alone);
  Tap(kSheet + "Close");

  Camp().DiantaiBuild()->extFunRemainDay = 2;
  Tap(kRows + "4");
  EXPECT_FALSE(IsShown(kSheet + "ExtFunBtn"));
  EXPECT_TRUE(IsShown(kSheet + "ExtFunCoolDown"));
}

// Electricity ripens a crop, and leaves the harvest to the player.
TEST_F(BuildDialogsTest, ElectricityRipensACropWithoutHarvestingIt) {
  StartLateRun();
  EnterDay();
  const ExtFunData& crop = Camp().FarmerBuild()->extFunData;
  Tap(kRows + "8");
  SpendAll(kSheet + "Farmer/TipBtn/ElectricBtn");
  // A ripe crop keeps isBuild true with no days left, until it is taken. Jobs of the lab and the
  // workshop differ: hurried to their end, they clear isBuild at once.
  EXPECT_TRUE(crop.isBuild);
  EXPECT_EQ(crop.remainDay, 0);
  EXPECT_THAT(Text("UiTip"), HasSubstr("Farm"));
  EXPECT_TRUE(IsShown(kSheet + "Farmer/TakeBtn"));
  EXPECT_FALSE(IsShown(kSheet + "Farmer/TipBtn"));
  EXPECT_FALSE(IsShown(kSheet + "Farmer/StartBtn"));
}

// A subject who died while the lab was out of use leaves its job behind.
TEST_F(BuildDialogsTest, ElectricityDropsALabJobWhoseSubjectIsGone) {
  StartLateRun();
  Camp().SetElectric(5);
  EnterDay();
  BuildInst& lab = *Camp().ShengHuaBuild();
  Tap(kRows + "5");
  // The subject leaves while the sheet is already open, so the job is still offered for hurrying
  // and is dropped only at the dialog's OK.
  Camp().QuZhuSurvivor(Camp().FindSurvivor(lab.extFunData.survivorId));
  const EventCount changes(Game().OnBuildChange);
  Tap(kSheet + "ShengHua/Remaking/ElectricBtn");
  Tap(kPower + "OkBtn");
  EXPECT_FALSE(lab.extFunData.isBuild);
  // Nothing is spent, since there was no job left to hurry.
  EXPECT_EQ(Camp().Electric(), 5);
  EXPECT_EQ(changes(), 1);
  EXPECT_FALSE(IsShown("BuildElectricUseModal"));
  EXPECT_TRUE(IsShown(kSheet + "ShengHua/StartBtn"));
}

TEST_F(BuildDialogsTest, LabAndWorkshopJobsEndAtOnceWhenHurried) {
  StartLateRun();
  Camp().SetElectric(9);
  EnterDay();
  BuildInst& lab = *Camp().ShengHuaBuild();
  const SurvivorPtr subject = Camp().FindSurvivor(lab.extFunData.survivorId);
  Tap(kRows + "5");
  SpendAll(kSheet + "ShengHua/Remaking/ElectricBtn");
  EXPECT_FALSE(lab.extFunData.isBuild);
  // The job's data outlast the clearing of isBuild, so its id can still be compared with what the
  // subject got.
  EXPECT_EQ(subject->ShengHua().id, lab.extFunData.shengHuaId);
  EXPECT_THAT(Text("UiTip"), HasSubstr(subject->NickNameLocalization()));
  Tap(kSheet + "Close");

  // The workshop puts the finished weapon into the warehouse, so the check below expects one more
  // pistol than now.
  const int weapons = Camp().Warehouse().Num(ItemType::Weapon, kPistol.Key());
  Tap(kRows + "6");
  SpendAll(kSheet + "Weapon/Remaking/ElectricBtn");
  EXPECT_FALSE(Camp().WuQiBuild()->extFunData.isBuild);
  EXPECT_EQ(Camp().Warehouse().Num(ItemType::Weapon, kPistol.Key()), weapons + 1);
  EXPECT_TRUE(IsShown(kSheet + "Weapon/StartBtn"));
}

// The label promises the level that the job will give, which for another feature is a share of the old one.
TEST_F(BuildDialogsTest, AFeatureJobIsLabelledWithTheLevelItWillGive) {
  StartLateRun();
  // A weapon at level 6 whose feature is changed for another gets 6 * 0.5 = 3, the Lv.3 expected
  // below.
  SetGlobal(kFeatureChangeLevelShare, "0.5");
  ExtFunData& job = Camp().WuQiBuild()->extFunData;
  // One more than the job's id makes the weapon's present feature a different one; the share
  // applies only to such a change.
  job.weapon->FeatureInst = {.id = job.shengHuaId + 1, .level = 6};
  EnterDay();
  Tap(kRows + "6");
  EXPECT_THAT(Text(kSheet + "Weapon/Remaking/Tip"), HasSubstr("(Lv.3)"));
  EXPECT_EQ(Text(kSheet + "Weapon/Tip"),
            fmt::format("Under way: {} days left", Camp().WuQiBuild()->extFunData.remainDay));
}

TEST_F(BuildDialogsTest, ARunningJobPreviewsWhatItWillGive) {
  StartLateRun();
  EnterDay();
  Tap(kRows + "5");
  Tap(kSheet + "ShengHua/Remaking/Tip");
  EXPECT_TRUE(IsShown("BuildShengHuaDetModal"));
  Key("escape");
  Tap(kSheet + "Close");
  Tap(kRows + "6");
  Tap(kSheet + "Weapon/Remaking/Tip");
  EXPECT_TRUE(IsShown("BuildWeaponDetModal"));
  Key("escape");
  Tap(kSheet + "Close");

  // A forging shows the weapon that it will make, and its level.
  ExtFunData& job = Camp().WuQiBuild()->extFunData;
  job.isDuanZao = true;
  job.weapon2 = InventoryItem::GetNewWeaponItem(kPistol.Key(), 10);
  Tap(kRows + "6");
  EXPECT_EQ(Text(kSheet + "Weapon/Tip"), fmt::format("Forging: {} days left", job.remainDay));
  // The expected level is that of the weapon which DuanZaoItem makes of the two, not the level of
  // either.
  EXPECT_THAT(Text(kSheet + "Weapon/Remaking/Tip"),
              HasSubstr(fmt::format("(Lv.{})", job.weapon->DuanZaoItem(*job.weapon2)->Level)));
  Tap(kSheet + "Weapon/Remaking/Tip");
  EXPECT_TRUE(IsShown("WeaponLookModal"));
  EXPECT_FALSE(IsShown("BuildWeaponDetModal"));
}

TEST_F(BuildDialogsTest, TheSheetTellsWhatEachBuildingGives) {
  StartLateRun();
  EnterDay();
  const struct {
    BuildId kind;
    std::string heading;
    std::string text;
  } cases[] = {
      {kPowerRoom, "Output", "electricity every night"},
      {kWaterTower, "Output", "water every night"},
      {kDormitory, "Rest", "extra energy every night"},
      {kFarm, "Output", "The crop is growing"},
  };
  for (const auto& [kind, heading, text] : cases) {
    Tap(kRows + kind.String());
    EXPECT_EQ(Text(kSheet + "SkillTipBg"), heading) << kind.String();
    EXPECT_THAT(Text(kind == kFarm ? kSheet + "Farmer/Tip" : kSheet + "SkilDesc"), HasSubstr(text))
        << kind.String();
    Tap(kSheet + "Close");
  }
}

// The harvest is drawn between the bounds of the level at sowing, which the panel promises.
TEST_F(BuildDialogsTest, TheCropPromisesWhatTheFarmCouldGiveWhenSown) {
  StartLateRun();
  // Records a sowing at level 1, the level passed as the second argument below.
  Camp().FarmerBuild()->extFunData.processVal = 1;
  EnterDay();
  const BuildInst& farm = *Camp().FarmerBuild();
  Tap(kRows + "8");
  EXPECT_THAT(Text(kSheet + "Farmer/Tip"),
              HasSubstr(fmt::format("at least {} food", farm.paramLevelValueInt(2, 1))));
  // Guards the test itself: if level 1 and the farm's present level gave the same amount, the text
  // could not show which was used.
  EXPECT_NE(farm.paramLevelValueInt(2, 1), farm.paramLevelValueInt(2));
  EXPECT_TRUE(IsShown(kSheet + "Farmer/TipBtn"));
  EXPECT_FALSE(IsShown(kSheet + "Farmer/TakeBtn"));
}

TEST_F(BuildDialogsTest, AFallenBuildingRefusesItsProjectAndHidesItsWork) {
  StartLateRun();
  Camp().WuQiBuild()->status = BuildStatus::Destroy;
  Camp().DiantaiBuild()->status = BuildStatus::Destroy;
  EnterDay();
  Tap(kRows + "6");
  EXPECT_FALSE(IsShown(kSheet + "Weapon"));
  EXPECT_TRUE(IsShown(kSheet + "OkBtn"));
  Tap(kSheet + "Close");

  Tap(kRows + "4");
  // The project's button is still there on a fallen building; it is the tap that gets refused.
  Tap(kSheet + "ExtFunBtn");
  EXPECT_EQ(Text("UiTip"), "Repair the building first.");
}

// A repair lies over the work of the farm, the lab and the workshop, whose controls it hides: a tap there
// reaches none of them.
TEST_F(BuildDialogsTest, ARepairCoversTheWorkBeneathIt) {
  StartLateRun();
  for (const BuildId kind : {kFarm, kMutationLab, kWeaponWorkshop}) {
    Camp().FindBuild(kind)->status = BuildStatus::Repairing;
    Camp().FindBuild(kind)->repairRemainDay = 2;
  }
  // An empty job makes the farm show its StartBtn, one of the controls to be tapped.
  Camp().FarmerBuild()->extFunData = {};
  EnterDay();
  const std::pair<BuildId, std::string> covered[] = {{kFarm, "Farmer/StartBtn"},
                                                     {kMutationLab, "ShengHua/Tip"},
                                                     {kMutationLab, "ShengHua/Remaking/Tip"},
                                                     {kWeaponWorkshop, "Weapon/Tip"},
                                                     {kWeaponWorkshop, "Weapon/Remaking/Icon"}};
  for (const auto& [kind, control] : covered) {
    Tap(kRows + kind.String());
    // Both must be shown, or the tap would prove nothing: the control is there, with the repair
    // over it.
    ASSERT_TRUE(IsShown(kSheet + "Repair/Repairing") && IsShown(kSheet + control)) << control;
    // Taps a point instead of naming the widget, so that whatever lies on top there gets the tap,
    // as it would from a finger.
    TapAt(At(kSheet + control).Get<Widget>().WorldRect().Center());
    Frames(2);
    EXPECT_EQ(Ui().ActiveModal()->Name(), "BuildDetModal") << control;
    while (Ui().HasModal()) Ui().CloseModal();
    Frames();
  }
}

TEST_F(BuildDialogsTest, TheFieldOpensFinishedBuildingsByDayOnly) {
  // With two days of building left, a tap on the farm's plot must open nothing, while the main
  // house, which stands, opens its sheet.
  Erect(kFarm)->buildRemainDay = 2;
  EnterDay();
  const BuildPtr farm = Camp().FarmerBuild();
  TapWorld(PlotInScene(farm->pos));
  EXPECT_FALSE(Ui().HasModal());
  TapWorld(PlotInScene(CampManager::kMainHousePlot));
  EXPECT_TRUE(IsShown("BuildDetModal"));
  EXPECT_EQ(Text(kSheet + "Title"), "Main House");
}

}  // namespace
}  // namespace velkaro
