/*
 * Checks the walks survivors take by day: pauses, random strolls, remarks at the end and errands
 * to a pile. Pauses are fixed through the global settings before the camp is entered, so the test
 * knows when a walk may begin. Some tests let the strolls run by themselves, and others set
 * position and target by hand to bring about an arrival or a stuck walk.
 */
#include "engine/nav/nav_agent.h"
#include "engine/render/sprite.h"
#include "night/piles/la_ji_mono.h"
#include "night/piles/la_jis.h"
#include "night/walkers/free_walk.h"
#include "night/walkers/talk_panel.h"
#include "survivor_fixture.h"

namespace velkaro {
namespace {

class Strolls : public SurvivorTest {
 protected:
  static bool IsTalking(size_t index = 0) { return Figure(index).Get<TalkPanel>("TalkPanel").IsShown(); }
  // Setting the target to where the figure already stands makes the walk end at the next update,
  // as if it had been walked.
  static void ArriveAt(size_t index, Vec2 point) {
    Figure(index).Self().SetPosition(point);
    Figure(index).Move()->SetTargetPos(point);
  }
  // Equal ends leave the random pause no room. A pause of 60000 milliseconds keeps figures from
  // setting off by themselves during a test.
  static void SetPause(std::string_view milliseconds) {
    SetGlobal(kStrollPauseMin, milliseconds);
    SetGlobal(kStrollPauseLimit, milliseconds);
  }
};

TEST_F(Strolls, GoFromPauseToPauseInsideTheCamp) {
  SetPause("1000");
  Arm(kPistol);
  EnterCamp();
  Wait(0.9f);
  EXPECT_FALSE(Figure().Move()->IsMoving());
  Wait(0.15f);
  EXPECT_EQ(Anim(), "Remote walk");
  int walks = 0;
  for (; walks < 4; ++walks) {
    EXPECT_TRUE(Rect::Around({0, 0}, {8.5f, 5.5f}).Contains(Figure().Move()->TargetPos()));
    // A stroll is given up after 10 seconds, so it has ended by 10.1 whether or not it arrived.
    WaitUntil([] { return !Figure().Move()->IsMoving(); }, 10.1f);
    EXPECT_EQ(Anim(), "Remote idle");
    WaitUntil([] { return Figure().Move()->IsMoving(); }, 1.1f);
  }
}

TEST_F(Strolls, AreGivenUpWhenStuckOrAfterTenSeconds) {
  SetPause("60000");
  EnterCamp();
  Figure().Self().SetPosition({-9, -4.5f});
  Figure().Move()->SetTargetPos({9, -4.5f});
  Wait(9.9f);
  EXPECT_TRUE(Figure().Move()->IsMoving());
  Wait(0.2f);
  EXPECT_FALSE(Figure().Move()->IsMoving());

  Figure().Move()->SetTargetPos({9, -4.5f});
  // At this speed the figure covers 0.08 units in 0.4 seconds, which is little enough to count as
  // stuck.
  Figure().Get<NavAgent>().SetSpeed(0.2f);
  Wait(0.4f);
  EXPECT_FALSE(Figure().Move()->IsMoving());
  EXPECT_FALSE(IsTalking());
}

TEST_F(Strolls, EndInARemarkOneAtATimeAndNotAtNight) {
  SetPause("60000");
  Recruit(kDoctorRole);
  EnterCamp();
  // The bubble is named after the quarter of the camp the speaker stands in. The point with x = 0
  // shows that the middle counts as right.
  const std::pair<Vec2, std::string> quarters[] = {
      {{-4, 4}, "LT"}, {{-4, -4}, "LB"}, {{0, 4}, "RT"}, {{4, -4}, "RB"}};
  for (const auto& [point, bubble] : quarters) {
    ArriveAt(0, point);
    Frames(2);
    // The second survivor arrives while the first is talking and has to stay silent. Its remark is
    // dropped and not kept for later.
    ArriveAt(1, kField);
    Wait(4.3f);
    EXPECT_TRUE(Figure(0).Child("TalkPanel/" + bubble).IsActive()) << bubble;
    EXPECT_FALSE(IsTalking(1));
    Wait(0.3f);
    EXPECT_FALSE(IsTalking(0));
  }

  ArriveAt(1, kField);
  Frames(2);
  EXPECT_TRUE(IsTalking(1));
  BeginNight();
  ArriveAt(0, -kField);
  Frames(2);
  EXPECT_FALSE(IsTalking(0) || IsTalking(1));
}

TEST_F(Strolls, LeadToAPileAlongALineAndGoOnAfterwards) {
  Camp().CheckGenLaJi();
  EnterCamp();
  const LaJiInst& pile = *Camp().LaJis.at(0);
  const Ref<LaJiMono> onField = LaJis::Instance().PileOf(pile);
  Figure().Self().SetPosition({0, -4});
  Figure().DayWalk()->ClearLaJi(pile);
  Wait(1.2f);
  const auto lines = Figure().Child("EffectNoScale").AllInChildren<Sprite>();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0]->Width(), Distance(Figure().Position(), onField->Self().Position()), 0.1f);
  EXPECT_FLOAT_EQ(lines[0]->Alpha(), 1 - Global(kErrandLineTransparency));

  WaitUntil([&] { return onField->State() == LaJiState::Finish; });
  // Getting 1.5 units away from the finished pile shows that the strolls have started again.
  WaitUntil([&] { return Distance(Figure().Position(), onField->Self().Position()) > 1.5f; }, 60);
}

TEST_F(Strolls, TheLogisticsDogsWalkWaitsForItsErrand) {
  SetPause("100");
  EnterCamp();
  Figure().DayWalk()->Remove();
  // The old walk has to be gone before the new one is added, or two movements would steer the same
  // figure.
  Frames();
  Figure().Self().SetPosition(kField);
  auto& walk = Figure().Self().Add<DogHelpNightMove>();
  Frames();
  walk.ForceMoveTo(kField + Vec2(1, 0), false, "repair");
  const Sprite& line = walk.AddIndicateLine("repair", "Prefabs/Game/Survivor/ChestLine");
  Wait(2);
  // The pause is a tenth of a second, so in 2 seconds an ordinary walk would have chosen a new
  // target. The errand holds it until SetForceMoveFinish.
  EXPECT_EQ(walk.TargetPos(), kField + Vec2(1, 0));
  EXPECT_EQ(line.Self().LocalPosition(), Vec2(0, -0.2f));
  walk.SetForceMoveFinish();
  Wait(1);
  EXPECT_LT(Figure().Position().x, kField.x + 0.5f);
}

}  // namespace
}  // namespace velkaro
