/*
 * Drives the day screen of a running camp and reads it back by object path: counters, building
 * rows, props in use, warnings of the night, hints, toasts and sounds. A case usually prepares the
 * camp, enters the day, then changes the camp's state and looks again. Some changes must reach the
 * screen by themselves, while fields written directly need a notification, an event or a new
 * showing of the panel first. Cases about pictures made ahead go through the title and the camp by
 * hand, because the pictures have to be ready before the night is finished.
 */
#include "ui/day/day_panel.h"
#include "app/event_center.h"
#include "app/translation.h"
#include "day_fixture.h"
#include "engine/core/service.h"
#include "engine/io/files.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "night/piles/la_ji_mono.h"
#include "night/piles/la_jis.h"
#include "support/sounds.h"
#include "ui/buildings/build_det_modal.h"
#include "ui/day/change_panel.h"
#include "ui/day/survivor_panel.h"
#include "ui/framework/states/disable_view.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using DayPanelTest = DayTest;

constexpr AudioId kLevelUpSound{"299"};
// Both paths are relative to the day panel, as IsOn puts "DayPanel/" in front; Text, Tap and At
// need it written out.
const std::string kBuilds = "BuildList/Viewport/Content/";
const std::string kProps = "PropList/Viewport/Content/";

TEST_F(DayPanelTest, TheTopBarFollowsTheCampAndExplainsItself) {
  EnterDay();
  EXPECT_EQ(Text("DayPanel/Top/Info1/Text"), "Day 1");
  const int food = Camp().Warehouse().FoodNum();
  const int water = Camp().Warehouse().WaterNum();

  // No notification follows this or the changes below, so each counter has to follow the camp by
  // itself.
  Camp().Warehouse().AddItem(InventoryItem::GenFoodItem(), 3);
  EXPECT_EQ(Text("DayPanel/Top/Info2/Text"), std::to_string(food + 3));
  EXPECT_EQ(Text("DayPanel/Top/Water/Text"), std::to_string(water));
  // Adding the difference brings the purse to exactly 12345, whatever a new run starts with.
  Camp().Coins().ModifyCoins(12345 - Camp().Coins().GetCurrentCoins());
  EXPECT_EQ(Text("DayPanel/Top/Info3/Text"), "12345");
  Camp().SetElectric(2.504f);
  EXPECT_EQ(Text("DayPanel/Top/Info4/Text"), "2.5");

  Tap("DayPanel/Top/Water");
  EXPECT_THAT(Text("InfoTip"), HasSubstr("Thirst"));
  const std::pair<std::string, TextId> counters[] = {{"Info1", TextId{"1855"}},
                                                     {"Info2", TextId{"1856"}},
                                                     {"Info3", TextId{"1857"}},
                                                     {"Info4", TextId{"2279"}},
                                                     {"Water", TextId{"2559"}}};
  // There is no wait between the taps, so each note has to replace the text of the one before it,
  // which may still be showing.
  for (const auto& [counter, about] : counters) {
    Tap("DayPanel/Top/" + counter);
    EXPECT_EQ(Text("InfoTip"), Translate(about)) << counter;
  }
  Wait(3);
  EXPECT_FALSE(IsShown("InfoTip/Content"));
}

// So that the screen's first frame only uploads them, all that it shows as it opens is rasterised ahead, at
// the size at which it shows it: on a first day, and on a late one with work at every building and props in
// use. Only the field, drawn before, and the portraits, which the news asks for, are left to others.
TEST_F(DayPanelTest, WhatTheScreenShowsAsItOpensIsRasterisedAhead) {
  // Each pass boots anew, so that the pictures of the first day do not stand in for those of the
  // late one.
  for (const bool late : {false, true}) {
    SCOPED_TRACE(late ? "a late day" : "a first day");
    BootToTitle();
    CampManager& camp = late ? StartLateRun() : StartNewRun();
    if (late) {
      camp.HouseBuild()->isGlyTip = true;
      camp.DiantaiBuild()->status = BuildStatus::Repairing;
      camp.DiantaiBuild()->repairRemainDay = 2;
      camp.FarmerBuild()->extFunData.remainDay = 2;
      camp.WaterBuild()->levelUpRemainDay = 3;
      camp.SuSheBuild()->level = 1;
      // With no days left the entry shows its finish mark in place of a day count, which needs a
      // picture of its own.
      camp.PropUseInsts().at(0)->RemainDay = 0;
    }
    EnterCamp();
    (void)Camera::Screenshot();
    DayPanel::RasteriseAhead();
    SurvivorPanel::RasteriseAhead();
    // The pictures must be complete before the night ends. Any still unfinished when the screen is
    // drawn could count as drawn anew.
    WaitForPicturesAhead();
    Game().FinishNight();
    Frames(2);

    const Graphics& graphics = Service<Graphics>();
    // Taken once the screen is open but before it is first drawn, so the difference is what the
    // next screenshot alone rasterises.
    const int64_t before = graphics.RasterisedPixels();
    (void)Camera::Screenshot();
    EXPECT_EQ(graphics.RasterisedPixels() - before, 0);
  }
}

// The title has every building's picture and skill made ahead as its sheet shows them, so that a sheet opened
// by day draws neither anew: once one sheet has been open, the first sheet of a building with no work of its
// own to show draws anew less than half of what its picture covers (an icon of its numbers at most).
TEST_F(DayPanelTest, ABuildingsSheetFindsItsPicturesMadeAhead) {
  BootToTitle();
  StartLateRun();
  EnterCamp();
  WaitForPicturesAhead();
  Game().FinishNight();
  Frames(2);
  BuildDetModal::Show(Camp().HouseBuild(), false);
  (void)Camera::Screenshot();
  Ui().CloseModal();
  Frames(1);
  const Graphics& graphics = Service<Graphics>();
  for (const BuildId kind : {kRadioStation, kDormitory, kPowerRoom, kWaterTower}) {
    SCOPED_TRACE(kind.Key());
    BuildDetModal::Show(Camp().FindBuild(kind), false);
    // The counter is a running total, read after the sheet opens and before it is drawn. Each
    // sheet is thus charged for its own drawing and not for the sheets before it.
    const int64_t before = graphics.RasterisedPixels();
    (void)Camera::Screenshot();
    const Vec2 picture = Find("BuildDetModal/Content/Picture")->Get<Widget>().WorldRect().Size();
    // The limit follows the size of the picture on screen: one of 200 by 100 allows fewer than
    // 10000 pixels.
    EXPECT_LT(graphics.RasterisedPixels() - before, picture.x * picture.y / 2);
    Ui().CloseModal();
    Frames(1);
  }
}

TEST_F(DayPanelTest, NewItemsMarkTheirOwnButton) {
  EnterDay();
  const std::tuple<ItemPtr, ItemType, std::string> cases[] = {
      {InventoryItem::GetNewSuppliesItem(kBeer.Key()), ItemType::Supplies, "CangkuBtn"},
      {InventoryItem::GetNewPropItem(kPiggyBank.Key()), ItemType::Prop, "PropBtn"},
      {InventoryItem::GetNewWeaponItem(kPistol.Key(), 1), ItemType::Weapon, "WeaponBtn"},
      {InventoryItem::GetNewCaiLiaoItem(InventoryItem::CaiLiaoList()[0]->Id), ItemType::CaiLiao,
       "CaiLiaoBtn"}};
  // Each mark is cleared before the next item arrives, so none is left over from an earlier round.
  // Clearing goes by the type of item, not by the single item.
  for (const auto& [item, type, button] : cases) {
    Camp().Warehouse().AddItem(item, 1);
    EXPECT_TRUE(IsOn("Right/" + button + "/New")) << button;
    Camp().Warehouse().ClearNew(type);
    EXPECT_FALSE(IsOn("Right/" + button + "/New")) << button;
  }
}

TEST_F(DayPanelTest, BuildingsAreSortedUnderAPlusThatGoesWithTheLastOne) {
  // Order comes from the Sort column and not from the ids or the order of building: the three
  // below go up as 5, 10, 8 and are listed as 8, 10, 5.
  TablesUtil::SetCell("TbBuild", "10", "Sort", "5");
  for (const BuildId kind : {kMutationLab, kWaterTower, kFarm}) Erect(kind);
  EnterDay();
  EXPECT_THAT(RowNames("DayPanel/BuildList"), ElementsAre("BuildAddBtn", "1", "8", "10", "5"));

  // A level gained this way reaches its row without a notification.
  Camp().LevelUpBuild(kFarm);
  EXPECT_EQ(Text("DayPanel/" + kBuilds + "8/Text"), "Lv.2");
  // This also erects the kinds that already stand, yet the list below has one row for each. With
  // no kind left to add, the plus is gone.
  for (const cfg::Build& kind : Tables().TbBuild.DataList()) Erect(BuildId{kind.Id});
  Game().NotifyBuildChange();
  EXPECT_THAT(RowNames("DayPanel/BuildList"), ElementsAre("1", "2", "3", "4", "8", "10", "7", "6", "5", "9"));
}

TEST_F(DayPanelTest, ARowShowsTheWorkAtItsBuilding) {
  StartLateRun();
  EnterDay();
  Camp().DiantaiBuild()->status = BuildStatus::Repairing;
  Camp().DiantaiBuild()->repairRemainDay = 4;
  Camp().SuSheBuild()->level = 1;
  Camp().YiLiaoShiBuild()->extFunData.isStartRemainDay = true;
  Camp().FarmerBuild()->extFunData.remainDay = 2;
  Camp().WaterBuild()->levelUpRemainDay = 3;
  // The fields above are written directly after the screen has opened, so the rows need this
  // notification to learn of them.
  Game().NotifyBuildChange();
  Frames();

  // The number in front is the building's id, which names its row. The two lists work as pairs:
  // where a state is on here, its counterpart is off below, such as Finish and NoFinish in row 3.
  // Row 7 shows neither GlyHas nor GlyNo.
  for (const char* mark : {"1/GlyHas", "2/Destroy", "3/Tip/Finish", "4/GlyNo", "4/Repairing/Day",
                           "8/TipFarmer/NoFinish/Day", "10/LevelUping/Day"})
    EXPECT_TRUE(IsOn(kBuilds + mark)) << mark;
  for (const char* mark : {"1/GlyNo", "1/Building", "1/LevelUping", "2/Repairing", "3/Tip/NoFinish",
                           "4/Destroy", "4/Tip", "6/TipFarmer", "7/GlyHas", "7/GlyNo", "8/TipFarmer/Finish"})
    EXPECT_FALSE(IsOn(kBuilds + mark)) << mark;
  EXPECT_EQ(Text("DayPanel/" + kBuilds + "4/Repairing/Day"), "4");
  EXPECT_EQ(Text("DayPanel/" + kBuilds + "8/TipFarmer/NoFinish/Day"), "2");
  EXPECT_EQ(Text("DayPanel/" + kBuilds + "10/LevelUping/Day"), "3");
}

TEST_F(DayPanelTest, ABuildingSiteRefusesTapsWithAReason) {
  Erect(kFarm)->buildRemainDay = 2;
  Camp().SetElectric(0.99f);
  EnterDay();
  const std::string button = "DayPanel/" + kBuilds + "8/Building/ElectricUseBtn";
  EXPECT_FALSE(At(button).Get<DisableView>().IsEnable());
  // A disabled button still takes the tap and answers with its reason, and the row around it has a
  // different one. Neither may open a dialog.
  Tap(button);
  EXPECT_EQ(Text("UiTip"), "Not enough electricity");
  Tap("DayPanel/" + kBuilds + "8");
  EXPECT_EQ(Text("UiTip"), "The Farm is still being built");
  EXPECT_FALSE(Ui().HasModal());

  // As a float this is still below 1, yet it must be enough, while 0.99 was not. The comparison
  // has to forgive the rounding that sums of fractions leave behind.
  Camp().SetElectric(0.9999999f);
  Game().NotifyBuildChange();
  EXPECT_TRUE(At(button).Get<DisableView>().IsEnable());
}

// Electricity that comes by day, here from a battery, lights the buttons that spend it at once.
TEST_F(DayPanelTest, ABuildingSitesElectricityButtonFollowsTheStore) {
  Erect(kFarm)->buildRemainDay = 2;
  Camp().SetElectric(0);
  Camp().Warehouse().AddItem(InventoryItem::GetNewPropItem(kSalvagedBattery.Key()), 1);
  EnterDay();
  const std::string button = "DayPanel/" + kBuilds + "8/Building/ElectricUseBtn";
  EXPECT_FALSE(At(button).Get<DisableView>().IsEnable());

  Tap("DayPanel/Right/PropBtn");
  const std::string battery = Translate(TextId{Tables().TbProp[kSalvagedBattery.Key()].Name});
  // The cells are told apart by the translated name on their label. Doomed ones may still be among
  // the children and are passed over.
  for (const Ref<Object>& cell : At("PropModal/Content/DayList/Viewport/Content").Children()) {
    if (!cell->IsDoomed() && cell->Child("Name").Get<Label>().Text() == battery) Tap(*cell);
  }
  Tap("InventoryUseAskModal/Content/OkBtn");
  Wait(3.2f);
  Tap("PropModal/Content/Close");
  // If the battery gave less than one unit, the check of the button would prove nothing, so the
  // case stops here.
  ASSERT_GE(Camp().Electric(), 1);
  EXPECT_TRUE(At(button).Get<DisableView>().IsEnable());
}

TEST_F(DayPanelTest, ABuildingsNewsIsToldOnlyByFiveSecondsOnShow) {
  StartLateRun();
  EnterDay();
  BuildInst& farm = *Camp().FarmerBuild();
  farm.isGlyTip = farm.isBuildFinishTip = farm.isRepairFinishTip = true;
  // Adds the three flags as numbers: 3 means that nothing has been told yet, 0 that all of it has.
  const auto untold = [&] { return farm.isGlyTip + farm.isBuildFinishTip + farm.isRepairFinishTip; };
  Game().NotifyBuildChange();
  Wait(4);
  for (const char* news : {"8/GlyTip", "8/BuildFinish", "8/RepairFinish"}) EXPECT_TRUE(IsOn(kBuilds + news));
  EXPECT_FALSE(IsOn(kBuilds + "8/TipFarmer"));

  Ui().ClosePanel();
  Wait(3);
  Game().NotifyBuildChange();
  Wait(7);
  // Four seconds on show and ten hidden have told nothing, even with a notification in between.
  EXPECT_EQ(untold(), 3);

  Ui().ShowPanel("DayPanel");
  // Each showing counts from zero: with the earlier 4 s carried over, this would make 8.9 s and
  // the news would be told.
  Wait(4.9f);
  EXPECT_EQ(untold(), 3);
  // The repair's end rebuilds the list, which starts the longer news of the post anew.
  Wait(7);
  EXPECT_EQ(untold(), 0);
  EXPECT_FALSE(IsOn(kBuilds + "8/GlyTip"));
  EXPECT_TRUE(IsOn(kBuilds + "8/TipFarmer"));
  EXPECT_EQ(At("DayPanel/" + kBuilds + "8/GlyNo").Get<Widget>().Opacity(), 1);
}

TEST_F(DayPanelTest, PropsInUseShowTheirIconAndDays) {
  EnterDay();
  EXPECT_FALSE(IsOn("PropList"));
  // The second argument is the number of days left. 0 gives the finish mark, 2 a plain count and
  // -1 neither of them, while the converter keeps its 3 to itself and shows a question mark.
  const PropUsePtr bank = Camp().AddUsingProp(kPiggyBank, 0, false, {});
  Camp().AddUsingProp(kMaterialConverter, 3, false, {});
  Camp().AddUsingProp(kExpeditionUse, 2, false, {});
  Camp().AddUsingProp(kSeedFund, -1, false, {});
  Frames();

  // Entries are named by their place in the list, from #0. The piggy bank and the expedition have
  // icons of their own, and the common one stays off for them.
  for (const char* part : {"#0/Icon9", "#0/Finish", "#1/Icon", "#2/IconTanSuo", "#3/Icon"})
    EXPECT_TRUE(IsOn(kProps + part)) << part;
  for (const char* part : {"#0/Icon", "#0/Day", "#1/Finish", "#2/Icon", "#3/Day", "#3/Finish"})
    EXPECT_FALSE(IsOn(kProps + part)) << part;
  EXPECT_EQ(Text("DayPanel/" + kProps + "#1/Day"), "?");
  EXPECT_EQ(Text("DayPanel/" + kProps + "#2/Day"), "2");
  Camp().RemovePropUse(*bank);
  EXPECT_EQ(RowNames("DayPanel/PropList").size(), 3u);
}

TEST_F(DayPanelTest, EachSpecialNightHasItsNoteAndItsWarning) {
  using enum ZombieEventTypeEnum;
  // The event, its button, the sound it plays and a part of its warning.
  const std::tuple<ZombieEventTypeEnum, std::string, std::string, std::string> nights[] = {
      {TIDE, "ZombieTideBtn", "146", "Far more"},
      {BOSS, "ZombieBossBtn", "147", "very large"},
      {BIG, "ZombieBigBtn", "146", "Roadblock"},
      {DOUBLE, "ZombieDoubleBtn", "146", "tide and a boss"}};
  EnterDay();
  Camp().ZombieEvent().zombieBossDataId = "3";
  for (const auto& [type, button, sound, warning] : nights) {
    // The type is written directly, so the panel is shown again to read it and to play the sound.
    Camp().ZombieEvent().type = type;
    Ui().ShowPanel("DayPanel");
    EXPECT_TRUE(IsPlaying(AudioId{sound}));
    // Goes through all four buttons each time, so that the note of the night before must be gone
    // as well.
    for (const auto& other : nights)
      EXPECT_EQ(IsOn(std::get<1>(other)), std::get<0>(other) == type) << button;
    Tap("DayPanel/" + button);
    EXPECT_THAT(Text("TipDialog/Content/Text"), HasSubstr(warning));
    Key("escape");
    EXPECT_FALSE(Ui().HasSharedDialog() || Ui().HasModal());
  }
  // Unlike writing the type, clearing it takes the note away without another showing.
  Camp().ZombieEvent().ClearType();
  EXPECT_FALSE(IsOn("ZombieDoubleBtn"));
}

TEST_F(DayPanelTest, TheCornerCountsOccupationsAndZombieKinds) {
  Camp().AddNewZombieToStorage("3");
  EnterDay();
  EXPECT_EQ(Text("DayPanel/TalentBtn/Num"), "1");
  // A second survivor of a role already present adds no occupation; only the auctioneer raises the
  // count from 1 to 2.
  Recruit(Survivor(0).RoleId());
  Recruit(kAuctioneerRole);
  EXPECT_EQ(Text("DayPanel/TalentBtn/Num"), "2");

  // One kind was added before the day began, so the other comes with the new run.
  EXPECT_EQ(Text("DayPanel/ZombieInfoBtn/Num"), "2");
  EXPECT_TRUE(IsOn("ZombieInfoBtn/NewAnim"));
  // The two bubbles share a corner: the zombies' waits for the building hint to be followed.
  EXPECT_TRUE(IsOn("GuideBuild"));
  EXPECT_FALSE(IsOn("GuideZombie"));
  Tap("DayPanel/" + kBuilds + "BuildAddBtn");
  while (Ui().HasModal()) Key("escape");
  EXPECT_FALSE(IsOn("GuideBuild"));
  EXPECT_TRUE(IsOn("GuideZombie"));
  // Opening the list retires the bubble and records it as seen, which the saved data keeps.
  Tap("DayPanel/ZombieInfoBtn");
  EXPECT_FALSE(IsOn("GuideZombie"));
  EXPECT_TRUE(IsSeen(SK_GuideZombie));
}

TEST_F(DayPanelTest, TheEpidemicShowsItsStageAndMarksTheDayItRose) {
  EnterDay();
  EXPECT_TRUE(IsOn("YiQing/Num/1"));
  EXPECT_FALSE(IsOn("YiQing/Up"));

  // Levels count from 0 and the numbers shown from 1, so level 1 shows as 2. The days are then
  // moved on to the start of that stage, which makes today the day it rose.
  Camp().yiQingLevel = 1;
  while (Camp().Day() < Global(kEpidemicStageStartDay, 2)) Camp().DayState().AddDay();
  Ui().ShowPanel("DayPanel");
  EXPECT_FALSE(IsOn("YiQing/Num/1"));
  // Picture and number take turns of 2 s. Starting 1 s in puts the checks at 1, 3, 5 and 7 s, in
  // the middle of each turn and clear of the change.
  Wait(1);
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(IsShown("DayPanel/YiQing/Image") && !IsShown("DayPanel/YiQing/Num/2"));
    Wait(2);
    EXPECT_TRUE(!IsShown("DayPanel/YiQing/Image") && IsShown("DayPanel/YiQing/Num/2"));
    Wait(2);
  }
  EXPECT_TRUE(IsOn("YiQing/Up"));
  Tap("DayPanel/YiQing");
  EXPECT_FALSE(IsOn("YiQing/Up"));

  // The tap has already removed the mark; a new day at the same stage must not bring it back.
  Camp().DayState().AddDay();
  Ui().ShowPanel("DayPanel");
  EXPECT_FALSE(IsOn("YiQing/Up"));
}

TEST_F(DayPanelTest, TalentBonusesShowFromTheRationsUntilTheNextShowing) {
  EnterDay();
  Camp().xiaoTouAddJinBi = 5;
  Events().ReportClose.Raise();
  EXPECT_EQ(Text("DayPanel/Top/Info3/OccTrigger"), "+5");
  // The farmers have brought nothing yet, and a bonus of zero gets no marker.
  EXPECT_FALSE(IsOn("Top/Info2/OccTrigger") || IsOn("Top/Water/OccTrigger"));
  Camp().farmerAddFood = 2;
  Events().ReportClose.Raise();
  // One farmer bonus marks both food and water, so the two texts joined read "+2+2".
  EXPECT_EQ(Text("DayPanel/Top/Water/OccTrigger") + Text("DayPanel/Top/Info2/OccTrigger"), "+2+2");
  // Each tells whose talent it was, and what it made.
  const std::tuple<std::string, RoleId, std::string> markers[] = {
      {"Info2", kFarmerRole, "2"}, {"Water", kFarmerRole, "2"}, {"Info3", kThiefRole, "5"}};
  for (const auto& [counter, role, made] : markers) {
    Tap("DayPanel/Top/" + counter + "/OccTrigger/Content");
    EXPECT_EQ(Text("TalnetTriggerModal/Content/Name"), Translate(Camp().OccupationTalent(role).Name()))
        << counter;
    EXPECT_EQ(Text("TalnetTriggerModal/Content/InitNum") + "/" + Text("TalnetTriggerModal/Content/Num"),
              "0/" + made)
        << counter;
    Tap("TalnetTriggerModal/Content/Close");
  }

  Ui().ClosePanel();
  Camp().xiaoTouAddJinBi = 9;
  Events().ReportClose.Raise();
  // The panel was closed when the event came, so it kept the old 5 and did not take up the 9.
  EXPECT_EQ(Text("DayPanel/Top/Info3/OccTrigger/Content/Text"), "+5");
  // A new showing starts without markers, although the bonus is still set in the camp.
  Ui().ShowPanel("DayPanel");
  EXPECT_FALSE(IsOn("Top/Info3/OccTrigger"));
}

TEST_F(DayPanelTest, LevelUpsAreCelebratedForThoseAtHome) {
  Recruit(kDoctorRole);
  EnterDay();
  // Leaves a level-up waiting for each survivor, which HasLevelUp reports until it has been
  // celebrated.
  for (const SurvivorPtr& survivor : Camp().Survivors()) survivor->GainExperience(1000, false);
  Survivor(1).WorkState = SurvivorWorkStateEnum::BUSY;
  Events().PlayerLevelUp.Raise();
  // The celebration follows the event after a short moment: not yet at once, but within 0.3 s.
  EXPECT_FALSE(IsPlaying(kLevelUpSound));
  Wait(0.3f);
  EXPECT_TRUE(IsPlaying(kLevelUpSound));
  EXPECT_FALSE(Survivor(0).HasLevelUp());
  // The busy survivor is passed over and keeps the level-up for later.
  EXPECT_TRUE(Survivor(1).HasLevelUp());

  // Lets the first sound run out, so that the next check can only hear a new one.
  Wait(5);
  Survivor(0).LevelUp(true);
  EXPECT_TRUE(IsPlaying(kLevelUpSound));

  // Hidden, it celebrates nobody, whatever the night brings.
  Wait(5);
  Ui().ClosePanel();
  // Now at home, this survivor would qualify, so only the closed panel can be the reason that
  // nothing is celebrated.
  Survivor(1).WorkState = SurvivorWorkStateEnum::IN_HOUSE;
  Survivor(0).LevelUp(true);
  Events().PlayerLevelUp.Raise();
  Wait(0.3f);
  EXPECT_FALSE(IsPlaying(kLevelUpSound));
  EXPECT_TRUE(Survivor(1).HasLevelUp());
}

TEST_F(DayPanelTest, TheExpeditionToastSlidesInAndOut) {
  EnterDay();
  Game().NotifyTanSuoStart(*Camp().TanSuo().Place(1));
  Wait(2);
  // A second one gets its own time.
  Game().NotifyTanSuoStart(*Camp().TanSuo().Place(1));
  Wait(2);
  // Four seconds after the first toast and two after the second. A toast is gone within three, so
  // the first one's time alone would have ended it; x at 0 is its resting place.
  EXPECT_EQ(At("DayPanel/TanSuoTip").AnchoredPosition().x, 0);
  Wait(1);
  EXPECT_FALSE(IsShown("DayPanel/TanSuoTip"));
}

TEST_F(DayPanelTest, FirstDayHintsComeOnceForAllRuns) {
  EnterDay();
  EXPECT_TRUE(IsOn("GuideBuild"));
  EXPECT_FALSE(IsOn("GuideFight") || IsOn("GuideTanSuo"));
  // The hint at the end button waits for this delay, while the building hint is there from the
  // start.
  Wait(GlobalSeconds(kEndDayHintDelay));
  EXPECT_TRUE(IsOn("GuideFight"));
  Recruit(kDoctorRole);
  Recruit(kDoctorRole);
  EXPECT_TRUE(IsOn("GuideTanSuo"));

  // Each hint goes with a tap on the button it points to. The dialogs that this opens are closed
  // before the next button is tapped.
  for (const auto& [hint, button] :
       {std::pair<std::string, std::string>{"GuideBuild", kBuilds + "BuildAddBtn"},
        {"GuideTanSuo", "Right/TanSuoBtn"},
        {"GuideFight", "EndButton"}}) {
    Tap("DayPanel/" + button);
    EXPECT_FALSE(IsOn(hint));
    while (Ui().HasModal()) Key("escape");
  }

  // The hints count as seen beyond the run, so a new one shows none of them, even after the full
  // delay.
  BootToTitle();
  StartNewRun();
  Recruit(kDoctorRole);
  EnterDay();
  Wait(GlobalSeconds(kEndDayHintDelay));
  EXPECT_FALSE(IsOn("GuideBuild") || IsOn("GuideFight") || IsOn("GuideTanSuo"));
}

TEST_F(DayPanelTest, ThePileHintStandsByTheFirstPileUntilOneIsTapped) {
  StartLateRun();
  EnterDay();
  const Vec2 pile = LaJis::Instance().PileOf(*Camp().LaJis.front())->Self().Position();
  ASSERT_TRUE(IsOn("GuideLaJi"));
  // The hint stands at a fixed offset from the pile in screen coordinates, so the pile's place in
  // the world has to be converted first.
  EXPECT_LT(Distance(At("DayPanel/GuideLaJi").Position(), Camera::ToScreen(pile) + Vec2(310, 90)), 1);
  TapWorld(pile + Vec2(0, 0.3f));
  EXPECT_FALSE(IsOn("GuideLaJi"));
}

TEST_F(DayPanelTest, FiveQuickTapsOnTheExpeditionButtonDumpTheCanvas) {
  EnterDay();
  const auto tap = [&](int times) {
    for (int i = 0; i < times; ++i) {
      Tap("DayPanel/Right/TanSuoBtn");
      while (Ui().HasModal()) Key("escape");
    }
  };
  // A log that has not been written yet reads as empty text, so the check after four taps holds
  // without a file.
  const auto log = [] { return TryReadFile(DataFolder() / "Debug/Log/2026-05-28.txt").value_or(""); };
  tap(4);
  EXPECT_THAT(log(), testing::Not(HasSubstr("TanSuoBtn")));
  tap(1);
  EXPECT_THAT(log(), HasSubstr("TanSuoBtn"));
  EXPECT_EQ(Text("UiTip"), "已打印日志");
}

// The veil of a change between day and night takes the taps, and the keys as well.
TEST_F(DayPanelTest, NoKeyPressesTheDayScreenThroughTheVeil) {
  EnterDay();
  // Measured before the veil comes up. The tap below is aimed at this point rather than at the
  // button, so that whatever lies on top receives it.
  const Vec2 warehouse = At("DayPanel/Right/CangkuBtn").Get<Widget>().VisibleRect().Center();
  // The action handed over does nothing, so the day screen underneath stays as it is and only the
  // veil is tested.
  ChangePanel::Begin({Owner::Forever(), [] {}});
  Frames(2);
  ASSERT_TRUE(IsShown("ChangePanel"));
  TapAt(warehouse);
  for (const char* key : {"return", "space"}) Key(key);
  Frames(3);
  EXPECT_FALSE(Ui().HasModal());

  WaitUntil([this] { return !IsShown("ChangePanel"); }, 5);
  // The same key opens a dialog once the veil has gone, which shows that it was held back before
  // and not merely without effect.
  Key("return");
  Frames(3);
  EXPECT_TRUE(Ui().HasModal());
}

}  // namespace
}  // namespace velkaro
