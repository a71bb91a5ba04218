/*
 * Checks that building skills and props act once per use, explain a refusal and give time back
 * afterwards. Both follow one path: a tap on a list row opens a popup, and the popup's use button
 * spends the skill or the prop. Buildings and stock are set up before the fight is entered. The
 * prop tests inherit the skill paths, so they can fire a skill first and then see what a prop does
 * to its cooldown.
 */
#include "camp/lifetime/stat_data.h"
#include "engine/anim/skeleton.h"
#include "night_fixture.h"

namespace velkaro {
namespace {

class NightSkillsTest : public NightScreenTest {
 protected:
  const std::string _fire = On("BuildUse/Mask/Content/UseBtn");
  const std::string _cooling = On("BuildList/1/Content/Cooling");

  // The table holds the building's name as a text id, so the name is translated first and then put
  // into the refusal.
  static std::string Refusal(const char* text, BuildId kind) {
    return Translate(TextId(text), {Translate(TextId(Tables().TbBuild[kind].Name))});
  }
};

TEST_F(NightSkillsTest, ASkillFiresOnceAndIsReadyAgainAfterItsCooldown) {
  EnterQuietFight();
  Healther& house = *Plot(kMainHouse).GetHealther();
  // At health 1, the healing of the skill shows up as a simple rise above 1.
  house.SetHealth(1);
  TapAndSettle(On("BuildList/1"));
  EXPECT_EQ(Time().Scale(), Global(kPopupGameSpeed));
  Tap(_fire);
  // A second click goes straight to the button before the popup can leave; the counter must still
  // read 1.
  Pointer().Click(At(_fire));
  EXPECT_EQ(Stats().useHouseCounter, 1);
  EXPECT_GT(house.Health(), 1);
  EXPECT_EQ(Time().Scale(), 1);

  const int cooldown = Camp().HouseBuild()->cooldownTime();
  Wait(1.5f);
  // The label rounds up: with a cooldown of 20, for example, 18.5 s are left after 1.5 s and it
  // reads 19.
  EXPECT_EQ(Text(_cooling), std::to_string(cooldown - 1));
  Tap(On("BuildList/1"));
  EXPECT_TRUE(IsPlaying(AudioId{"144"}));
  EXPECT_FALSE(IsShown(On("BuildUse")));
  // The full cooldown is waited for on top of the 1.5 s already gone, so the skill is ready with
  // time to spare.
  Wait(static_cast<float>(cooldown));
  Tap(On("BuildList/1"));
  Tap(_fire);
  EXPECT_EQ(Stats().useHouseCounter, 2);
}

TEST_F(NightSkillsTest, ABuildingThatCannotActIsGreyAndSaysWhy) {
  // Sets up two of the three refusals: a building with a day of work left and a destroyed one. The
  // radio station, not erected here, still has its row and gives the third.
  Erect(kTurret)->buildRemainDay = 1;
  Erect(kInfirmary)->status = BuildStatus::Destroy;
  EnterQuietFight();
  EXPECT_EQ(At(On("BuildList")).ChildCount(), 4);
  for (const auto& [kind, text] :
       {std::pair(kTurret, "2239"), {kInfirmary, "2248"}, {kRadioStation, "904"}}) {
    const std::string item = On("BuildList/" + kind.String());
    EXPECT_TRUE(Shows(item + "/Content/IconBg/Icon", fmt::format("BuildIcon/skill{}gray", kind.Key())));
    Tap(item);
    EXPECT_EQ(Tip(), Refusal(text, kind));
  }
}

TEST_F(NightSkillsTest, ABuildingThatFallsBehindItsPopupDoesNotFire) {
  Erect(kTurret);
  EnterQuietFight();
  Tap(On("BuildList/2"));
  Plot(kTurret).Kill();
  // The grey icon proves that the screen has noticed the loss before the button of the still open
  // popup is tapped.
  WaitUntil([this] { return Shows(On("BuildList/2/Content/IconBg/Icon"), "BuildIcon/skill2gray"); });
  Tap(_fire);
  EXPECT_EQ(Stats().usePaoTaCounter, 0);
}

TEST_F(NightSkillsTest, AHeldBuildingIsEntangledUntilItIsLetGo) {
  EnterQuietFight();
  Healther& house = *Plot(kMainHouse).GetHealther();
  const Object& tentacles = At(On("BuildList/1/CanRao"));
  // Switching on, off and on again two frames apart overlaps the changes; the last state has to
  // win, with the tentacles still active after 2 s.
  for (const bool held : {true, false, true}) {
    SetStatus(house, EffectFightStatusEnum::DingShen, held);
    Frames(2);
  }
  Wait(2);
  EXPECT_TRUE(tentacles.IsActive() && tentacles.Get<Skeleton>().IsPlaying("持续"));
  Tap(On("BuildList/1"));
  EXPECT_EQ(Tip(), Translate(TextId{"1518"}, {Translate(TextId{"zombie.21.name"})}));

  SetStatus(house, EffectFightStatusEnum::DingShen, false);
  Wait(2);
  EXPECT_FALSE(tentacles.IsActive());
}

class NightPropsTest : public NightSkillsTest {
 protected:
  const std::string _list = On("PropList/Viewport/Content");
  const std::string _use = On("PropUse/Mask/Content/UseBtn");

  static void Stock(PropId prop, int count, int64_t age = 0) {
    const ItemPtr item = InventoryItem::GetNewPropItem(prop.Key());
    // The creation time is moved back before the item is stored, so a greater age sorts it further
    // to the front.
    item->CreateTime -= age;
    Camp().Warehouse().AddItem(item, count);
  }
  static int Owned(PropId prop) { return Camp().Warehouse().Num(ItemType::Prop, prop.Key()); }
};

TEST_F(NightPropsTest, TheListHasTheNightsPropsOldestFirstAndFollowsTheirUse) {
  Stock(kFlashFreezer, 1);
  Stock(kSignalFlare, 1);
  Stock(kJumpLeads, 2, 100);
  EnterQuietFight();
  // Three kinds are stocked but two rows appear, as one is no prop for the night. The two jump
  // leads come first, being 100 older although added last.
  EXPECT_EQ(Text(_list), "2 1");

  // Tapping the other row while a popup is open must switch it to that prop.
  TapAndSettle(_list + "/#1");
  TapAndSettle(_list + "/#0");
  EXPECT_EQ(Text(On("PropUse/Mask/Content/Num")), "x2");
  Tap(_use);
  Pointer().Click(At(_use));
  EXPECT_EQ(Owned(kJumpLeads), 1);
  EXPECT_EQ(Tip(), Translate(TextId{"741"}, {Translate(TextId{"prop.2.name"})}));

  Wait(kSlide);
  // Uses the last jump lead: its row goes, the popup closes and time runs again.
  Tap(_list + "/#0");
  TapAndSettle(_use);
  EXPECT_EQ(Text(_list), "1");
  EXPECT_FALSE(IsShown(On("PropUse")));
  EXPECT_EQ(Time().Scale(), 1);
}

TEST_F(NightPropsTest, JumpLeadsMakeTheSkillsReady) {
  Stock(kJumpLeads, 1);
  EnterQuietFight();
  Tap(On("BuildList/1"));
  TapAndSettle(_fire);
  Tap(_list + "/#0");
  Tap(_use);
  EXPECT_FALSE(IsShown(_cooling));
  // Only the first row was cooling down, so only that one plays the refresh.
  EXPECT_TRUE(At(On("BuildList/1/RefreshAnim")).IsActive());
  EXPECT_FALSE(At(On("BuildList/2/RefreshAnim")).IsActive());
  Wait(2);
  EXPECT_FALSE(At(On("BuildList/1/RefreshAnim")).IsActive());
}

TEST_F(NightPropsTest, ThePopupLeavesAPauseAloneAndUsesNothingThatIsGone) {
  Stock(kJumpLeads, 1);
  EnterQuietFight();
  Tap(On("PauseButton"));
  TapAndSettle(_list + "/#0");
  // Takes the prop away behind its open popup; the use button must then do nothing, not even show
  // a tip.
  Camp().Warehouse().ReduceItem(ItemType::Prop, kJumpLeads.Key(), 1);
  TapAndSettle(_use);
  EXPECT_EQ(Tip(), "");
  TapAt(At(On("PropUse/Mask/Content/Desc")).Position());
  Wait(kSlide);
  EXPECT_TRUE(IsShown(On("PropUse")));

  // A tap on the field closes the popup, unlike one on its own text, but the pause from before
  // must remain.
  TapWorld({-4, 0});
  Wait(kSlide);
  EXPECT_FALSE(IsShown(On("PropUse")));
  EXPECT_EQ(Time().Scale(), 0);
}

}  // namespace
}  // namespace velkaro
