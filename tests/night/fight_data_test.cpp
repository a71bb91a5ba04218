/*
 * Checks what the stage of a night shows and how it is cleared away. Blood splats and value tips
 * are asked of FightData directly and followed through their short lives; the last two tests end
 * the night by settlement and by leaving in mid-fight, and look at what is left of the stage.
 */
#include "night/field/fight_data.h"
#include "app/scenes.h"
#include "combat/healther_controller.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "night/chests/chest.h"
#include "night/field/blood_auto_release.h"
#include "night/fight_manager.h"
#include "support/field_test.h"

namespace velkaro {
namespace {

class FightDataTest : public FieldTest {
 protected:
  FightDataTest() {
    EnterCamp();
    BeginNight();
  }

  static FightData& Root() { return FightData::Instance(); }
};

TEST_F(FightDataTest, ASplatFadesAndIsUsedAgainAsGoodAsNew) {
  Root().ShowBlood({1, 2}, false);
  // This reference is kept over the second ShowBlood on purpose: if a new splat were made instead
  // of this one being used again, it would not be running below.
  const Sprite& splat = Root().Self().TryGetInChildren<BloodAutoRelease>()->Get<Sprite>();
  Wait(1.5f);
  EXPECT_NEAR(splat.Alpha(), 0.5f, 0.05f);
  Wait(0.6f);
  EXPECT_FALSE(splat.IsRunning());

  Root().ShowBlood({3, 4}, true);
  Wait(0.9f);
  EXPECT_TRUE(splat.IsRunning());
  // At 0.9 s in its second use it is fully opaque, so nothing of the first fade has stayed behind.
  EXPECT_EQ(splat.Alpha(), 1);
  EXPECT_EQ(splat.Self().Position(), Vec2(3, 4));
  EXPECT_THAT(splat.GetPicture()->Name(), testing::HasSubstr("blood/big/"));
}

TEST_F(FightDataTest, AFighterShowsItsThreeNewestTipsStackedAndTheyFollowIt) {
  HealtherController& fighter = *Camp().Survivors().front()->Controller();
  fighter.SetStopMove("test", true);
  for (int value = 1; value <= 4; ++value) Root().ShowAttrTip(AttrType::Muscle, fighter, value);
  Wait(0.3f);
  const auto tips = Root().Self().AllInChildren<AttrTip>();
  const auto plate = [&](size_t tip) { return tips[tip]->Child("Canvas").Position(); };
  ASSERT_EQ(tips.size(), 3);
  // Four tips were asked for with values 1 to 4. The oldest gave way, so the first one left shows
  // 2.
  EXPECT_EQ(tips[0]->Get<Label>("Canvas/Bg/Value").Text(), "2");
  EXPECT_TRUE(tips[0]->Child("Canvas/Bg/IconMuscle").IsActive());
  EXPECT_GT(plate(1).y, plate(2).y + 0.5f);

  // Once risen they stay so, the newest lowest, as they go with their fighter.
  Wait(0.4f);
  fighter.Self().SetPosition({5, 3});
  Frames(3);
  for (size_t tip = 0; tip < 3; ++tip) {
    // With the fighter at (5, 3) the plates lie at y 4.2, 3.2 and 2.2, one unit apart, for the
    // values 2, 3 and 4.
    EXPECT_LT(Distance(plate(tip), {5, 2.2f + static_cast<float>(2 - tip)}), 0.01f) << tip;
  }
  Wait(0.9f);
  EXPECT_FALSE(Root().Self().TryGetInChildren<AttrTip>());
}

TEST_F(FightDataTest, TheSettlementLeavesOnlyTheEndOfNightContainer) {
  const Ref<Object> kept = Root().FinishDestoryParent().AddChild();
  DropChest({6, 0});
  Root().ShowAttrTip(AttrType::Power, *Camp().Survivors().front()->Controller(), 1);
  BeginMorning();
  EXPECT_EQ(Root().Self().ChildCount(), 1);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(FightManager::Instance());
  // Lets anything still pending from the fight come due while its objects are already gone.
  Wait(3);
}

TEST_F(FightDataTest, LeavingInMidFightEndsTheVisitAndItsStage) {
  StartFight();
  // Leaves with a chest just tapped and a tip on show, so there is unfinished work when the scene
  // changes.
  TapWorld(DropChest({6, 0}).Position());
  Root().ShowAttrTip(AttrType::Power, *Camp().Survivors().front()->Controller(), 1);
  LoadEnterScene();
  WaitForScene("Enter");
  EXPECT_FALSE(FightData::Find() || LiveCamp());
  // The run must still be playable after the broken-off night, through a whole night and back into
  // the camp.
  ReloadRun();
  PassNight();
  EnterCamp();
}

}  // namespace
}  // namespace velkaro
