/*
 * The tests follow the rules from the shop on the title screen into a run: points buy a rule, the
 * lifetime stats keep it, the setup screen switches it for the next run, and the camp then plays
 * by it. They set the stats and table cells directly before a dialog opens, then tap, and compare
 * what the lists show with what the stats and the run setup hold. A list has two columns, boons
 * under "Buff" and handicaps under "Debuff", and an entry is looked up by its shown name.
 */
#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/lifetime/stat_data.h"
#include "camp/setup/card_list_manage.h"
#include "config/tables.h"
#include "driver/prepared_runs.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "entry/setup/fa_zhe_lock_modal.h"
#include "support/game_test.h"
#include "ui/day/exit_modal.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/ui_geometry.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kNestEgg = 3;  // a boon: coins to start with

class RulesTest : public GameTest {
 protected:
  // The flag is set after the boot and before a test can start a run.
  RulesTest() {
    BootToTitle();
    PersistentData::SetBool(kDayGuideDoneKey, true);
  }

  // The entry of a rule in a two-column list, found by its name.
  Object& Entry(const std::string& list, std::string_view name) const {
    for (const Ref<Object>& row : At(list).Children()) {
      for (const char* column : {"Buff", "Debuff"}) {
        Object& entry = row->Child(column);
        // A row has both cells even when one is unused, so an inactive cell is passed over before
        // its text is compared. The name must match in full, with the score part where a list
        // shows one.
        if (entry.IsActiveSelf() && Text(entry) == name) return entry;
      }
    }
    // Throwing names the missing rule at once, and callers can use the reference without a check.
    throw Error("No rule {} in {}", name, list);
  }
  std::string FirstEntry(const std::string& list) const { return Text(At(list + "/#0/Buff")); }
  // The entry must hold a label. This overload would hide those of the base class, which look up a
  // path, so the using line after it brings them back.
  std::string Text(const Object& entry) const { return entry.TryGetInChildren<Label>()->PlainText(); }
  using GameTest::Text;

  // It chooses difficulty 3, the row whose score factor one of the tests sets, and ends on the
  // setup screen.
  void OpenSetup() {
    Tap("EnterPanel/Screen/NewGame");
    Tap("DifficultChooseModal/Content/List/3");
    Tap("DifficultChooseModal/Content/OkBtn");
    Wait(2);
  }
};

constexpr std::string_view kUnlocked = "FaZheLockModal/Content/UnlockList/List/Viewport/Content";
constexpr std::string_view kLocked = "FaZheLockModal/Content/LockList/List/Viewport/Content";
constexpr std::string_view kRuleList = "FaZheListModal/Content/List/Viewport/Content";

TEST_F(RulesTest, PointsUnlockARuleThatTheNextRunCanTake) {
  // The price is set here so that the test does not hang on the game's own table. Row "3" is the
  // rule of kNestEgg.
  TablesUtil::SetCell("TbFaZhe", "3", "UnlockPoint", "12");
  StatData& stats = Stats();
  // Two points short of the price of 12, so the first try must fail.
  stats.faZhePoint = 10;
  stats.unlockFaZheIds = stats.lastOpenFaZheIds = {1};
  // With the video counted as watched, the last rules come back on the setup screen without an
  // offer.
  stats.IsFaZheAdLooked = true;
  Tap("EnterPanel/FaZheBtn");
  EXPECT_EQ(Text("FaZheLockModal/Content/Value"), "10 points");
  EXPECT_THAT(Text("FaZheLockModal/Content/Title"), HasSubstr("1 of"));

  Tap(Entry(std::string(kLocked), "Nest Egg"));
  EXPECT_TRUE(IsShown("FaZheUnlockModal/Content/Mask/List/Value"));
  EXPECT_EQ(Text("FaZheUnlockModal/Content/Mask/List/Value"), "12");
  Tap("FaZheUnlockModal/Content/OkBtn");
  // A refusal takes no points and leaves the dialog open for another try.
  EXPECT_EQ(Text("UiTip"), "Not enough rule points");
  EXPECT_EQ(stats.faZhePoint, 10);
  EXPECT_TRUE(IsShown("FaZheUnlockModal"));

  // Exactly the price is enough: 12 - 12 leaves 0.
  stats.faZhePoint = 12;
  Tap("FaZheUnlockModal/Content/OkBtn");
  WaitUntil([&] { return !Find("FaZheUnlockModal"); });
  EXPECT_EQ(stats.faZhePoint, 0);
  EXPECT_THAT(stats.unlockFaZheIds, ElementsAre(1, kNestEgg));
  // A bought rule also joins the rules last switched on, which is why the setup screen shows it as
  // on further down.
  EXPECT_THAT(stats.lastOpenFaZheIds, ElementsAre(1, kNestEgg));
  EXPECT_EQ(Text("EnterPanel/FaZheBtn/Value"), "0 pts");
  // The shop lists the newest purchase first, although the stats keep it last.
  EXPECT_EQ(FirstEntry(std::string(kUnlocked)), "Nest Egg");
  // A second tap on a bought rule charges nothing.
  Tap(Entry(std::string(kUnlocked), "Nest Egg"));
  EXPECT_FALSE(IsShown("FaZheUnlockModal/Content/OkBtn"));
  // The first press closes the rule's page, the second the shop under it.
  Key("escape");
  Key("escape");

  // A fresh boot reads the stats from disk, so this shows that the purchase was saved.
  BootToTitle();
  EXPECT_THAT(Stats().unlockFaZheIds, ElementsAre(1, kNestEgg));
  OpenSetup();
  Tap("FaZheConfigModal/List/FaZhe/Arrow");
  Object& nestEgg = Entry(std::string(kRuleList), "Nest Egg");
  EXPECT_TRUE(nestEgg.Get<Toggle>("Open").IsOn());
  Key("escape");
  Tap("FaZheConfigModal/OkBtn");
  WaitFor("StartGamePanel/Start");
  Tap("StartGamePanel/Start");
  EXPECT_TRUE(Camp().OpenFaZhe(RuleId::kStartCoins));
  // The rule gives 800 coins. The check is a lower bound, so other starting coins do not upset it.
  EXPECT_GE(Camp().Coins().GetCurrentCoins(), 800);
}

TEST_F(RulesTest, ABoughtRulePagesThroughTheBoughtOnesWithNothingToPay) {
  StatData& stats = Stats();
  stats.faZhePoint = 50;
  stats.unlockFaZheIds = {1, kNestEgg};
  Tap("EnterPanel/FaZheBtn");
  // The page is opened directly on a bought rule. Canvas() is qualified to reach the function of
  // the namespace rather than the fixture's own.
  velkaro::Canvas().ShowModal<FaZheUnlockModal>(FaZheUnlockModal::kTemplate).Set(Tables().TbFaZhe[kNestEgg]);
  // Two rules are bought, so one step to the right goes from the first page to the other, and both
  // are checked.
  for (int page = 0; page < 2; ++page) {
    for (const char* part : {"CancelBtn", "OkBtn", "Title", "Mask/List/Value", "Mask/List/Image"}) {
      EXPECT_FALSE(IsShown(fmt::format("FaZheUnlockModal/Content/{}", part))) << part << " on page " << page;
    }
    // The mark of a bought rule stands where the price would be.
    EXPECT_TRUE(IsShown("FaZheUnlockModal/Content/Mask/List/Unlock"));
    Tap("FaZheUnlockModal/Content/RightBtn");
    Wait(1);
  }
  EXPECT_EQ(stats.faZhePoint, 50);
}

TEST_F(RulesTest, TheListSwitchesRulesForTheRunAndShowsTheirFactor) {
  // The factors multiply. With no rule the list shows 1.5, or 150%; with both it is 1.5 × 1.2 ×
  // 0.5 = 0.9, or 90%.
  TablesUtil::SetCell("TbDifficult", "3", "InitScoreFactor", "1.5");
  TablesUtil::SetCell("TbFaZhe", "3", "Factor", "1.2");
  TablesUtil::SetCell("TbFaZhe", "4", "Factor", "0.5");
  Stats().unlockFaZheIds = {kNestEgg, 4};
  Stats().lastOpenFaZheIds = {};
  Stats().IsFaZheAdLooked = true;
  OpenSetup();
  Tap("FaZheConfigModal/List/FaZhe/Arrow");
  EXPECT_EQ(Text("FaZheListModal/Content/Value"), "Score factor: 150%");

  auto& nestEgg = Entry(std::string(kRuleList), "Nest Egg").Get<Toggle>("Open");
  Tap(nestEgg.Self());
  Tap(Entry(std::string(kRuleList), "Full Pantry").Child("Open"));
  EXPECT_THAT(RunSetup().OpenFaZheIds, ElementsAre(kNestEgg, 4));
  EXPECT_EQ(Text("FaZheListModal/Content/Value"), "Score factor: 90%");
  // Switching one off takes out that rule alone and leaves the other in place.
  Tap(nestEgg.Self());
  EXPECT_THAT(RunSetup().OpenFaZheIds, ElementsAre(4));

  // One rule on its own page turns it on once, however often it is asked.
  Tap(Entry(std::string(kRuleList), "Nest Egg"));
  Tap("FaZheConfigOpenModal/Content/OpenBtn");
  WaitUntil([&] { return !Find("FaZheConfigOpenModal"); });
  EXPECT_TRUE(Entry(std::string(kRuleList), "Nest Egg").Get<Toggle>("Open").IsOn());
  Tap(Entry(std::string(kRuleList), "Nest Egg"));
  // A rule that is already on offers no button to turn it on, so it cannot enter the list twice.
  EXPECT_FALSE(IsShown("FaZheConfigOpenModal/Content/OpenBtn"));
  // Turned off, it may be turned on again: nothing is lost, and the button is not red.
  EXPECT_NE(Find("FaZheConfigOpenModal/Content/NoOpenBtn")->Get<Image>().GetPicture()->Name(),
            "Ui/button-danger");
  Tap("FaZheConfigOpenModal/Content/NoOpenBtn");
  WaitUntil([&] { return !Find("FaZheConfigOpenModal"); });
  EXPECT_THAT(RunSetup().OpenFaZheIds, ElementsAre(4));

  Tap("FaZheListModal/Content/OkBtn");
  WaitUntil([&] { return !Find("FaZheListModal"); });
  // Back on the setup screen, the box shows what the list left on, which is rule 4.
  EXPECT_EQ(Text("FaZheConfigModal/List/FaZhe/FaZhe/List/Viewport/Content/#0/Buff"), "Full Pantry");
}

// Boons and handicaps each fill their own column from the top, in the order they were unlocked. The card
// under the pointer tells what the list is for: whether the rule is on for the run being set up, or whether
// it is bought and what it costs. It stands above its rule where there is room, and below it near the top.
TEST_F(RulesTest, EachColumnFillsFromTheTopAndARulesCardTellsWhereItStands) {
  constexpr int kRushHour = 13;  // a handicap
  // The parts are tried in a fixed order, so the result can be compared as a list and an extra
  // part fails the test as surely as a missing one.
  const auto shownParts = [&] {
    std::vector<std::string> parts;
    for (const char* part : {"Open", "NoOpen", "Unlock", "Lock", "Value"}) {
      if (IsShown(fmt::format("Det/{}", part))) parts.emplace_back(part);
    }
    return parts;
  };
  const auto hover = [&](const Object& entry) { MoveTo(MyHelper::CenterPos(entry)); };
  // The handicap stands second on purpose. Were the columns filled row by row in this order, it
  // would leave a gap among the boons.
  Stats().unlockFaZheIds = {kNestEgg, kRushHour, 4, 1, 2, 5};
  Stats().lastOpenFaZheIds = {kNestEgg};
  Stats().IsFaZheAdLooked = true;

  Tap("EnterPanel/FaZheBtn");
  hover(Entry(std::string(kUnlocked), "Nest Egg"));
  EXPECT_EQ(Text("Det/Name"), "Nest Egg (score 95%)");
  EXPECT_THAT(shownParts(), ElementsAre("Unlock", "Value"));
  EXPECT_EQ(Text("Det/Value"), "10");
  hover(Entry(std::string(kLocked), "Bad Company"));  // a handicap still locked
  EXPECT_THAT(shownParts(), ElementsAre("Lock", "Value"));
  Key("escape");
  WaitUntil([&] { return !Find("FaZheLockModal"); });

  OpenSetup();
  Tap("FaZheConfigModal/List/FaZhe/Arrow");
  const std::string list(kRuleList);
  // Five boons and one handicap share five rows: the handicap goes beside the first boon instead
  // of taking a row of its own.
  ASSERT_EQ(At(list).Children().size(), 5);
  for (const auto& [row, name] : {std::pair{0, "Nest Egg"}, {1, "Full Pantry"}, {2, "Old Hand"}}) {
    EXPECT_EQ(Text(At(fmt::format("{}/#{}/Buff", list, row))), name);
  }
  EXPECT_EQ(Text(At(list + "/#0/Debuff")), "Rush Hour");
  for (int row = 1; row < 5; ++row) {
    EXPECT_FALSE(At(fmt::format("{}/#{}", list, row)).Child("Debuff").IsActiveSelf()) << row;
  }

  Object& top = At(list + "/#0/Buff");
  hover(top);
  EXPECT_EQ(Text("Det/Desc"), "Start with 800 coins. This is the rainy day.");
  EXPECT_THAT(shownParts(), ElementsAre("Open"));
  // Screen positions grow upwards, so a smaller y means that the card is below the rule.
  EXPECT_LT(MyHelper::CenterPos(At("Det")).y, MyHelper::CenterPos(top).y);
  Object& lower = At(list + "/#4/Buff");
  hover(lower);
  EXPECT_EQ(Text("Det/Name"), "Planning Permission (score 92%)");
  EXPECT_THAT(shownParts(), ElementsAre("NoOpen"));
  EXPECT_GT(MyHelper::CenterPos(At("Det")).y, MyHelper::CenterPos(lower).y);
  // Away from every rule, the card is removed and not merely hidden.
  MoveTo({5, 5});
  Frames(2);
  EXPECT_FALSE(Find("Det"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(RulesTest, AContinuedRunShowsItsOwnRulesToRead) {
  StartNewRun({.difficultId = 3, .rules = {RuleId::kStartCoins}});
  SaveAndLeaveRun();
  // More rules are unlocked than the saved run uses. A list drawn from the stats would have three
  // rows, not the one expected below.
  Stats().unlockFaZheIds = {kNestEgg, 4, 8};
  BootToTitle();
  // The setup of a new run is still untouched, so what the list shows cannot come from there
  // either.
  ASSERT_EQ(RunSetup().DifficultId, 0);
  Tap("EnterPanel/Screen/ContinueGame");
  Tap("Dialog/Content/OkBtn");
  WaitForScene("Game");
  WaitFor("StartGamePanel/Start");
  Tap("StartGamePanel/Start");
  ExitModal::Show();
  Tap("ExitMobileModal/Content/LookFaZheBtn");
  EXPECT_EQ(Text("FaZheListModal/Content/Title"), "Rules in force");
  EXPECT_FALSE(IsShown("FaZheListModal/Content/OkBtn"));
  // In this list the name carries the score factor, and the switch is gone because a run's rules
  // are fixed.
  Object& nestEgg = Entry(std::string(kRuleList), "Nest Egg (score 95%)");
  EXPECT_FALSE(nestEgg.Child("Open").IsActiveSelf());
  EXPECT_EQ(At(kRuleList).Children().size(), 1);
  Tap(nestEgg);
  // The rule's page can still be opened to read, with no button to change anything.
  EXPECT_FALSE(IsShown("FaZheConfigOpenModal/Content/OpenBtn"));
  EXPECT_FALSE(IsShown("FaZheConfigOpenModal/Content/NoOpenBtn"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace velkaro
