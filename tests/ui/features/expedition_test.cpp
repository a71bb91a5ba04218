#include "../day/day_fixture.h"
#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "app/random_streams.h"
#include "app/translation.h"
#include "camp/game_manager.h"
#include "camp/lifetime/stat_data.h"
#include "camp/outings/tan_suo_inst.h"
#include "camp/save_checks.h"
#include "camp/state/prop_use_inst.h"
#include "camp/traits/talent.h"
#include "config/global_keys.h"
#include "engine/app/screen.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "ui/features/expedition/tan_suo_modal.h"
#include "ui/framework/states/disable_view.h"

namespace velkaro {
namespace {

using Work = SurvivorWorkStateEnum;

const std::string kMap = "TanSuoModal/Content/Bg2/";
const std::string kPlan = "TanSuoPlanModal/Content/";
const std::string kHome = kPlan + "List/Viewport/Content/";
const std::string kTeam = kPlan + "ChooseList/Viewport/Content/";
const std::string kBack = "TanSuoFinishModal/Content/";

class ExpeditionTest : public DayTest {
 protected:
  // The survivors are at full energy, with weapons.
  void Gather(int count) {
    while (static_cast<int>(Camp().Survivors().size()) < count) Recruit(kDoctorRole);
    // Nobody's talent lowers the risk.
    for (const SurvivorPtr& survivor : Camp().Survivors()) survivor->SetRoleId(kDoctorRole);
    EnterDay();
    PersistentData::SetBool(kExpeditionTipKey, true);
  }
  void Plan(int place) {
    Tap("DayPanel/Right/TanSuoBtn");
    Tap(kMap + "Place" + std::to_string(place));
  }
  void Add(size_t survivor) { Tap(kHome + Survivor(survivor).Id() + "/Add"); }
  std::vector<std::string> Team() const { return RowNames(kPlan + "ChooseList"); }
  PropUsePtr Trip() const { return Camp().FindPropUse(kExpeditionUse); }
  // The cell of the trip in the day screen's list of things under way.
  void TapTrip() {
    const auto& uses = Camp().PropUseInsts();
    const auto index = std::ranges::find(uses, Trip()) - uses.begin();
    Tap(fmt::format("DayPanel/PropList/Viewport/Content/#{}", index));
  }
};

// The day has the map rasterised ahead, at the size the dialog shows it, so the frame that opens the map
// rasterises no picture as large as the map.
TEST_F(ExpeditionTest, TheMapOpensOnAPictureRasterisedAheadByDay) {
  Gather(1);
  const Graphics& graphics = Service<Graphics>();
  (void)Camera::Screenshot();
  WaitForPicturesAhead();
  const int64_t before = graphics.RasterisedPixels();
  Tap("DayPanel/Right/TanSuoBtn");
  WaitUntil([&] { return IsShown("TanSuoModal"); }, 60, "the map");
  (void)Camera::Screenshot();
  const float scale = Screen().CanvasScale();
  const auto map = static_cast<int64_t>(1520 * scale * 817 * scale);
  EXPECT_LT(graphics.RasterisedPixels() - before, map / 2);
}

TEST_F(ExpeditionTest, ATeamSetsOutMadeSafeByAVideoAndComesBackAfterASaveWithItsFinds) {
  Gather(4);
  Plan(1);
  EXPECT_EQ(Text(kPlan + "Info2/DeadProb/Value"), "No team yet");
  EXPECT_EQ(Text(kPlan + "Place/Value"), "Unexplored");
  Add(0);
  Add(1);
  EXPECT_THAT(Team(), testing::ElementsAre(Survivor(0).Id(), Survivor(1).Id()));
  EXPECT_EQ(Camp().TanSuo().TanSuoPrepareSurvivorIds, Team());
  EXPECT_EQ(Text(kPlan + "Info1/CostDay/Value"), "1 day");
  EXPECT_EQ(Text(kPlan + "Info2/CostEnergy/Value"), "12 each");
  EXPECT_EQ(Text(kPlan + "Info2/DeadProb/Value"), "6%");

  Tap(kPlan + "AdBtn");
  Tap("Dialog/Content/OkAdBtn");
  WatchAd();
  EXPECT_TRUE(Camp().TanSuo().IsDeadRateAdFinish);
  EXPECT_TRUE(IsShown(kPlan + "AdFinishBtn"));
  EXPECT_EQ(Text(kPlan + "Info2/DeadProb/Value"), "0%");

  Camp().TanSuo().DeadSurvivorIds = {"someone who died long ago"};
  const int64_t trips = Stats().tanSuoCounter;
  Tap(kPlan + "OkBtn");
  EXPECT_FALSE(Ui().HasModal());
  EXPECT_EQ(Stats().tanSuoCounter, trips + 1);
  ASSERT_TRUE(Trip());
  EXPECT_TRUE(Trip()->ParamVal.failSurvivorIds.empty());
  EXPECT_FALSE(Camp().TanSuo().IsDeadRateAdFinish);
  EXPECT_TRUE(Camp().TanSuo().DeadSurvivorIds.empty());
  EXPECT_TRUE(Camp().TanSuo().TanSuoPrepareSurvivorIds.empty());
  EXPECT_EQ(Survivor(0).WorkState, Work::GO_OUT);
  EXPECT_EQ(Survivor(1).Energy(), SurvivorInst::kFullEnergy - 12);
  EXPECT_TRUE(IsShown("DayPanel/TanSuoTip"));
  // One draw for each member and day, at most.
  EXPECT_LE(Trip()->ParamVal.rewards.size(), 2);

  TapTrip();
  EXPECT_EQ(Text("TanSuoWorkModal/Content/Info/RemainDay/Value"), "1 day");
  EXPECT_EQ(Text("TanSuoWorkModal/Content/Info/Reward/Value"), Translate(TextId{"1577"}));
  Tap("TanSuoWorkModal/Content/Close");
  // A place known from an earlier trip names its finds, each kind once though its row weights food twice.
  Camp().TanSuo().Place(1)->IsVisit = true;
  TapTrip();
  EXPECT_EQ(Text("TanSuoWorkModal/Content/Info/Reward/Value"),
            Translate(TextId{"1646"}) + Translate(TextId{"widgets.list_comma"}) + Translate(TextId{"1649"}));
  // A member's portrait shows their sheet, but nothing can be done to them while they are away.
  Tap("TanSuoWorkModal/Content/List/" + Survivor(0).Id() + "/Click");
  ASSERT_TRUE(IsShown("SurvivorDetModal"));
  EXPECT_FALSE(At("SurvivorDetModal/Content/quZhu").Get<Button>().IsInteractable());
  Key("escape");
  Tap("TanSuoWorkModal/Content/Close");

  BeginNight();
  BeginMorning();
  EnterDay();  // saved and loaded
  ASSERT_TRUE(Trip() && Trip()->IsOver());
  // What they found is drawn at random: these stand in for it.
  Trip()->ParamVal.rewards = {RewardItem(RewardType::JinBi, 30), RewardItem(InventoryItem::GenFoodItem(), 4),
                              RewardItem(RewardType::Exp, 5)};
  Trip()->ParamVal.rewardExp = 7;
  // The same survivor with the experience of the trip and of the nights away.
  SurvivorInst expected = Survivor(0);
  expected.GainExperience(7 + 5, false);
  const int food = Camp().Warehouse().FoodNum();
  const int coins = Camp().Coins().GetCurrentCoins();
  TapTrip();
  EXPECT_EQ(Text(kBack + "SurvivorNum"), "2 unhurt");
  EXPECT_EQ(Text(kBack + "GetTip"), "4 finds");
  EXPECT_EQ(RowNames(kBack + "SurvivorList").size(), 2);
  WaitUntil([&] { return IsShown(kBack + "OkBtn"); });
  Tap(kBack + "OkBtn");
  EXPECT_FALSE(Trip());
  EXPECT_FALSE(Ui().HasModal());
  EXPECT_EQ(Camp().Coins().GetCurrentCoins(), coins + 30);
  EXPECT_EQ(Camp().Warehouse().FoodNum(), food + 4);
  EXPECT_EQ(std::pair(Survivor(0).Level(), Survivor(0).Experience()),
            std::pair(expected.Level(), expected.Experience()));
  EXPECT_EQ(Survivor(0).WorkState, Work::IN_HOUSE);
}

TEST_F(ExpeditionTest, ASafeTripDrawsNoFailureAndAMissLimitReachedGivesAFindWithoutADraw) {
  Gather(3);
  Camp().TanSuo().IsDeadRateAdFinish = true;
  Camp().TanSuo().E = Global(kExpeditionMissLimit);
  const RandomStream deadDraws = Streams().TanSuoDead();
  RandomStream findDraws = Streams().TanSuoReward();
  Plan(1);
  Add(0);
  Tap(kPlan + "OkBtn");
  // Nothing was drawn for the one slot of one member and one day.
  EXPECT_EQ(Streams().TanSuoDead().NextBits(), RandomStream(deadDraws).NextBits());
  EXPECT_EQ(Streams().TanSuoReward().NextBits(), findDraws.NextBits());
  EXPECT_EQ(Camp().TanSuo().E, 0);
  ASSERT_TRUE(Trip());
  EXPECT_EQ(Trip()->ParamVal.rewards.size(), 1);
  EXPECT_EQ(Trip()->ParamVal.deadRate, 0);
}

// With no misses allowed every slot finds something without a draw, and with a sure part chance each find
// beyond the near ring is the radio part: one a member and day. The near ring draws nothing for it at all.
TEST_F(ExpeditionTest, OnlyPlacesBeyondTheNearRingTurnUpRadioParts) {
  Gather(4);
  SetGlobal(kExpeditionMissLimit, "0");
  SetGlobal(kExpeditionPartChance, "1");
  Camp().TanSuo().Place(1)->IsVisit = true;
  const RandomStream findDraws = Streams().TanSuoReward();
  Plan(1);
  Add(0);
  Tap(kPlan + "OkBtn");
  ASSERT_TRUE(Trip());
  EXPECT_EQ(Trip()->ParamVal.rewards.size(), 1);
  EXPECT_EQ(Streams().TanSuoReward().NextBits(), RandomStream(findDraws).NextBits());
  Camp().RemovePropUse(*Trip());

  Plan(5);
  Add(1);
  Add(2);
  Tap(kPlan + "OkBtn");
  const PropUsePtr far = Trip();
  ASSERT_TRUE(far);
  const int slots = 2 * Global(kMidExpeditionDays);
  ASSERT_EQ(far->ParamVal.rewards.size(), slots);
  for (const RewardItem& find : far->ParamVal.rewards) {
    ASSERT_EQ(find.rewardType, RewardType::Inventory);
    EXPECT_TRUE(find.inventoryItem->Is(ItemType::Prop, kSignalBooster.Key()));
    EXPECT_EQ(find.num, 1);
  }
}

// A rested member alone carries the base risk. A ranger at home cuts it by their share, to whole percents
// (30% less 12% is 26.4%, shown and used as 26%), and the button beside the team shows it with and without.
TEST_F(ExpeditionTest, ARangerInTheCampCutsTheRisk) {
  Gather(3);
  SetGlobal(kNearExpeditionRisk, "0.3");
  Plan(1);
  Add(0);
  EXPECT_FALSE(IsShown(kPlan + "OccTrigger"));
  EXPECT_EQ(Text(kPlan + "Info2/DeadProb/Value"), "30%");
  Tap("TanSuoPlanModal/Content/Close");

  Survivor(2).SetRoleId(kRangerRole);
  ASSERT_EQ(Camp().OccupationTalent(kRangerRole).Param0LevelValue(), 0.12f);
  Tap(kMap + "Place1");
  EXPECT_FALSE(IsShown(kPlan + "OccTrigger"));
  Add(0);
  EXPECT_EQ(Text(kPlan + "Info2/DeadProb/Value"), "26%");
  Tap(kPlan + "OccTrigger");
  EXPECT_EQ(Text("TalnetTriggerModal/Content/InitNum"), "30%");
  EXPECT_EQ(Text("TalnetTriggerModal/Content/Num"), "26%");
  Key("escape");
  Tap(kPlan + "OkBtn");
  ASSERT_TRUE(Trip());
  EXPECT_FLOAT_EQ(Trip()->ParamVal.deadRate, 0.26f);
}

TEST_F(ExpeditionTest, AfterTheFirstFailureOnlyTheWearyDrawAndEnergyCountsAsBeforeTheTrip) {
  Gather(5);
  // Every draw fails.
  SetGlobal(kNearExpeditionRisk, "5");
  SetGlobal(kExpeditionRiskCap, "1");
  SetGlobal(kExpeditionSafeEnergy, "50");
  Survivor(2).SetEnergy(40);
  // The trip's cost takes them below the mark, but they set out above it.
  Survivor(3).SetEnergy(55);
  RandomStream deadDraws = Streams().TanSuoDead();
  Plan(1);
  for (const size_t member : {1, 0, 2, 3}) Add(member);
  Tap(kPlan + "OkBtn");
  ASSERT_TRUE(Trip());
  EXPECT_THAT(Trip()->ParamVal.failSurvivorIds, testing::ElementsAre(Survivor(1).Id(), Survivor(2).Id()));
  EXPECT_EQ(Survivor(3).Energy(), 55 - Global(kExpeditionEnergyPerDay));
  // Two draws were made: the first member's and the weary one's.
  deadDraws.NextBits();
  deadDraws.NextBits();
  EXPECT_EQ(Streams().TanSuoDead().NextBits(), deadDraws.NextBits());
}

TEST_F(ExpeditionTest, TheMapOpensItsHelpOnceAndOpensEachRingFromTheOneInFront) {
  Gather(2);
  PersistentData::SetBool(kExpeditionTipKey, false);
  Tap("DayPanel/Right/TanSuoBtn");
  EXPECT_TRUE(IsShown("TanSuoTipModal"));
  EXPECT_EQ(RowNames("TanSuoTipModal/Content/List").size(), 6);
  Tap("TanSuoTipModal/Content/OkBtn");
  EXPECT_FALSE(IsShown(kMap + "Place1/Lock") || IsShown(kMap + "Place1/Open") || IsShown(kMap + "Line1"));
  EXPECT_TRUE(IsShown(kMap + "Place5/Lock") && IsShown(kMap + "Place9/Lock"));
  EXPECT_TRUE(IsShown(kMap + "TitleTip"));
  Tap(kMap + "Place5");
  EXPECT_EQ(Text("InfoTip"), "Come back from the place in front of it first");
  EXPECT_FALSE(Find("TanSuoPlanModal"));
  Key("escape");

  Camp().TanSuo().Place(1)->IsVisit = true;
  Tap("DayPanel/Right/TanSuoBtn");
  EXPECT_FALSE(Find("TanSuoTipModal"));
  EXPECT_TRUE(IsShown(kMap + "Place1/Open") && IsShown(kMap + "Line1") && !IsShown(kMap + "Place5/Lock"));
  EXPECT_TRUE(IsShown(kMap + "Place9/Lock") && !IsShown(kMap + "Line5"));
  Tap(kMap + "Place5");
  EXPECT_EQ(Text(kPlan + "Place/Value"), "Unexplored");
  EXPECT_EQ(Text(kPlan + "Info1/Distance/Value"), "Middle");
  EXPECT_EQ(Text(kPlan + "Info2/BaoHuaJi/Value"), "Possible");
  Tap("TanSuoPlanModal/Content/Close");
  Tap(kMap + "Place1");
  EXPECT_EQ(Text(kPlan + "Place/Value"), Translate(TextId{Camp().TanSuo().Place(1)->Data().Name}));
  EXPECT_TRUE(IsShown(kPlan + "Reward/1") && !IsShown(kPlan + "Reward/1No"));
}

TEST_F(ExpeditionTest, AChoiceIsRefusedForEachRuleInTurn) {
  Gather(6);
  Survivor(4).SetWeapon(nullptr);
  Survivor(5).SetEnergy(11);
  Plan(1);
  Add(4);
  EXPECT_EQ(Text("UiTip"), "They have no weapon to take");
  Add(5);
  EXPECT_EQ(Text("UiTip"), "Too tired for such a long trip");
  for (size_t i = 0; i < 4; ++i) Add(i);
  Survivor(5).SetEnergy(100);
  Add(5);
  EXPECT_EQ(Text("UiTip"), "A team has at most 4 members");
  EXPECT_EQ(Team().size(), 4);

  // Tapping a member's cell takes them off the team again.
  Tap(kTeam + Survivor(3).Id());
  EXPECT_EQ(Team().size(), 3);
  EXPECT_EQ(Camp().TanSuo().TanSuoPrepareSurvivorIds.size(), 3);
  Tap("TanSuoPlanModal/Content/Close");
  EXPECT_TRUE(Camp().TanSuo().TanSuoPrepareSurvivorIds.empty());
}

TEST_F(ExpeditionTest, SomebodyAlwaysStaysAtHome) {
  Gather(2);
  Plan(1);
  Add(0);
  Add(1);
  EXPECT_EQ(Text("UiTip"), "Somebody has to stay at home");
  EXPECT_EQ(Team().size(), 1);
}

TEST_F(ExpeditionTest, AMemberSentElsewhereMeanwhileLeavesTheTeam) {
  Gather(3);
  Plan(1);
  Add(0);
  Add(1);
  // As if the survivor sheet, opened from the team, had sent them to treatment.
  Ui().ShowModal<TanSuoTipModal>();
  Survivor(1).WorkState = Work::ZhiLiao;
  Tap("TanSuoTipModal/Content/OkBtn");
  EXPECT_THAT(Team(), testing::ElementsAre(Survivor(0).Id()));
  EXPECT_THAT(Camp().TanSuo().TanSuoPrepareSurvivorIds, testing::ElementsAre(Survivor(0).Id()));
  Tap(kPlan + "OkBtn");
  EXPECT_EQ(Survivor(1).WorkState, Work::ZhiLiao);
  EXPECT_THAT(Trip()->ParamVal.survivorIds, testing::ElementsAre(Survivor(0).Id()));
}

TEST_F(ExpeditionTest, ASecondTeamBesideARunningOneCostsAVideo) {
  Gather(4);
  SendExpedition({Camp().Survivors().back()}, 2, 1);
  Plan(1);
  Add(0);
  EXPECT_FALSE(At(kPlan + "OkBtn").Get<DisableView>().IsEnable());
  Tap(kPlan + "OkBtn");
  Tap("DialogAd/Content/OkBtn");
  WatchAd();
  EXPECT_EQ(Text("UiTip"), "You may send another team");
  EXPECT_TRUE(Camp().IsAdLookedTanSuo);
  EXPECT_TRUE(At(kPlan + "OkBtn").Get<DisableView>().IsEnable());
  EXPECT_EQ(Camp().PropUseInsts().size(), 1);
  Tap(kPlan + "OkBtn");
  EXPECT_EQ(std::ranges::count(Camp().PropUseInsts(), kExpeditionUse.Key(), &PropUseInst::DataId), 2);
  EXPECT_FALSE(Camp().IsAdLookedTanSuo);
}

// A team home from its trip whose finds wait unopened: its members are at home and may set out again, the
// video says why it is asked for, and the finds and experience still reach the camp and the member who left.
TEST_F(ExpeditionTest, ATeamBackWithItsFindsUnopenedCanSetOutAgainAndKeepsItsFinds) {
  Gather(4);
  const SurvivorPtr member = Camp().Survivors().at(1);
  const PropUsePtr first = SendExpedition({member}, 1, 1);
  first->ParamVal.rewards = {RewardItem(RewardType::JinBi, 30)};
  first->ParamVal.rewardExp = 7;
  Camp().CoolDownDay();
  ASSERT_EQ(first->RemainDay, 0);
  EXPECT_EQ(member->WorkState, Work::IN_HOUSE);
  SurvivorInst expected = *member;
  expected.GainExperience(7, false);
  const int coins = Camp().Coins().GetCurrentCoins();
  Game().NotifyPropUseInstChange();
  Frames();

  Plan(2);
  Tap(kHome + member->Id() + "/Add");
  Tap(kPlan + "OkBtn");
  EXPECT_EQ(
      Text("DialogAd/Content/Text"),
      "A team is still out, or back with its finds unopened. Watch a video to send another one as well.");
  Tap("DialogAd/Content/OkBtn");
  WatchAd();
  Tap(kPlan + "OkBtn");
  EXPECT_EQ(member->WorkState, Work::GO_OUT);

  TapTrip();
  WaitUntil([&] { return IsShown(kBack + "OkBtn"); });
  Tap(kBack + "OkBtn");
  EXPECT_EQ(Camp().Coins().GetCurrentCoins(), coins + 30);
  EXPECT_EQ(std::pair(member->Level(), member->Experience()),
            std::pair(expected.Level(), expected.Experience()));
  EXPECT_EQ(member->WorkState, Work::GO_OUT);
  ASSERT_EQ(Trip(), Camp().PropUseInsts().back());
  EXPECT_THAT(Trip()->ParamVal.survivorIds, testing::ElementsAre(member->Id()));
}

TEST_F(ExpeditionTest, ATeamLostToTheLastManBringsNothing) {
  Gather(3);
  const PropUsePtr trip = SendExpedition({Camp().Survivors().at(1)}, 1, 1);
  trip->RemainDay = 0;
  trip->ParamVal.rewardExp = 20;
  trip->ParamVal.survivors = {Camp().Survivors().at(1)};
  trip->ParamVal.deadSurvivorIds = {Survivor(1).Id()};
  trip->ParamVal.rewards = {RewardItem(RewardType::JinBi, 30)};
  const int coins = Camp().Coins().GetCurrentCoins();
  Game().NotifyPropUseInstChange();
  Frames();
  TapTrip();
  EXPECT_EQ(Text(kBack + "SurvivorDeadNum"), "1 lost");
  EXPECT_EQ(Text(kBack + "GetTip"), "0 finds");
  EXPECT_TRUE(RowNames(kBack + "GetList").empty());
  WaitUntil([&] { return IsShown(kBack + "OkBtn"); });
  Tap(kBack + "OkBtn");
  EXPECT_EQ(Camp().Coins().GetCurrentCoins(), coins);
  EXPECT_FALSE(Trip());
}

// Those who come back hurt have come back: they share the experience and bring the finds home.
TEST_F(ExpeditionTest, ATeamBackOnlyInjuredBringsItsFinds) {
  Gather(3);
  const SurvivorPtr member = Camp().Survivors().at(1);
  const PropUsePtr trip = SendExpedition({member}, 1, 1);
  trip->RemainDay = 0;
  trip->ParamVal.survivors = {member};
  trip->ParamVal.fushangSurvivorIds = {member->Id()};
  trip->ParamVal.rewardExp = 7;
  trip->ParamVal.rewards = {RewardItem(RewardType::JinBi, 30)};
  SurvivorInst expected = *member;
  expected.GainExperience(7, false);
  const int coins = Camp().Coins().GetCurrentCoins();
  Game().NotifyPropUseInstChange();
  Frames();
  TapTrip();
  EXPECT_EQ(Text(kBack + "SurvivorNum"), "0 unhurt");
  EXPECT_EQ(Text(kBack + "SurvivorFuShangNum"), "1 injured");
  EXPECT_EQ(Text(kBack + "GetTip"), "2 finds");
  WaitUntil([&] { return IsShown(kBack + "OkBtn"); });
  // The experience comes first, for the one who came back.
  EXPECT_EQ(Text(kBack + "GetList/Viewport/Content/#0/Content/NumBg/Num"), "7");
  Tap(kBack + "OkBtn");
  EXPECT_EQ(Camp().Coins().GetCurrentCoins(), coins + 30);
  EXPECT_EQ(std::pair(member->Level(), member->Experience()),
            std::pair(expected.Level(), expected.Experience()));
}

// The largest experience that a save keeps, shared by a team, is shown whole rather than overflowing.
TEST_F(ExpeditionTest, ATeamsExperienceIsShownWithoutOverflowing) {
  Gather(4);
  const SurvivorList team = {Camp().Survivors().at(1), Camp().Survivors().at(2), Camp().Survivors().at(3)};
  const PropUsePtr trip = SendExpedition(team, 1, 1);
  trip->RemainDay = 0;
  trip->ParamVal.rewardExp = kLargestStoredAmount;
  trip->ParamVal.survivors = team;
  trip->ParamVal.rewards.clear();
  Game().NotifyPropUseInstChange();
  Frames();
  TapTrip();
  WaitUntil([&] { return IsShown(kBack + "OkBtn"); });
  EXPECT_EQ(Text(kBack + "GetList/Viewport/Content/RewardItem/Content/NumBg/Num"), "2147483647");
}

// The experience has no name under it, and its cell still stands in line with the finds.
TEST_F(ExpeditionTest, TheExperienceStandsInLineWithTheFinds) {
  Gather(3);
  const PropUsePtr trip = SendExpedition({Camp().Survivors().at(1)}, 1, 1);
  trip->RemainDay = 0;
  trip->ParamVal.rewards.clear();
  trip->ParamVal.rewards.emplace_back(InventoryItem::GenFoodItem(), 2);
  Game().NotifyPropUseInstChange();
  Frames();
  TapTrip();
  WaitUntil([&] { return IsShown(kBack + "OkBtn"); });
  const auto icon = [&](int cell) {
    return At(fmt::format("{}GetList/Viewport/Content/#{}/Content/Icon", kBack, cell))
        .Get<Widget>()
        .WorldRect();
  };
  EXPECT_FALSE(IsShown(kBack + "GetList/Viewport/Content/#0/Content/Name"));
  EXPECT_TRUE(IsShown(kBack + "GetList/Viewport/Content/#1/Content/Name"));
  EXPECT_NEAR(icon(0).max.y, icon(1).max.y, 1);
}

TEST_F(ExpeditionTest, ALongListOfFindsScrollsTheNewestIntoSight) {
  Gather(3);
  const PropUsePtr trip = SendExpedition({Camp().Survivors().at(1)}, 1, 1);
  trip->RemainDay = 0;
  trip->ParamVal.rewards.clear();
  for (int i = 0; i < 12; ++i) trip->ParamVal.rewards.emplace_back(InventoryItem::GenFoodItem(), 1 + i);
  Game().NotifyPropUseInstChange();
  Frames();
  TapTrip();
  auto& list = At(kBack + "GetList").Get<ScrollView>();
  EXPECT_EQ(list.NormalizedPosition().x, 0);
  WaitUntil([&] { return IsShown(kBack + "OkBtn"); });
  EXPECT_EQ(list.NormalizedPosition().x, 1);
}

}  // namespace
}  // namespace velkaro
