/*
 * Drives the dialogs reached from the camp's buildings by tapping widget paths, then checks both
 * the labels on screen and the camp state behind them. One base fixture reads the newest toast and
 * looks buildings up by kind; the fixtures derived from it prepare the administrators, the
 * projects and the trials. Expected numbers come mostly from the tables and global settings, so
 * retuning those moves the expectations along. Fixture constructors run before EnterDay, so the
 * day screen opens over a camp that is already prepared. Several tests also pass a night and
 * reload the run, to check what is kept.
 */
#include "app/translation.h"
#include "camp/builds/build_handler_factory.h"
#include "camp/lifetime/stat_data.h"
#include "engine/core/numbers.h"
#include "engine/render/picture.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget.h"
#include "ui/buildings/staff/build_gly_modal.h"
#include "ui/buildings/staff/build_gly_view.h"
#include "ui/buildings/yields/farm_dialogs.h"
#include "ui/day/day_fixture.h"
#include "ui/framework/states/disable_view.h"

namespace velkaro {
namespace {

using testing::ElementsAre;

class BuildingDialogsTest : public DayTest {
 protected:
  // The latest of the toasts and tips, which share a template.
  static std::string Toast() {
    // Later matches overwrite earlier ones, so of two active toasts the one further along the
    // child list wins. With none active the result is an empty string.
    std::string latest;
    for (const Ref<Object>& tip : Ui().Self().Children()) {
      if (tip->Name() == "UiTip" && tip->IsActive()) latest = tip->Get<Label>("Text").Text();
    }
    return latest;
  }
  // The lookup is dereferenced unchecked, so the building has to stand in the camp before this is
  // called.
  static BuildInst& Build(BuildId kind) { return *Camp().FindBuild(kind); }
  // Asks the handler of that kind directly, so no sheet has to be opened from the day panel first.
  static void ClickProject(BuildId kind) {
    BuildHandlerFactory::CreateHandler(kind)->OnClickExtFunBtn(Build(kind));
  }
  static std::string BuildName(BuildId kind) { return Translate(TextId(Tables().TbBuild[kind.Key()].Name)); }
};

// --- Administrators ---

class AdministratorsTest : public BuildingDialogsTest {
 protected:
  static constexpr const char* kList = "BuildGlyModal/Content/SurvivorList/Viewport/Content";

  // Gives five survivors a known claim to the post: 0 is one point short of its cost, 1 has
  // exactly the cost, 2 and 3 tie at 80, and 4 has the most energy but is already taken by the
  // farm.
  AdministratorsTest() {
    while (Camp().Survivors().size() < 5) Recruit(kSoldierRole);
    // Exactly the unlock level, the lowest at which a building offers the post.
    Erect(kDormitory, Global(kAdministratorUnlockLevel));
    Erect(kFarm, Global(kAdministratorUnlockLevel))->glyId = Survivor(4).Id();
    const int cost = Global(kAdministratorEnergyCost);
    // The first pair is spelled out so that the element type can be deduced; the bare braces after
    // it then convert to that type.
    for (const auto& [index, energy] : {std::pair(0, cost - 1), {1, cost}, {2, 80}, {3, 80}, {4, 90}}) {
      Survivor(index).SetEnergy(energy);
    }
  }
  // Shows the dialog for the dormitory directly, not through the slot on a sheet, which has its
  // own test below.
  void Open() {
    EnterDay();
    Ui().ShowModal<BuildGlyModal>().Set(Camp().SuSheBuild());
  }
  // Rows are named by survivor id, so this works only for someone who is listed now; one already
  // chosen has no row to tap.
  void Choose(const SurvivorInst& survivor) { Tap(fmt::format("{}/{}/AddBtn", kList, survivor.Id())); }
  std::vector<std::string> Candidates() const { return RowNames("BuildGlyModal/Content/SurvivorList"); }
  // "Empty" means nobody is chosen or serving, "Now" shows the one chosen or serving, and "Switch"
  // sets a new choice against the one serving. An empty string means that no pane is shown, as
  // when the dialog is closed.
  std::string Pane() const {
    for (const char* pane : {"Empty", "Now", "Switch"}) {
      if (IsShown(fmt::format("BuildGlyModal/Content/Right/{}", pane))) return pane;
    }
    return "";
  }
};

// Survivor 0 drops out for lack of energy and 4 for running the farm. Of the rest, 2 and 3 tie at
// 80 and stay in camp order, and 1 comes last with the bare cost. Choosing 3 takes them off the
// list, and cancelling puts them back.
TEST_F(AdministratorsTest, CandidatesHaveTheEnergyAndNoPostAndComeMostRestedFirst) {
  Open();
  EXPECT_THAT(Candidates(), ElementsAre(Survivor(2).Id(), Survivor(3).Id(), Survivor(1).Id()));
  EXPECT_EQ(Pane(), "Empty");
  Choose(Survivor(3));
  EXPECT_THAT(Candidates(), ElementsAre(Survivor(2).Id(), Survivor(1).Id()));
  EXPECT_EQ(Pane(), "Now");
  EXPECT_EQ(Text("BuildGlyModal/Content/Right/Now/Survivor/Name"), Survivor(3).NickNameLocalization());
  Tap("BuildGlyModal/Content/Right/Now/CancelBtn");
  EXPECT_EQ(Pane(), "Empty");
  EXPECT_EQ(Candidates().size(), 3u);
}

TEST_F(AdministratorsTest, TheFirstAppointmentOfARunCostsAVideoAndThenASecondTap) {
  Open();
  Choose(Survivor(2));
  const std::string appoint = "BuildGlyModal/Content/Right/Now/OkBtn";
  // The view is off until the video has been paid for, but that does not block the button: the
  // next tap still goes through and brings up the offer.
  EXPECT_FALSE(At(appoint).Get<DisableView>().IsEnable());
  Tap(appoint);
  Tap("DialogAd/Content/OkBtn");
  WatchAd();
  EXPECT_EQ(Toast(), Translate(TextId("2759"), {BuildName(kDormitory)}));
  // Watching only records the building's key as paid for. The post itself stays vacant until the
  // button is tapped again.
  EXPECT_THAT(Camp().AdLookedBuildGlyIds, ElementsAre(kDormitory.Key()));
  EXPECT_TRUE(Build(kDormitory).glyId.empty());
  EXPECT_TRUE(At(appoint).Get<DisableView>().IsEnable());

  Tap(appoint);
  EXPECT_EQ(Build(kDormitory).glyId, Survivor(2).Id());
  EXPECT_EQ(Toast(), Translate(TextId("2232"), {Survivor(2).NickNameLocalization(), BuildName(kDormitory)}));
  EXPECT_EQ(Text("BuildGlyModal/Content/Right/Now/Title"), Translate(TextId("2231")));

  // The post, and the paid video, outlast the night; the post costs energy, beside what the night does.
  const std::string administrator = Survivor(2).Id();
  // Survivors 2 and 3 both start at 80, so 3 serves as the yardstick: what the night does to
  // energy applies to both, and the difference left is the cost of the post. Ids are kept because
  // both are looked up again after the reload.
  const std::string twin = Survivor(3).Id();
  PassNight();
  ReloadRun();
  EXPECT_EQ(Build(kDormitory).Gly()->Id(), administrator);
  EXPECT_EQ(Camp().FindSurvivor(administrator)->Energy(),
            Camp().FindSurvivor(twin)->Energy() - Global(kAdministratorEnergyCost));
  EXPECT_FALSE(Camp().AdLookedBuildGlyIds.empty());
}

// Writing the post before the dialog opens makes it start on "Now", with survivor 1 serving. The
// swap and the dismissal then each take effect on a single tap.
TEST_F(AdministratorsTest, AnAdministratorIsReplacedOrDismissedWithoutAVideo) {
  Build(kDormitory).glyId = Survivor(1).Id();
  Open();
  EXPECT_EQ(Pane(), "Now");
  Choose(Survivor(2));
  EXPECT_EQ(Pane(), "Switch");
  Tap("BuildGlyModal/Content/Right/Switch/OkBtn");
  EXPECT_EQ(Build(kDormitory).glyId, Survivor(2).Id());
  // The text takes the building first, then the one who leaves, then the one who takes over.
  EXPECT_EQ(Toast(), Translate(TextId("2237"), {BuildName(kDormitory), Survivor(1).NickNameLocalization(),
                                                Survivor(2).NickNameLocalization()}));
  // Dismissed, one may be appointed again, so the button is not red.
  EXPECT_NE(Find("BuildGlyModal/Content/Right/Now/DownBtn")->Get<Image>().GetPicture()->Name(),
            "Ui/button-danger");
  Tap("BuildGlyModal/Content/Right/Now/DownBtn");
  EXPECT_TRUE(Build(kDormitory).glyId.empty());
  EXPECT_EQ(Pane(), "Empty");
}

// The help dialog covers the choice while the survivor is removed, so this checks that the dialog
// underneath looks at its choice again once it is back on top. Candidates 3 and 1 remain.
TEST_F(AdministratorsTest, OneWhoLeavesTheCampWhileChosenIsNoLongerChosen) {
  Open();
  Choose(Survivor(2));
  Tap("BuildGlyModal/Content/Help");
  EXPECT_EQ(Text("BuildGlyHelpModal/Content/List/Viewport/Content/1"),
            Translate(TextId("gly_help.level"), {GlobalText(kAdministratorUnlockLevel)}));
  Camp().QuZhuSurvivor(Survivor(2).Shared());
  Tap("BuildGlyHelpModal/Content/Close");
  EXPECT_EQ(Pane(), "Empty");
  EXPECT_EQ(Candidates().size(), 2u);
}

TEST_F(AdministratorsTest, TheSlotOnASheetShowsTheLockTheOfferOrTheAdministrator) {
  EnterDay();
  // The slot is made from its prefab without a sheet around it, so the test hands it the building
  // again after each change of level or administrator.
  Object& sheet = Instantiate("Prefabs/Game/Day/Build/BuildGlyView", Ui().Self());
  auto& slot = sheet.Get<BuildGlyView>();
  BuildInst& dormitory = Build(kDormitory);
  // One level short, a tap gives only a toast that names the level needed, and no dialog opens.
  dormitory.level = Global(kAdministratorUnlockLevel) - 1;
  slot.Set(Camp().SuSheBuild());
  EXPECT_TRUE(sheet.Child("Lock").IsActive() && !sheet.Child("AddBtn").IsActive());
  Tap(sheet);
  EXPECT_EQ(Toast(), Translate(TextId("2209"), {Global(kAdministratorUnlockLevel)}));
  EXPECT_FALSE(Ui().HasModal());

  // This reaches the unlock level exactly, which already counts as unlocked.
  dormitory.level += 1;
  slot.Set(Camp().SuSheBuild());
  EXPECT_TRUE(sheet.Child("AddBtn").IsActive() && !sheet.Child("Lock").IsActive());
  dormitory.glyId = Survivor(2).Id();
  slot.Set(Camp().SuSheBuild());
  EXPECT_EQ(sheet.Get<Label>("Icon/Name").Text(), Survivor(2).NickNameLocalization());
  Tap(sheet);
  EXPECT_TRUE(Ui().HasModal<BuildGlyModal>());
}

// --- Projects and trials ---

class ProjectsTest : public BuildingDialogsTest {
 protected:
  // The scientist's talent feeds the head start and the share added to the bar. Trials also need
  // more than one survivor at home, since a lone one is refused.
  ProjectsTest() {
    Recruit(kScientistRole);
    Recruit(kSoldierRole);
  }
};

TEST_F(ProjectsTest, TheTransmitterIsBoughtWithCoinsAndStartsWithTheScientistsHeadStart) {
  // Level 1 is too low for the project, so the click answers with a toast and no dialog.
  Erect(kRadioStation, 1);
  EnterDay();
  ClickProject(kRadioStation);
  EXPECT_EQ(Toast(), Translate(TextId("1405")));
  EXPECT_FALSE(Ui().HasModal());

  // The station's row holds the opening level in Param3; at exactly that level the confirm dialog
  // appears.
  Build(kRadioStation).level = ParseInt(Tables().TbBuild[kRadioStation.Key()].Param3);
  const int cost = Global(kRadioProjectCost);
  // One coin short, the purchase is refused and the dialog stays open, which is why the same
  // button can be tapped again below.
  Camp().Coins().InitializeCoins(cost - 1);
  ClickProject(kRadioStation);
  Tap("BuildBaohuajiConfirmModal/Content/OkBtn");
  EXPECT_EQ(Toast(), Translate(TextId("1414")));
  EXPECT_FALSE(Build(kRadioStation).extFunData.isBuild);

  Camp().Coins().InitializeCoins(cost);
  Tap("BuildBaohuajiConfirmModal/Content/OkBtn");
  // The talent comes in points on the same scale of 100 as processVal, so it is compared without
  // conversion.
  const int headStart = Camp().OccupationTalent(kScientistRole).Param0LevelValueMultiple100();
  EXPECT_EQ(Camp().Coins().GetCurrentCoins(), 0);
  EXPECT_TRUE(Build(kRadioStation).extFunData.isBuild);
  EXPECT_EQ(Build(kRadioStation).extFunData.processVal, headStart);
  EXPECT_TRUE(Camp().HasLogInst(LogTypeEnum::BaoHuajiStartBuild));
  // The label shows the progress with the talent added, not the bare processVal.
  EXPECT_EQ(
      Text("BuildBaohuajiProcessModal/Content/Process/Box/Ext/Text"),
      Translate(TextId("1408"), {fmt::format("{}%", Build(kRadioStation).extFunData.ProcessWithTalent())}));
  EXPECT_TRUE(IsShown("BuildBaohuajiProcessModal/Content/OccTrigger"));

  // It comes on every night, and is kept with the run.
  PassNight();
  ReloadRun();
  // The daily progress is a fraction and is turned into points: a head start of 20 and a daily
  // 0.15 would give 35 after one night. The cap matters when the sum passes 100.
  EXPECT_EQ(Build(kRadioStation).extFunData.processVal,
            std::min(100, headStart + RoundToInt(Global(kRadioDailyProgress) * 100)));
}

TEST_F(ProjectsTest, TheAntibodyIsPricedInItsOwnWordsAndItsBarAddsTheScientistsShare) {
  // The infirmary's opening level is in Param2 of its row, where the radio station's is in Param3.
  Erect(kInfirmary, ParseInt(Tables().TbBuild[kInfirmary.Key()].Param2));
  EnterDay();
  const int cost = Global(kAntibodyProjectCost);
  Camp().Coins().InitializeCoins(cost);
  ClickProject(kInfirmary);
  EXPECT_EQ(Text("BuildKangTiConfirmModal/Content/CostBg/Cost"), Translate(TextId("1526"), {cost}));
  Tap("BuildKangTiConfirmModal/Content/OkBtn");

  const ExtFunData& research = Build(kInfirmary).extFunData;
  EXPECT_EQ(research.processVal, Camp().OccupationTalent(kScientistRole).Param0LevelValueMultiple100());
  // The full bar is 950 wide, so 40 percent would be 380. The cast has to come before the
  // division, or whole-number division would turn any value below 100 into 0. The Ext marker sits
  // at the end of the bar, hence the same number for its position.
  const float width = static_cast<float>(research.ProcessWithTalent()) / 100 * 950;
  EXPECT_FLOAT_EQ(At("BuildKangTiProcessModal/Content/Process/Box/Val").Get<Widget>().Size().x, width);
  EXPECT_FLOAT_EQ(At("BuildKangTiProcessModal/Content/Process/Box/Ext").AnchoredPosition().x, width);
  EXPECT_TRUE(IsShown("BuildKangTiProcessModal/Content/ShiYanBtn"));
  EXPECT_FALSE(IsShown("BuildKangTiProcessModal/Content/ShiYaningBtn"));
  EXPECT_EQ(Toast(), Translate(TextId("1559")));
}

class TrialsTest : public ProjectsTest {
 protected:
  TrialsTest() {
    Erect(kInfirmary, ParseInt(Tables().TbBuild[kInfirmary.Key()].Param2));
    // With the project already begun, a click leads to the progress dialog and not to the price.
    // Assigning the whole struct also puts every field not named here back to its default.
    Camp().YiLiaoShiBuild()->extFunData = {.isBuild = true, .processVal = 40};
  }
  // Needs the research to be without a running trial, as ShiYanBtn is hidden during one. It leaves
  // the progress dialog open, and callers either tap on in it or close it.
  void StartTrial(const SurvivorInst& volunteer) {
    ClickProject(kInfirmary);
    Tap("BuildKangTiProcessModal/Content/ShiYanBtn");
    Tap(fmt::format("BuildRenTiShiYanModal/Content/SurvivorList/Viewport/Content/{}/Toggle", volunteer.Id()));
    Tap("BuildRenTiShiYanModal/Content/StartBtn");
  }
  // Looks the building up on each call, so it can still be used after ReloadRun.
  static ExtFunData& Research() { return Build(kInfirmary).extFunData; }
};

TEST_F(TrialsTest, AVolunteerPickedByTapsGoesAwayAndTheProgressDialogFollows) {
  EnterDay();
  // The dialog is expected to list people in this same order, so its first row is checked against
  // the front and the volunteer is taken from the back.
  const SurvivorList atHome = Camp().InHouseSurvivorsDefSort();
  ClickProject(kInfirmary);
  Tap("BuildKangTiProcessModal/Content/ShiYanBtn");
  EXPECT_EQ(RowNames("BuildRenTiShiYanModal/Content/SurvivorList").front(), atHome.front()->Id());
  // Nobody is picked yet, so the trial cannot be started; closing the dialog here leaves ShiYanBtn
  // in place for the second visit.
  EXPECT_FALSE(At("BuildRenTiShiYanModal/Content/StartBtn").Get<Button>().IsInteractable());
  EXPECT_EQ(Research().successRate, Global(kHumanTrialChance));
  Tap("BuildRenTiShiYanModal/Content/Close");

  const SurvivorInst& volunteer = *atHome.back();
  Tap("BuildKangTiProcessModal/Content/ShiYanBtn");
  Tap(fmt::format("BuildRenTiShiYanModal/Content/SurvivorList/Viewport/Content/{}/Toggle", volunteer.Id()));
  EXPECT_EQ(Text("BuildRenTiShiYanModal/Content/User/Name"), volunteer.NickNameLocalization());
  Tap("BuildRenTiShiYanModal/Content/StartBtn");
  EXPECT_EQ(volunteer.WorkState, SurvivorWorkStateEnum::RENTI_SHIYAN);
  EXPECT_TRUE(Research().isStartRemainDay);
  EXPECT_EQ(Research().remainDay, Global(kHumanTrialDays));
  EXPECT_TRUE(Camp().HasLogInst(LogTypeEnum::FirstShiYan));
  EXPECT_FALSE(IsShown("BuildKangTiProcessModal/Content/ShiYanBtn"));
  Tap("BuildKangTiProcessModal/Content/ShiYaningBtn");
  EXPECT_EQ(Text("BuildRenTiShiYanTipModal/Content/List/1/ValueBg/Value"), volunteer.NickNameLocalization());
}

TEST_F(TrialsTest, AVideoMakesTheTrialSafe) {
  EnterDay();
  ClickProject(kInfirmary);
  Tap("BuildKangTiProcessModal/Content/ShiYanBtn");
  Tap("BuildRenTiShiYanModal/Content/DescBg/SafeBtn");
  Tap("Dialog/Content/OkAdBtn");
  WatchAd();
  EXPECT_EQ(Research().successRate, 1);
  // The label shows the risk of death, the complement of the success rate: a rate of 1 reads as
  // 0%.
  EXPECT_EQ(Text("BuildRenTiShiYanModal/Content/DescBg/DeadValue"), Translate(TextId("1853"), {"0%"}));
  EXPECT_TRUE(IsShown("BuildRenTiShiYanModal/Content/DescBg/Safe"));
  EXPECT_FALSE(IsShown("BuildRenTiShiYanModal/Content/DescBg/SafeBtn"));
}

TEST_F(TrialsTest, TheOnlySurvivorAtHomeCannotVolunteer) {
  // Starts at 1, so survivor 0 alone stays at home.
  for (size_t index = 1; index < Camp().Survivors().size(); ++index) {
    Survivor(index).WorkState = SurvivorWorkStateEnum::REST;
  }
  EnterDay();
  ClickProject(kInfirmary);
  Tap("BuildKangTiProcessModal/Content/ShiYanBtn");
  const std::string toggle =
      fmt::format("BuildRenTiShiYanModal/Content/SurvivorList/Viewport/Content/{}/Toggle", Survivor(0).Id());
  Tap(toggle);
  // The tap is turned down: the toggle is off again, and a note gives the reason.
  EXPECT_FALSE(At(toggle).Get<Toggle>().IsOn());
  EXPECT_EQ(Text("InfoTip/Content/Text"), Translate(TextId("1560")));
}

TEST_F(TrialsTest, ATrialEndsAtNightWithItsReportAndTheVolunteerHome) {
  EnterDay();
  // Set before the trial dialog opens and kept through it, as the 0% in the report shows.
  Research().successRate = 1;
  const SurvivorPtr volunteer = Camp().InHouseSurvivorsDefSort().back();
  StartTrial(*volunteer);
  Tap("BuildKangTiProcessModal/Content/ShiYaningBtn");
  EXPECT_EQ(Text("BuildRenTiShiYanTipModal/Content/List/3/ValueBg/Value"), Translate(TextId("1521"), {"0%"}));
  // One night for each day of the trial brings it to its end.
  for (int night = 0; night < Global(kHumanTrialDays); ++night) PassNight();
  ReloadRun();
  const SurvivorPtr back = Camp().FindSurvivor(volunteer->Id());
  EXPECT_EQ(back->WorkState, SurvivorWorkStateEnum::IN_HOUSE);
  EXPECT_FALSE(Research().isStartRemainDay);
  // A lower bound only, since the nights may add the usual daily research to what the trial
  // brings.
  EXPECT_GE(Research().processVal, 40 + RoundToInt(Global(kHumanTrialProgress) * 100));
}

TEST_F(TrialsTest, ATrialWhoseVolunteerIsGoneEndsAtNightAndTheResearchGoesOn) {
  // The flag is set without sending anyone, which stands for a volunteer who has left. The first
  // night clears the trial although two days remain, and adds just the daily progress: a share of
  // 0.05 would take 40 to 45.
  Research().isStartRemainDay = true;
  Research().remainDay = 2;
  EnterCamp();
  PassNight();
  EXPECT_FALSE(Research().isStartRemainDay);
  EXPECT_EQ(Research().remainDay, 0);
  EXPECT_EQ(Research().processVal, 40 + RoundToInt(Global(kAntibodyDailyProgress) * 100));
}

TEST_F(TrialsTest, ATrialThatEndsByDayShowsItsResultUnlessTheVolunteerIsGone) {
  EnterDay();
  const SurvivorPtr volunteer = Camp().InHouseSurvivorsDefSort().back();
  StartTrial(*volunteer);
  Ui().CloseModal();
  // Ends the trial by hand as a failure, without passing a night, so that the handler finds it due
  // during the day.
  Research().remainDay = 0;
  Research().isSuccess = false;
  const float infection = volunteer->ganRanDu;
  BuildHandlerFactory::CreateHandler(kInfirmary)->OnOpenExtFunRemainDayFinishModal(Build(kInfirmary));
  EXPECT_EQ(Text("TipDialog2/Content/Title"), Translate(TextId("1554")));
  // A failed trial still brings the volunteer home, but more infected than before.
  EXPECT_FLOAT_EQ(volunteer->ganRanDu, infection + Global(kHumanTrialInfection));
  EXPECT_EQ(volunteer->WorkState, SurvivorWorkStateEnum::IN_HOUSE);
  Tap("TipDialog2/Content/OkBtn");

  StartTrial(*volunteer);
  Ui().CloseModal();
  Research().remainDay = 0;
  // The volunteer leaves before the result is shown. The handler must then clear the trial without
  // opening anything; closing the progress dialog above is what lets the last check prove it.
  Camp().QuZhuSurvivor(volunteer);
  BuildHandlerFactory::CreateHandler(kInfirmary)->OnOpenExtFunRemainDayFinishModal(Build(kInfirmary));
  EXPECT_FALSE(Research().isStartRemainDay);
  EXPECT_FALSE(Ui().HasModal());
}

// --- The farm and the dormitory ---

TEST_F(BuildingDialogsTest, TheFarmIsSownWithFoodAndGivesTheYieldFixedThen) {
  Erect(kFarm, 2);
  EnterDay();
  BuildInst& farm = Build(kFarm);
  // Of the farm's level parameters, 1 is the food sown, 2 and 3 bound the yield, and 4 is the
  // number of days it takes.
  const int seed = farm.paramLevelValueInt(1);
  // Empties the store first, so that it then holds exactly one food too few.
  Camp().Warehouse().ReduceItem(ItemIdVal::Food, Camp().Warehouse().FoodNum());
  Camp().Warehouse().AddItem(InventoryItem::GetNewSuppliesItem(kFoodSupply.Key()), seed - 1);
  Ui().ShowModal<BuildFarmerConfirmModal>();
  // The upper bound is exclusive, so the text shows one less: bounds of 10 and 15 would read
  // "gives 10 to 14 food".
  EXPECT_THAT(Text("BuildFarmerConfirmModal/Content/Text"),
              testing::HasSubstr(fmt::format("gives {} to {} food", farm.paramLevelValueInt(2),
                                             farm.paramLevelValueInt(3) - 1)));
  Tap("BuildFarmerConfirmModal/Content/OkBtn");
  EXPECT_EQ(Toast(), Translate(TextId("2198")));
  EXPECT_FALSE(farm.extFunData.isBuild);

  // The store now holds exactly the seed, which is enough and is used up entirely.
  Camp().Warehouse().AddItem(InventoryItem::GetNewSuppliesItem(kFoodSupply.Key()), 1);
  Tap("BuildFarmerConfirmModal/Content/OkBtn");
  EXPECT_FALSE(Ui().HasModal());
  EXPECT_EQ(Camp().Warehouse().FoodNum(), 0);
  EXPECT_TRUE(farm.extFunData.isBuild);
  EXPECT_EQ(farm.extFunData.processVal, 2);
  EXPECT_EQ(farm.extFunData.remainDay, farm.paramLevelValueInt(4));
  EXPECT_GE(farm.num, farm.paramLevelValueInt(2));
  EXPECT_LT(farm.num, farm.paramLevelValueInt(3));

  const int yield = farm.num;
  // A higher level after sowing must not change the crop, since the yield was settled in num when
  // it was sown.
  farm.level = 5;
  Ui().ShowModal<BuildFarmerFinishModal>();
  EXPECT_EQ(Text("BuildFarmerFinishModal/Content/Text"), Translate(TextId("farm.harvest_text"), {yield}));
  Tap("BuildFarmerFinishModal/Content/OkBtn");
  EXPECT_EQ(Camp().Warehouse().FoodNum(), yield);
  EXPECT_FALSE(farm.extFunData.isBuild);
  EXPECT_EQ(Stats().farmerCounter, 1);
}

TEST_F(BuildingDialogsTest, TheDormitoryDialogAddsOnlyWhatAStandingDormitoryGives) {
  EnterDay();
  // Closes the dialog at the end, so each case has to show it anew.
  const auto expectShown = [&](int level, int recovery) {
    EXPECT_EQ(Text("BuildSuSheTipModal/Content/Title"),
              Translate(TextId("dormitory.title"), {BuildName(kDormitory), level}));
    EXPECT_EQ(Text("BuildSuSheTipModal/Content/Text"), Translate(TextId("dormitory.text"), {recovery}));
    Tap("BuildSuSheTipModal/Content/OkBtn");
  };
  // The first case comes through the end of the day, before a dormitory is erected: level 0 and
  // the base recovery alone.
  Tap("DayPanel/EndButton");
  Tap("FightConfirmModal/Content/RestRecovery");
  const int base = Global(kRestEnergyGain);
  expectShown(0, base);

  BuildInst& dormitory = *Erect(kDormitory, 3);
  // With a day of building left it still counts as level 0.
  dormitory.buildRemainDay = 1;
  Ui().ShowModal<BuildSuSheTipModal>();
  expectShown(0, base);
  dormitory.buildRemainDay = 0;
  // Under repair it shows its level but adds nothing; only the normal state below brings the extra
  // energy.
  dormitory.status = BuildStatus::Repairing;
  Ui().ShowModal<BuildSuSheTipModal>();
  expectShown(3, base);
  dormitory.status = BuildStatus::Normal;
  Ui().ShowModal<BuildSuSheTipModal>();
  expectShown(3, base + dormitory.suSheAddEnergy());
}

}  // namespace
}  // namespace velkaro
