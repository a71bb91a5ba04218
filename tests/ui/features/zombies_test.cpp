/*
 * Checks the screens about the zombies: the files of the kinds met, the trap that holds one kind
 * for some nights, and the stages of the epidemic. Each test writes the state it needs into the
 * camp, opens the screen and compares the rows with names translated from the tables. Rows are
 * addressed by position as "#0", "#1" and so on, so the order in which kinds are added decides
 * which row is which. The screens are opened again after a change in the camp.
 */
#include "../day/day_fixture.h"
#include "app/translation.h"
#include "camp/state/prop_use_inst.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/core/numbers.h"
#include "rules/ids.h"
#include "ui/features/zombies/zombie_capture_modals.h"

namespace velkaro {
namespace {

const std::string kInfo = "ZombieInfoModal/Content/";
const std::string kTrap = "ZombieBuHuoChooseModal/Content/List/Viewport/Content/";

class ZombiesTest : public DayTest {
 protected:
  // Goes through the table and the translation, as the screens do, so that the tests don't depend
  // on the wording of a name.
  std::string KindName(std::string_view kind) const {
    return Translate(TextId{Tables().TbZombie[kind].Name});
  }
  // Of the rows under "<list>/Viewport/Content".
  std::vector<std::string> Names(const std::string& list) const {
    std::vector<std::string> names;
    // RowNames serves just for the number of rows; the shown name is then read by position.
    for (size_t i = 0; i < RowNames(list).size(); ++i)
      names.push_back(Text(fmt::format("{}/Viewport/Content/#{}/Name", list, i)));
    return names;
  }
};

TEST_F(ZombiesTest, TheFilesListTheKindsMetNewestFirstAndTheCommonOneLast) {
  EnterDay();
  Tap("DayPanel/ZombieInfoBtn");
  // A fresh camp already knows kind "1", the common one.
  EXPECT_THAT(Names(kInfo + "List"), testing::ElementsAre(KindName("1")));
  Key("escape");

  // Added in the order 3, 5, so the files must read 5, 3, 1. The day is entered again afterwards,
  // and the announcement is checked from there.
  Camp().AddNewZombieToStorage("3");
  Camp().AddNewZombieToStorage("5");
  EnterDay();
  // The newest kind is announced above the files, once.
  Tap("DayPanel/ZombieInfoBtn");
  EXPECT_EQ(Text("ZombieDetModal/Content/Bg2/Title"),
            fmt::format("A new kind has turned up: {}", KindName("5")));
  // The first close ends the announcement and the escape ends the files beneath it. Opening them
  // again must then show the files alone.
  Tap("ZombieDetModal/Content/Close");
  Key("escape");
  Tap("DayPanel/ZombieInfoBtn");
  EXPECT_FALSE(Find("ZombieDetModal"));
  EXPECT_THAT(Names(kInfo + "List"), testing::ElementsAre(KindName("5"), KindName("3"), KindName("1")));
  EXPECT_EQ(Text(kInfo + "Level"), fmt::format("Zombie level: {}", Camp().ZombieLevel()));
  EXPECT_TRUE(IsShown(kInfo + "List/Viewport/Content/#0/New"));
  // Kind 3 is new since the last look as well, yet the mark goes to the newest kind alone.
  EXPECT_FALSE(IsShown(kInfo + "List/Viewport/Content/#1/New"));
  Tap(kInfo + "List/Viewport/Content/#1");
  EXPECT_EQ(Text("ZombieDetModal/Content/Bg2/Title"), "About this kind");
  EXPECT_EQ(Text("ZombieDetModal/Content/Bg2/Name"), KindName("3"));
}

TEST_F(ZombiesTest, TheTrapCatchesAnyKindButTheCommonOneAndTonightsOutbreakOnce) {
  EnterDay();
  Camp().AddNewZombieToStorage("3");
  Camp().AddNewZombieToStorage("5");
  // Both fields together make kind 5 tonight's outbreak. With the kinds added above, row #0 is 5,
  // row #1 is 3 and row #2 is the common 1.
  Camp().ZombieEvent().type = ZombieEventTypeEnum::BIG;
  Camp().ZombieEvent().zombieBossDataId = "5";
  Camp().Warehouse().AddItem(InventoryItem::GetNewPropItem(kZombieTrap.Key()), 1);
  Ui().ShowModal<ZombieBuHuoChooseModal>();
  Frames();

  Tap(kTrap + "#2");
  EXPECT_EQ(Text("UiTip"), "The common zombie cannot be caught");
  EXPECT_TRUE(IsShown(kTrap + "#2/Status/Forbid"));
  Tap(kTrap + "#0");
  EXPECT_EQ(Text("UiTip"), "Tonight's outbreak cannot be caught");
  EXPECT_TRUE(IsShown(kTrap + "#0/Status/BaoFa"));
  // Neither refusal may go on to the dialog that would use up the trap.
  EXPECT_FALSE(Find("ZombieBuHuoModal"));

  Tap(kTrap + "#1");
  Tap("ZombieBuHuoModal/Content/OkBtn");
  EXPECT_FALSE(Ui().HasModal());
  // The nights come from the prop's first parameter, which the table keeps as text.
  const int days = ParseInt(Tables().TbProp[kZombieTrap.Key()].Param0);
  EXPECT_EQ(Text("UiTip"), fmt::format("{} is in the trap for {} nights", KindName("3"), days));
  EXPECT_TRUE(Camp().IsZombieBuHuo("3"));
  EXPECT_EQ(Camp().Warehouse().Num(ItemType::Prop, kZombieTrap.Key()), 0);
  // The list of things under way shows the kind and the nights it is held for.
  Frames();
  const auto& uses = Camp().PropUseInsts();
  const auto trap = std::ranges::find(uses, kZombieTrap.Key(), &PropUseInst::DataId);
  // Must hold before the next step, which turns the iterator into a row number; the end would
  // point to a row that does not exist.
  ASSERT_NE(trap, uses.end());
  // The panel lists the uses in the order of PropUseInsts, so the distance from the beginning is
  // the row.
  Tap(fmt::format("DayPanel/PropList/Viewport/Content/#{}", trap - uses.begin()));
  EXPECT_EQ(Text("ZombieBuHuoDetModal/Content/Info1/Value"), KindName("3"));
  EXPECT_EQ(Text("ZombieBuHuoDetModal/Content/Info3/Value"), fmt::format("{} nights", days));
  EXPECT_EQ(Text("ZombieBuHuoDetModal/Content/ZombieItem/Name"), KindName("3"));
  Tap("ZombieBuHuoDetModal/Content/OkBtn");

  Ui().ShowModal<ZombieBuHuoChooseModal>();
  Frames();
  EXPECT_TRUE(IsShown(kTrap + "#1/BuHuo"));
  Tap(kTrap + "#1");
  EXPECT_EQ(Text("UiTip"), "That kind is in the trap already");

  // Without a trap left, agreeing does nothing.
  Camp().ZombieEvent().type = ZombieEventTypeEnum::NO;
  // The chooser is opened anew after the outbreak is called off, so row #0, kind 5, is free to be
  // chosen. The one trap was used on kind 3.
  Ui().CloseModal();
  Ui().ShowModal<ZombieBuHuoChooseModal>();
  Frames();
  Tap(kTrap + "#0");
  Tap("ZombieBuHuoModal/Content/OkBtn");
  EXPECT_TRUE(IsShown("ZombieBuHuoModal"));
  EXPECT_FALSE(Camp().IsZombieBuHuo("5"));
}

TEST_F(ZombiesTest, TheEpidemicShowsTheNextStageUntilTheLast) {
  EnterDay();
  // Levels count from 0 and the pictures from 1: level 0 shows stage 1 on the left and stage 2 on
  // the right, with the day on which stage 2 starts.
  Camp().yiQingLevel = 0;
  Tap("DayPanel/YiQing");
  EXPECT_TRUE(IsShown("YiQingModal/Content/Left/Num/1") && IsShown("YiQingModal/Content/Right/Num/2"));
  EXPECT_EQ(Text("YiQingModal/Content/Right/Title"),
            fmt::format("From day {}", Global(kEpidemicStageStartDay, 2)));
  EXPECT_FALSE(IsShown("YiQingModal/Content/Right/Max"));
  Tap("YiQingModal/Content/Close");

  // Level 3 is stage 4, the last: the right side shows its mark for the maximum in place of a
  // number and a day.
  Camp().yiQingLevel = 3;
  Tap("DayPanel/YiQing");
  EXPECT_TRUE(IsShown("YiQingModal/Content/Left/Num/4") && IsShown("YiQingModal/Content/Right/Max"));
  EXPECT_FALSE(IsShown("YiQingModal/Content/Right/Title") || IsShown("YiQingModal/Content/Right/Num"));
  EXPECT_EQ(Text("YiQingModal/Content/Left/Tip"), "The zombies grow at their fastest.");
}

}  // namespace
}  // namespace velkaro
