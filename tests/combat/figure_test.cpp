/*
 * Puts single units into a test arena and checks what a player would see of them: facing,
 * animation, rising from the ground, ice, health bar, target line and short-lived effects. Each
 * test gives a few orders and then lets game time pass with Wait. The expectations sit just before
 * and just after a change is due, so the lengths and order of the waits are part of what is
 * tested.
 */
#include "combat/arena.h"
#include "combat/field_utils.h"
#include "combat/visuals/healther_bar.h"
#include "combat/visuals/indicate_line.h"
#include "engine/anim/tweens.h"
#include "engine/render/sprite.h"

namespace velkaro {
namespace {

using FigureTest = ArenaTest;

TEST_F(FigureTest, TheMostUrgentWishDecidesTheFacing) {
  auto& unit = Stand();
  unit.SetRotate(RotatePriority::Move, true);
  EXPECT_TRUE(unit.AttackRotateToTarget({1, 0}));
  EXPECT_TRUE(FacesRight(unit));
  EXPECT_NEAR(unit.WeaponFirePos({0.5f, 0}).x, 0.8f, 1e-4f);

  // Only the Move wish is left now, and its true means left. The same offset then gives -0.8
  // instead of 0.8, so the firing point is mirrored together with the body.
  unit.RemoteRotate(RotatePriority::Attack);
  EXPECT_FALSE(FacesRight(unit));
  EXPECT_NEAR(unit.WeaponFirePos({0.5f, 0}).x, -0.8f, 1e-4f);

  unit.SetRotate(RotatePriority::Move, false);
  // None of the wishes set here remains, yet the unit goes on facing right, as the last one had
  // it.
  unit.RemoteRotate(RotatePriority::Move);
  EXPECT_TRUE(FacesRight(unit));
}

TEST_F(FigureTest, TheWalkResumesAfterAOneOffAnimationAtThePaceOfThatMoment) {
  auto& unit = Walker();
  unit.PlayMoveAnim();
  const AnimationEntryPtr skill = unit.PlayTempAnim("skill");
  // A one-off that is already running is not started again, and the refusal comes back as null,
  // just as for an unknown name.
  EXPECT_EQ(unit.PlayTempAnim("skill"), nullptr);
  EXPECT_EQ(unit.PlayTempAnim("no such"), nullptr);
  unit.SetMoveAnimSpeed(2);
  EXPECT_EQ(skill->timeScale, 1);

  Wait(1.3f);
  EXPECT_EQ(Playing(unit), "walk");
  EXPECT_THAT(unit.Get<DollMove>().events, testing::ElementsAre("on"));
}

TEST_F(FigureTest, EachAttackFacesItsTargetUntilItIsOver) {
  auto& unit = Stand();
  // The standing wish points left, so a turn to the right can only come from the attack. The
  // second round shows that the first one ended cleanly.
  unit.SetRotate(RotatePriority::Move, true);
  for (int attack = 0; attack < 2; ++attack) {
    unit.AttackRotateToTarget({1, 0});
    ASSERT_NE(unit.PlayAttackAnim("attack"), nullptr);
    Wait(0.4f);
    EXPECT_TRUE(FacesRight(unit) && unit.IsPlayingTempAnim()) << attack;
    Wait(0.2f);
    EXPECT_FALSE(FacesRight(unit) || unit.IsPlayingTempAnim()) << attack;
  }
}

TEST_F(FigureTest, ASkillThatWaitsForItsAnimationHearsOfBeingCutShort) {
  auto& unit = Walker();
  unit.Move()->SetTargetPos({5, 0});
  unit.PlayTempAnim("skill")->OnInterrupt.Connect(unit, [&] { unit.SetStop("skill", false); });
  // Nothing but the interrupt handler lifts this stop, so if StopMove cut the skill without a
  // signal, the unit would be held for good.
  unit.SetStop("skill", true);

  unit.Move()->StopMove();

  EXPECT_EQ(Playing(unit), "idle");
  EXPECT_FALSE(unit.IsStopMove());
}

TEST_F(FigureTest, ARisingUnitIsHeldUntilItIsOutOfTheGround) {
  auto& unit = Walker();
  unit.DrillOut();
  Wait(0.2f);
  // The rise lowers the skin, holds the unit and halts its animation. All three must be undone
  // together by 0.6 seconds.
  EXPECT_LT(unit.Child("Skin").LocalPosition().y, -0.1f);
  EXPECT_TRUE(unit.IsStopMove());
  EXPECT_EQ(unit.SkeletonAnimation()->TimeScale(), 0);

  Wait(0.4f);
  EXPECT_EQ(unit.Child("Skin").LocalPosition().y, 0);
  EXPECT_FALSE(unit.IsStopMove());
  EXPECT_EQ(Playing(unit), "walk");
  EXPECT_EQ(unit.SkeletonAnimation()->TimeScale(), 1);
}

TEST_F(FigureTest, TheResetLeavesNothingOfTheLastFight) {
  struct Mark : Behaviour {};
  auto& unit = Walker();
  const Mark* oldMark = &unit.AddEffectComponent<Mark>();
  // Adding the same type twice hands back the first component, so a different address after the
  // reset means that the old one was dropped.
  EXPECT_EQ(&unit.AddEffectComponent<Mark>(), oldMark);
  unit.AddUserDataInt("stacks", 3);
  unit.SetRotate(RotatePriority::High, false);
  const Tween shrinking = unit.ManageTween(TweenScale(unit.Self(), 0.5f, 5));
  unit.DrillOut();
  Wait(0.1f);

  // This falls in the middle of the rise, so the reset itself has to lift the skin and restart the
  // animation.
  unit.ClearFightStatus();

  EXPECT_NE(&unit.AddEffectComponent<Mark>(), oldMark);
  EXPECT_EQ(unit.UserDataInt("stacks"), 0);
  EXPECT_FALSE(shrinking.IsActive());
  EXPECT_TRUE(unit.IsRotateLeft());
  EXPECT_EQ(unit.Child("Skin").LocalPosition().y, 0);
  EXPECT_EQ(unit.SkeletonAnimation()->TimeScale(), 1);
}

TEST_F(FigureTest, AUnitThatIsResetOnItsWayDoesNotGlideOnStandingStill) {
  auto& unit = Walker();
  unit.Move()->SetTargetPos({5, 0});
  unit.ClearFightStatus();
  // An idle figure whose goal still stood would slide over the ground.
  EXPECT_EQ(Playing(unit), "walk");
}

TEST_F(FigureTest, IceComesOnceMeltsSlowlyAndReturnsWithTheNextFrost) {
  auto& unit = Walker();
  const Object& effects = unit.Child("Effect");
  unit.SetFrozen(true);
  unit.SetFrozen(true);
  EXPECT_EQ(effects.ChildCount(), 1);
  EXPECT_TRUE(unit.IsStopMove());

  unit.SetFrozen(false);
  Wait(0.2f);
  EXPECT_TRUE(effects.ChildAt(0).Get<Skeleton>().IsPlaying("off"));
  unit.SetFrozen(true);
  // Long enough for a removal left over from the interrupted melting to strike, which would take
  // the new ice away.
  Wait(1);
  ASSERT_EQ(effects.ChildCount(), 1);
  EXPECT_TRUE(effects.ChildAt(0).Get<Skeleton>().IsPlaying("sustained"));
}

TEST_F(FigureTest, TheHealthBarIsSolidForThreeSecondsAfterTheLastChange) {
  auto& unit = Stand();
  HealtherBar& bar = *unit.GetHealtherBar();
  const Sprite& fill = unit.Get<Sprite>("HealthBar/Health/Value");
  const float resting = fill.Alpha();
  unit.AddHealth(-50);
  Wait(2);
  unit.AddHealth(-25);
  EXPECT_FLOAT_EQ(bar.Fill(), 0.25f);
  // The bar is 4.9 seconds past the first hit but only 2.9 past the second, so each change starts
  // the three seconds anew.
  Wait(2.9f);
  EXPECT_EQ(fill.Alpha(), 1);
  Wait(0.2f);
  EXPECT_EQ(fill.Alpha(), resting);
  EXPECT_LT(resting, 1);

  bar.PlayFromToAnim(-5, 100, 100);
  EXPECT_EQ(bar.Fill(), 0);
  Wait(1.65f);
  EXPECT_NEAR(bar.Fill(), 0.5f, 0.02f);
  Wait(5);
  EXPECT_EQ(fill.Alpha(), 1);
}

TEST_F(FigureTest, ATauntLineReachesItsTargetFromAGiantAndCollapsesWhenItDies) {
  auto& taunted = Stand();
  taunted.Self().SetScale(2);
  auto& taunter = Stand(Vec2(0, 3));
  auto& line = taunted.AddEffectObject("line", "Prefabs/Game/Survivor/IndicateLine").Get<IndicateLine>();
  const Sprite& shaft = line.Get<Sprite>("2");

  line.SetTarget(taunter.GetHealther());
  taunter.Self().SetPosition({0, 4});
  Wait(0.1f);
  // The owner is drawn at double size, but the line must still end at the target's world height of
  // 4, where the target moved after it was set.
  EXPECT_NEAR(shaft.WorldBounds().min.y, 0.3f, 0.01f);
  EXPECT_NEAR(shaft.WorldBounds().max.y, 4, 0.01f);

  taunter.Kill();
  Wait(0.1f);
  EXPECT_EQ(shaft.Width(), 0);
}

TEST_F(FigureTest, AnEffectGoesAfterItsPassesUnlessItHasNone) {
  // Three passes are over between 1.4 and 1.6 seconds, about half a second each; a count of 0
  // means no end.
  const Ref<Object> thrice = GameUtils::PlaySkeletonEffect("Skeleton/Doll", {1, 2}, "attack", 3);
  const Ref<Object> lasting = GameUtils::PlaySkeletonEffect("吸血_SkeletonData", {1, 2}, "on", 0);
  Wait(1.4f);
  EXPECT_EQ(thrice->Position(), Vec2(1, 2));
  Wait(0.2f);
  EXPECT_FALSE(thrice);
  EXPECT_TRUE(lasting);
}

TEST_F(FigureTest, ThrownThingsPointAlongTheirWayOrSpin) {
  Object& dart = InWorld(R"(<Object behaviour="PathRotate"/>)");
  const Object& bone = InWorld(R"(<Object behaviour="SpinEffect"/>)");
  TweenMove(dart, {0, 5}, 1).SetEase(Ease::Linear);
  Wait(0.675f);
  EXPECT_NEAR(dart.Rotation(), 90, 1);
  EXPECT_NEAR(bone.Rotation(), 180, 20);
}

TEST_F(FigureTest, ASectorLiesWhereItIsToldWhereverItsObjectStands) {
  auto& region = InWorld(R"(<Object at="3 1" behaviour="Collider" radius="1"/>)").Get<Collider>();
  // A sector of 60 degrees opens 30 to either side. With radius 2 that is 2 * sin 30 = 1 up and
  // down, so from the tip at (2, 2) it covers x 2 to 4 and y 1 to 3.
  SetSectorPoints(region, {2, 2}, {1, 0}, 2, 60);
  EXPECT_LT(Distance(region.Bounds().min, {2, 1}), 0.001f);
  EXPECT_LT(Distance(region.Bounds().max, {4, 3}), 0.001f);
}

}  // namespace
}  // namespace velkaro
