/*
 * Checks when tweens read their start, which callbacks they raise and in what order, and where the
 * object stands at chosen moments. Slide gives a linear move whose position can be worked out by
 * hand, and Watched adds completion and kill notes to a shared list. The callbacks are tied to
 * owner, a different object from the tween's target, so they still report when the target is
 * destroyed.
 */
#include "engine/anim/tweens.h"
#include "support/scene_test.h"

namespace velkaro {
namespace {

using testing::ElementsAre;

class TweenTest : public SceneTest {
 protected:
  auto Note(std::string note) {
    return [this, note] { notes.push_back(note); };
  }
  Tween Watched(const Tween& tween) {
    return tween.OnComplete(owner, Note("complete")).OnKill(owner, Note("kill"));
  }
  Tween Slide(float to, float seconds) { return TweenMoveX(object, to, seconds).SetEase(Ease::Linear); }
  float X() const { return object.Position().x; }

  Object& object = Scene().Root().AddChild("Object");
  Tracked owner;
  std::vector<std::string> notes;
};

TEST_F(TweenTest, ReadsItsStartWhenTheDelayEnds) {
  Watched(Slide(10, 1).Delay(1).OnStart(owner, Note("start")));
  // Moving the object during the delay shows that the start is read at 1 second: at 1.5 the slide
  // is halfway from 6 to 10, at 8.
  Wait(0.5f);
  object.SetPosition({6, 0});
  Wait(1);
  EXPECT_NEAR(X(), 8, 1e-3f);
  Wait(0.5f);
  EXPECT_EQ(X(), 10);
  EXPECT_THAT(notes, ElementsAre("start", "complete", "kill"));
}

TEST_F(TweenTest, NeverCompletesOnceKilledOrOrphaned) {
  Watched(Slide(1, 1).Id(7));
  const Tween other = TweenScale(object, 2, 1);
  KillTweens(object, 7);
  EXPECT_TRUE(other.IsActive());

  Tracked link;
  Watched(Slide(1, 1).Link(link));
  // Renewing the link's life kills the tween tied to it, before it has moved the object.
  link.RenewLife();
  Wait(0.5f);
  EXPECT_EQ(X(), 0);

  Watched(Slide(1, 1));
  object.Destroy();
  Wait(2);
  EXPECT_THAT(notes, ElementsAre("kill", "kill", "kill"));
}

TEST_F(TweenTest, OfTwoOnOnePropertyTheNewerWritesLastAndBothComplete) {
  Watched(Slide(10, 2));
  Watched(Slide(-4, 1));
  // After 1 second the older slide stands at 5, but the newer one writes -4 over it and finishes.
  // Completing the rest then takes the older one to 10.
  Wait(1);
  EXPECT_EQ(X(), -4);
  CompleteTweens(object);
  EXPECT_EQ(X(), 10);
  EXPECT_THAT(notes, ElementsAre("complete", "kill", "complete", "kill"));
}

TEST_F(TweenTest, YoyoComesBackInRealTimeWhileTheGameIsPaused) {
  Time().SetScale(0);
  const Tween frozen = TweenScale(object, 3, 0.1f);
  Slide(4, 1).RealTime().Loops(2, LoopKind::Yoyo);
  // A quarter of the way back from 4 gives 3. The scale tween is due after 0.1 seconds but runs on
  // paused game time.
  Wait(1.25f);
  EXPECT_NEAR(X(), 3, 1e-3f);
  Wait(1);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(object.Scale(), Vec2(1));
  EXPECT_TRUE(frozen.IsActive());
}

TEST_F(TweenTest, ASequenceKeepsItsOrderAtAnySpeedAndInEveryLoop) {
  const Sequence inner = Sequence(object).AppendInterval(0.1f).AppendCallback(owner, Note("inner"));
  const Sequence outer = Sequence(object)
                             .AppendCallback(owner, Note("first"))
                             .Append(Slide(2, 0.2f).OnComplete(owner, Note("slid")))
                             .Join(inner)
                             .Append(Slide(5, 0.3f));
  Watched(outer.Loops(2));
  EXPECT_FLOAT_EQ(outer.Duration(), 1);
  // One loop lasts 0.5 seconds, as inner runs beside the first slide. At 0.35 the second slide is
  // halfway from 2 to 5.
  Wait(0.35f);
  EXPECT_NEAR(X(), 3.5f, 1e-3f);
  Time().SetScale(100);
  Frames();
  EXPECT_EQ(X(), 5);
  // In the first loop inner is due at 0.1 and the slide ends at 0.2. The second loop goes by in a
  // leap, where "slid" precedes "inner", the order in which they were added.
  EXPECT_THAT(notes, ElementsAre("first", "inner", "slid", "first", "slid", "inner", "complete", "kill"));
}

TEST_F(TweenTest, GotoPassesCallbacksBy) {
  // The jump to 1.5 still applies the first slide, so the second starts from 2 and is halfway to
  // 4.
  Sequence(object).Append(Slide(2, 1)).AppendCallback(owner, Note("passed")).Append(Slide(4, 1)).Goto(1.5f);
  EXPECT_FLOAT_EQ(X(), 3);
  Wait(0.5f);
  EXPECT_EQ(X(), 4);
  EXPECT_THAT(notes, testing::IsEmpty());
}

TEST_F(TweenTest, APathGoesThroughItsPoints) {
  TweenPath(object, {{2, 2}, {4, 0}}, 1).SetEase(Ease::Linear);
  Wait(0.5f);
  EXPECT_LT(Distance(object.Position(), {2, 2}), 0.01f);
  Wait(0.5f);
  EXPECT_LT(Distance(object.Position(), {4, 0}), 1e-4f);
}

TEST_F(TweenTest, NoEaseJumps) {
  // Covers the whole enum as long as its values run without gaps from 0 and InOutBounce stays
  // last.
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    for (float t = 0; t < 1; t += 0.001f) {
      ASSERT_NEAR(Eased(Ease{ease}, t), Eased(Ease{ease}, t + 0.001f), 0.05f)
          << "ease " << ease << " at " << t;
    }
  }
}

}  // namespace
}  // namespace velkaro
