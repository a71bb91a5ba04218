/*
 * Follows a night from its summary to the next morning: the lists of survivors, the loot and its
 * doubling by a video, the save and the settlement. Win ends the fight with given loot and waits
 * until the summary stands; the OK button then grants the loot, moves the day on and opens the
 * morning screen, or the loss screen where a rule was broken. A skipped night and the offer of
 * three items are tested by opening their dialogs directly.
 */
#include <fstream>

#include "camp/rewards/reward_manager.h"
#include "engine/io/files.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "night_fixture.h"
#include "support/sounds.h"
#include "ui/night/summary/finish_day_modal.h"
#include "ui/night/summary/get_panel2.h"
#include "ui/night/summary/night_end_ad_modal.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class NightSummaryTest : public NightScreenTest {
 protected:
  // In("SurvivorNum"), for example, gives NightEndModal2/Content/SurvivorNum.
  static std::string In(std::string_view part) { return fmt::format("NightEndModal2/Content/{}", part); }

  // The loot must be in place before the zombies end, as the summary opens from there. Without an
  // argument, any earlier loot is replaced by none. The last wait lets the summary finish its
  // entrance.
  void Win(std::vector<RewardItem> loot = {}) {
    Game().Rewards().RewardItems = std::move(loot);
    Fight().SetGenZombieFinish();
    WaitFor("NightEndModal2");
    Wait(5);
  }
  void Fell(SurvivorInst& survivor, float infection) {
    // Infection has to be set before the kill because it decides the outcome: in these tests 1
    // means dead and 0 means injured. The survivor counts as fallen once the controller is gone.
    survivor.ganRanDu = infection;
    survivor.Controller()->Kill();
    WaitUntil([&] { return !survivor.Controller(); });
  }
  // A second tap follows at once, as an impatient player's would.
  void DoubleTap(std::string_view path) {
    // The point is read before the first tap, since that tap may take the button away.
    const Vec2 point = At(path).Position();
    Tap(path);
    TapAt(point);
  }
};

TEST_F(NightSummaryTest, ListsTheUnhurtTheWoundedAndTheDeadAndScrollsToTheLast) {
  while (Camp().Survivors().size() < 7) Recruit(kFarmerRole);
  PersistentData::SetInt(kBattleSpeedKey, 2);
  EnterQuietFight();
  Fell(Survivor(0), 1);
  Fell(Survivor(1), 0);
  Win();
  EXPECT_EQ(Time().Scale(), 1);
  // Of the seven, one died and one was injured, which leaves five. The list keeps that order: rows
  // 0 to 4 unhurt, row 5 the injured, row 6 the dead, although the dead one fell first.
  EXPECT_EQ(Text(In("SurvivorNum")), "5 unhurt");
  EXPECT_EQ(Text(In("SurvivorFuShangNum")), "1 injured");
  EXPECT_EQ(Text(In("SurvivorDeadNum")), "1 dead");
  EXPECT_EQ(Text(In("SurvivorList/Viewport/Content/#5/Content/Name")), Survivor(1).NickNameLocalization());
  EXPECT_EQ(Text(In("SurvivorList/Viewport/Content/#6/Content/Name")), Survivor(0).NickNameLocalization());
  // A normalized position of 1 is the far end, so the list has scrolled to its last row.
  EXPECT_NEAR(At(In("SurvivorList")).Get<ScrollView>().NormalizedPosition().x, 1, 0.01);
  EXPECT_FALSE(IsShown(In("OccTrigger")));
  // The loot held no coins and the flag is true; in the test with 70 coins below it stays false.
  EXPECT_TRUE(Camp().isNextChestJinBi);
}

TEST_F(NightSummaryTest, TheTeachersBadgeOpensTheirTalentWithTheNightsExperience) {
  Recruit(kTeacherRole, 2);
  EnterQuietFight();
  Win();
  ASSERT_TRUE(IsShown(In("OccTrigger")));
  Tap(In("OccTrigger"));
  EXPECT_TRUE(IsPlaying(AudioId{"2000014"}));
  // Total and initial experience are read from the same rewards that the badge's window must show.
  EXPECT_EQ(Text("TalnetTriggerModal/Content/Num"), std::to_string(Game().Rewards().Experience()));
  EXPECT_EQ(Text("TalnetTriggerModal/Content/InitNum"), std::to_string(Game().Rewards().InitExperience()));
  Tap("TalnetTriggerModal/Content/Close");
  EXPECT_TRUE(IsShown("NightEndModal2"));
}

TEST_F(NightSummaryTest, OnlyOkLeavesItAndThatGrantsAndSettlesOnce) {
  EnterQuietFight();
  const int coins = Camp().Coins().GetCurrentCoins();
  Camp().isNextChestJinBi = false;
  Win({{InventoryItem::GenJinbiItem(), 70}});
  EXPECT_FALSE(Camp().isNextChestJinBi);
  // Escape, the pad's East button and a tap beside the content must all leave the summary open, as
  // its OK button is still needed below.
  Key("escape");
  Press(PadButton::East);
  TapAt({30, 500});
  EXPECT_EQ(Time().Scale(), 1);

  // The second tap must not settle again: that would show as 140 more coins or as day 3.
  DoubleTap(In("Bottom/OkBtn"));
  EXPECT_TRUE(IsShown("ZiMuModal"));
  EXPECT_EQ(Camp().Coins().GetCurrentCoins(), coins + 70);
  // Gaining a level may use up the experience, so either sign counts as having learned something.
  EXPECT_TRUE(Survivor().Experience() > 0 || Survivor().Level() > 1);
  EXPECT_EQ(GameManager::NowSave()->Day(), 2);
}

TEST_F(NightSummaryTest, ANightThatCannotBeSavedSaysSoOnceAndTheMorningGoesOn) {
  EnterQuietFight();
  Win();
  // The file is read after the win and before saves are blocked, so equality later shows that the
  // failed attempt left the last save whole.
  const std::string lastSave = ReadFile(DataFolder() / "preferences.json");
  BlockSaves();
  Tap(In("Bottom/OkBtn"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot save")));
  EXPECT_EQ(ReadFile(DataFolder() / "preferences.json"), lastSave);
  EXPECT_TRUE(IsShown("ZiMuModal"));
  // The day moves on in memory even though nothing was written.
  EXPECT_EQ(Camp().Day(), 2);
  UnblockSaves();
  Wait(1);
  EXPECT_EQ(Text("UiTip"), "The game could not be saved. Your last save is kept.");
  // The message is still clear after 1 s and has faded out completely by 3 s.
  EXPECT_GT(At("UiTip").Get<Widget>().Opacity(), 0.9f);
  Wait(2);
  EXPECT_EQ(At("UiTip").Get<Widget>().Opacity(), 0);
}

TEST_F(NightSummaryTest, AWatchedVideoDoublesTheLootAndASkippedOneDoesNot) {
  EnterQuietFight();
  const std::string list = In("Bottom/RewardList/Viewport/Content");
  Win({{InventoryItem::GetNewSuppliesItem(kBeer.Key()), 3},
       {InventoryItem::GetNewWeaponItem(kShotgun.Key()), 1}});
  Tap(In("Bottom/AdBtn"));
  Tap("DialogAd/Content/OkBtn");
  // A skipped video gives nothing: the stack stays at 3.
  SkipAd();
  EXPECT_EQ(Text(list + "/#0/Content/InventoryItem"), "3");

  // Whether the offer is still open after a skipped video is left open here; the button is tapped
  // only when the offer has gone.
  if (!IsShown("DialogAd")) Tap(In("Bottom/AdBtn"));
  Tap("DialogAd/Content/OkBtn");
  WatchAd();
  Wait(1);
  // Doubling depends on the kind of loot: the stack of 3 becomes 6 in its own row, while the
  // shotgun gets a second, equal row. The button then gives way to a finished mark, so loot
  // doubles once.
  EXPECT_EQ(Text(list + "/#0/Content/InventoryItem"), "6");
  EXPECT_EQ(Text(list + "/#2"), Text(list + "/#1"));
  EXPECT_FALSE(IsShown(In("Bottom/AdBtn")));
  EXPECT_TRUE(IsShown(In("Bottom/AdFinish")));

  Tap(list + "/#0/Content/InventoryItem");
  EXPECT_EQ(Text("InventoryDetModal/Content/Num"), "x6");
  Tap("InventoryDetModal/Content/Close");

  Tap(In("Bottom/OkBtn"));
  // The warehouse is checked after OK, because that is what grants the loot: 6 beers and 2
  // shotguns.
  EXPECT_EQ(Camp().Warehouse().Num(ItemType::Supplies, kBeer.Key()), 6);
  EXPECT_EQ(Camp().Warehouse().Num(ItemType::Weapon, kShotgun.Key()), 2);
}

TEST_F(NightSummaryTest, UnderTheRuleAgainstDeathsOnlyADeathLosesTheRun) {
  // The same night is played twice and differs only in the infection: an injury leads to the
  // morning, a death to the loss screen.
  for (const auto& [infection, next] : {std::pair(0.0f, "ZiMuModal"), {1.0f, "FailModal"}}) {
    // Each round starts from the title with a new run, so nothing of the first can affect the
    // second. The rule is added before the fight begins.
    BootToTitle();
    StartNewRun().OpenFaZheIds.push_back(static_cast<int>(RuleId::kNoDeaths));
    Recruit(kFarmerRole);
    PersistentData::SetBool(kNightGuideDoneKey, true);
    EnterQuietFight();
    Fell(Survivor(1), infection);
    Win();
    Tap(In("Bottom/OkBtn"));
    EXPECT_EQ(velkaro::Canvas().ActiveModal()->Name(), next);
    // The day reaches 2 in both rounds, also where the run is lost.
    EXPECT_EQ(Camp().Day(), 2);
  }
}

TEST_F(NightSummaryTest, TapsLeadFromADayThroughItsNightToTheNextWhichStartsAfresh) {
  PersistentData::SetBool(kDayGuideDoneKey, true);
  // A short night lets this test reach the summary by the clock instead of forcing the end.
  SetGlobal(kNightLength, "5");
  const auto endDayAndOpenSkill = [this] {
    Tap("DayPanel/EndButton");
    Tap("FightConfirmModal/Content/OkBtn");
    // Covers the fade and the countdown, after which the building list can be tapped.
    Wait(6);
    TapAndSettle(On("BuildList/1"));
  };
  EnterDay();
  endDayAndOpenSkill();
  // Leaves a used skill and an open tactics card behind, the two things that must not carry over
  // into the second night.
  TapAndSettle(On("BuildUse/Mask/Content/UseBtn"));
  TapAndSettle(Portrait(Survivor()));
  WaitFor("NightEndModal2", 300);
  // The morning screens come in this order, and each button is given 2 s to settle before its tap.
  for (const char* button :
       {"NightEndModal2/Content/Bottom/OkBtn", "ZiMuModal/EnterBtn", "ZiMuFenPeiModal/Content/OkBtn"}) {
    WaitFor(button);
    Wait(2);
    Tap(button);
  }
  EXPECT_FALSE(IsShown("NightPanel"));

  endDayAndOpenSkill();
  EXPECT_THAT(Text(On("Top/Info1")), testing::StartsWith(Translate(TextId{"858"}, {2})));
  // The popup opens at once, so the cooldown from the first night is gone.
  EXPECT_TRUE(IsShown(On("BuildUse")));
  EXPECT_FALSE(IsShown(On("ZhanShu")));
}

TEST_F(NightSummaryTest, ASkippedNightSettlesWithoutTiringOrTeachingAnybody) {
  EnterCamp();
  const int energy = Survivor().Energy();
  velkaro::Canvas().ShowModal<FinishDayModal>();
  // At 1.5 s the dialog does not answer yet: its button, escape and the pad's East button must all
  // leave the day at 1.
  Wait(1.5f);
  TapAt(At("FinishDayModal/OkBtn").Position());
  Key("escape");
  Press(PadButton::East);
  EXPECT_EQ(Camp().Day(), 1);

  Wait(2);
  // Two quick taps settle one night, so the day is 2 and not 3.
  DoubleTap("FinishDayModal/OkBtn");
  EXPECT_TRUE(IsShown("ZiMuModal"));
  EXPECT_EQ(Camp().Day(), 2);
  EXPECT_GE(Survivor().Energy(), energy);
  EXPECT_EQ(Survivor().Experience(), 0);
}

TEST_F(NightSummaryTest, TheOfferOfThreeItemsDescribesThemAndPlaysItsVideo) {
  EnterCamp();
  // The folder overrides the assets with a template of the test's own and has to outlive the
  // dialog built from it.
  const TempFolder assets;
  AddAssetOverrides(assets.Path());
  std::filesystem::create_directories(assets.Path() / "templates/Prefabs");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the dialog loads it.
  std::ofstream(assets.Path() / "templates/Prefabs/Offer.xml") << R"(
    <Dialog behaviour="NightEndAdModal" title-name="" close="">
      <Define element="Info">
        <Row size="200 100">
          <Box name="IconBg"><Image name="Icon"/></Box><Label name="Text"/><Box name="Num"><Label name="Text"/></Box>
          <Box name="Active" size="10" active="false"/>
        </Row>
      </Define>
      <Column name="GetPanel2" behaviour="GetPanel2">
        <Row name="Con2"><Info name="Info1"/><Info name="Info2"/><Info name="Info3"/></Row>
        <Box name="TipBg"><Box name="Tip"/><Label name="Text"/></Box>
      </Column>
      <Buttons><Button name="CancelButton"/><Button name="OkButton"/></Buttons>
    </Dialog>)";
  auto& offer = velkaro::Canvas().ShowModal<NightEndAdModal>("Prefabs/Offer");
  auto& items = offer.Get<GetPanel2>("Content/GetPanel2");
  // Writes one character per item, x for a marked one and - for the others; "--x" means that just
  // the third is marked.
  const auto marks = [&] {
    std::string shown;
    for (const Ref<Object>& info : items.Child("Con2").Children())
      shown += info->Child("Active").IsActive() ? 'x' : '-';
    return shown;
  };
  int tapped = -1;
  bool isRewarded = false;
  offer.SetOnEnd({Owner::Forever(), [&](bool rewarded) { isRewarded = rewarded; }});
  items.SetOnClick({&items, [&](int index) { tapped = index; }});
  const ItemPtr prop = InventoryItem::GetNewPropItem(kFlashFreezer.Key());
  items.SetData({InventoryItem::GenFoodItem(), prop, InventoryItem::GetNewWeaponItem(kPistol.Key(), 4)});
  // Before choosing is allowed, a tap describes the item and reports its zero-based index, so the
  // second gives 1, and the marks stay on all three.
  Tap(items.Child("Con2/Info2"));
  EXPECT_EQ(marks(), "xxx");
  EXPECT_EQ(tapped, 1);
  EXPECT_EQ(items.Get<Label>("TipBg/Text").Text(), Translate(TextId(prop->Intro), prop->ParamsShow()));
  EXPECT_EQ(items.Get<Label>("Con2/Info3/Num/Text").Text(), "4");

  // Now a tap moves the choice to the tapped item alone. SetSelAll marks all three again, and
  // later taps no longer narrow it.
  items.SetCanChoose(true);
  Tap(items.Child("Con2/Info3"));
  EXPECT_EQ(marks(), "--x");
  items.SetSelAll();
  Tap(items.Child("Con2/Info1"));
  EXPECT_EQ(marks(), "xxx");

  Tap("Offer/Content/OkButton");
  // The end handler gets true once the video has been watched to its end.
  WatchAd();
  EXPECT_TRUE(isRewarded);
}

}  // namespace
}  // namespace velkaro
