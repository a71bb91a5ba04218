/*
 * Checks the orders a player can give at night: tactics picked on a survivor's card, and moves
 * given by tapping the ground. The cases enter a quiet fight, so no zombies of the night itself
 * disturb the result. Tactics are read back from the survivor's `ZhanShuIds`, moves from the
 * survivor's controller or from the markers left on the field. Camp changes that the night must
 * start with, such as buildings, recruits and rules, come before the fight is entered.
 */
#include "engine/anim/skeleton.h"
#include "engine/app/screen.h"
#include "engine/render/camera.h"
#include "night/chests/chest.h"
#include "night/chests/zhan_shu_manager.h"
#include "night/field/fight_data.h"
#include "night/survivors/survivor_base_move.h"
#include "night/survivors/survivor_controller.h"
#include "night_fixture.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kOpenGround{5, 1};

class NightOrdersTest : public NightScreenTest {
 protected:
  // Tactic ids count from 1 and the list's children from 0, so tactic 5 is child `#4`.
  static std::string Tactic(int id, std::string_view part = {}) {
    return On(fmt::format("ZhanShu/Mask/Content/List/#{}{}", id - 1, part));
  }
  // Opens the first survivor's card and picks from it. Picking the tactic already held takes it
  // away, so calling this twice with the same one gives and then withdraws it.
  void Order(int tactic) {
    TapAndSettle(Portrait(Survivor()));
    TapAndSettle(Tactic(tactic));
  }
  // A survivor without a fight move counts as not under orders.
  static bool IsUnderOrders(size_t index) {
    const SurvivorBaseMove* move = SurvivorController::Of(Survivor(index))->FightMove();
    return move && move->IsControlMoving();
  }
  // Only effects looping their "on" animation count, so one that is idle or playing something else
  // is left out.
  static std::vector<Vec2> Markers() {
    std::vector<Vec2> places;
    for (const Ref<Skeleton>& effect : FightData::Instance().Self().AllInChildren<Skeleton>()) {
      if (effect->IsPlaying("on") && effect->Current()->IsLooping())
        places.push_back(effect->Self().Position());
    }
    return places;
  }
};

TEST_F(NightOrdersTest, TheCardDescribesTheSurvivorAndSlowsTheBattle) {
  EnterQuietFight();
  TapAndSettle(Portrait(Survivor()));
  const Object& mark = Survivor().Controller()->Child("Select");
  EXPECT_TRUE(mark.IsActive());
  EXPECT_EQ(Time().Scale(), Global(kPopupGameSpeed));
  EXPECT_EQ(Text(On("ZhanShu/Mask/Content/Weapon")), Translate(TextId(Survivor().Weapon()->Name)));
  EXPECT_TRUE(PersistentData::GetBool(SK_GuideZhanShu));
  Hover(Tactic(kBossFocusTactic));
  EXPECT_EQ(Text(On("ZhanShu/Tip/Desc")), Translate(TextId{"tactic.5.desc"}));

  // With the card open, a tap on the ground just closes it: the speed returns to 1 and no marker
  // appears.
  TapWorld({6, 3});
  Wait(kSlide);
  EXPECT_FALSE(IsShown(On("ZhanShu")));
  EXPECT_FALSE(mark.IsActive());
  EXPECT_EQ(Time().Scale(), 1);
  EXPECT_THAT(Markers(), IsEmpty());

  Survivor().SetWeapon(nullptr);
  TapAndSettle(Portrait(Survivor()));
  EXPECT_TRUE(IsShown(On("ZhanShu/Mask/Content/NoWeapon")));
  EXPECT_FALSE(IsShown(On("ZhanShu/Mask/Content/WeaponLevel")));
  Survivor().Controller()->Kill();
  // The card must close by itself when its survivor dies, with no tap.
  WaitUntil([this] { return !IsShown(On("ZhanShu")); });
}

TEST_F(NightOrdersTest, ATacticWithNothingToActOnIsRefusedAndTheCardStays) {
  Erect(kInfirmary);
  EnterQuietFight();
  TapAndSettle(Portrait(Survivor()));
  // The card is opened once, before the loop. Each later tap depends on the refusal having left it
  // open.
  for (const auto& [tactic, refusal] : {std::pair(kInfirmaryTactic, "2538"),
                                        {kOpenChestTactic, "2540"},
                                        {kGuardChestTactic, "2541"},
                                        {kBossFocusTactic, "2684"}}) {
    TapAndSettle(Tactic(tactic));
    EXPECT_EQ(Text("UiTip"), Translate(TextId(refusal)));
    EXPECT_THAT(Survivor().ZhanShuIds(), IsEmpty());
  }
}

TEST_F(NightOrdersTest, ATacticReplacesTheLastAndASecondChoiceTakesItAway) {
  EnterQuietFight();
  const Ref<Chest> chest = DropChest({8, 3});
  Order(kGuardChestTactic);
  EXPECT_THAT(Survivor().ZhanShuIds(), ElementsAre(kGuardChestTactic));
  Order(kOpenChestTactic);
  // The order to open has reached the chest itself, not just the survivor's list.
  EXPECT_FALSE(chest->IsIdle());
  Order(kOpenChestTactic);
  EXPECT_THAT(Survivor().ZhanShuIds(), IsEmpty());

  // The second tap lands while the card is sinking.
  TapAndSettle(Portrait(Survivor()));
  Object& onMe = At(Tactic(kGroupMoveTactic));
  Tap(onMe);
  Pointer().Click(onMe);
  // Were the second tap taken too, it would withdraw the tactic and leave the list empty.
  EXPECT_THAT(Survivor().ZhanShuIds(), ElementsAre(kGroupMoveTactic));
  Wait(kSlide);
  TapAndSettle(Portrait(Survivor()));
  EXPECT_TRUE(IsShown(Tactic(kGroupMoveTactic, "/Select")));
}

TEST_F(NightOrdersTest, TheCardOfTheFirstOfManyAndItsTipKeepOffTheScreensEdge) {
  while (Camp().Survivors().size() < 8) Recruit(kFarmerRole);
  EnterQuietFight();
  TapAndSettle(Portrait(Survivor()));
  Hover(Tactic(kInfirmaryTactic));
  // The margin is 24 canvas units turned into screen pixels, with half a pixel allowed for
  // rounding: at scale 1 the left edge must be at 23.5 or more.
  const float margin = 24 * Screen().CanvasScale();
  for (const char* part : {"ZhanShu/Mask/Content", "ZhanShu/Tip"}) {
    EXPECT_GE(At(On(part)).Get<Widget>().WorldRect().min.x, margin - 0.5f) << part;
  }
}

TEST_F(NightOrdersTest, AGroundTapMovesThoseWithNoTacticOrOnlyTheFollowers) {
  Recruit(kFarmerRole);
  Recruit(kFarmerRole);
  EnterQuietFight();
  // With nobody following, the tap moves those without a tactic, so survivors 0 and 2 go and 1
  // keeps to the boss.
  Survivor(1).AddZhanShu(kBossFocusTactic, true);
  TapWorld(kOpenGround);
  Frames(2);
  EXPECT_THAT((std::vector{IsUnderOrders(0), IsUnderOrders(1), IsUnderOrders(2)}),
              ElementsAre(true, false, true));

  // The first order has to lapse, or survivor 0 would still be moving and spoil the next check.
  Wait(GlobalSeconds(kMoveOrderTime) + 0.1f);
  EXPECT_THAT(Markers(), IsEmpty());
  // One follower changes who answers: survivor 2 alone moves now, and 0 stays although it has no
  // tactic.
  Survivor(2).AddZhanShu(kGroupMoveTactic, true);
  TapWorld(-kOpenGround);
  Frames(2);
  EXPECT_THAT((std::vector{IsUnderOrders(0), IsUnderOrders(1), IsUnderOrders(2)}),
              ElementsAre(false, false, true));

  Wait(2);
  TapWorld(kOpenGround);
  Wait(2);
  // The marker of the earlier tap at (-5, -1) must be gone, leaving one at the newest place.
  ASSERT_EQ(Markers().size(), 1);
  EXPECT_LT(Distance(Markers()[0], kOpenGround), 0.02f);
}

TEST_F(NightOrdersTest, DragsPanelsChestsAndAStaffedInfirmaryGiveNoOrder) {
  // The infirmary is staffed by giving it the survivor's id.
  Erect(kInfirmary)->glyId = Survivor().Id();
  EnterQuietFight();
  Drag(Camera::ToScreen(kOpenGround), Camera::ToScreen({6, 2}));
  TapAt(At(On("Top/Info2")).Position());
  TapWorld(Plot(kInfirmary).Position() + Vec2(0, 0.5f));

  const Ref<Chest> chest = DropChest({7, -1});
  TapWorld(chest->Position());
  EXPECT_FALSE(chest->IsIdle());
  // The chest takes no second tap until the lock time is over, so the close button is tried after
  // it.
  Wait(GlobalSeconds(kTapLockTime) + 0.1f);
  TapWorld(chest->Child("Canvas/Close").Position() - Vec2(0, 0.1f));
  EXPECT_TRUE(chest->IsIdle());
  EXPECT_THAT(Markers(), IsEmpty());
}

TEST_F(NightOrdersTest, TheRuleAgainstOrdersLeavesNoTacticAndNoMove) {
  // Added before the fight, so the card is built with an empty list and gives the rule as the
  // reason.
  Camp().OpenFaZheIds.push_back(static_cast<int>(RuleId::kNoOrders));
  EnterQuietFight();
  TapWorld(kOpenGround);
  EXPECT_THAT(Markers(), IsEmpty());
  TapAndSettle(Portrait(Survivor()));
  EXPECT_EQ(At(On("ZhanShu/Mask/Content/List")).ChildCount(), 0);
  EXPECT_THAT(Text(On("ZhanShu/Mask/Content/EmptyTip")), testing::HasSubstr(Translate(TextId{"2716"})));
}

}  // namespace
}  // namespace velkaro
