/*
 * Builds small scenes from inline markup or by adding objects directly, advances them with Frames
 * or Wait, and checks what the engine did. Two probe behaviours gather the evidence: one writes
 * its lifecycle hooks to a shared list of notes, the other counts frames, physics steps and
 * finished waits. The notes pile up until they are taken, so a test that compares them exactly
 * must first discard those its setup caused. The later tests cover routines, timers, scene loads,
 * template errors, resident memory and pooling.
 */
#include "support/scene_test.h"

#include <unistd.h>

#include <fstream>

#include "engine/anim/tweens.h"
#include "engine/core/service.h"
#include "engine/scene/attributes.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

Diary& Notes() { return Service<Diary>(); }
// Leaves the list empty, so each exact comparison sees only the notes written since the previous
// take.
Diary TakeNotes() { return std::exchange(Notes(), {}); }

class Diarist : public Behaviour {
  void Note(std::string_view hook) { Notes().push_back(fmt::format("{} {}", Self().Name(), hook)); }
  void OnCreate() override { Note("created"); }
  void OnEnable() override { Note("enabled"); }
  void OnStart() override { Note("started"); }
  void OnDisable() override { Note("disabled"); }
  // The last note tells the two ways of dying apart: "torn down" when the scene is going,
  // "destroyed" when the object was removed on its own.
  void OnDestroy() override { Note(Scene().IsTearingDown() ? "torn down" : "destroyed"); }
};

class Counter : public Behaviour {
 public:
  Routine CountSeconds(TimeKind kind) {
    // The increment runs after the await in the loop body, so only completed seconds count. The
    // loop has no exit; the routine runs until something outside ends it.
    for (;; ++seconds) co_await (kind == TimeKind::Game ? Seconds(1) : RealSeconds(1));
  }
  Routine Slide() {
    co_await TweenMoveX(Self(), 4, 0.5f);
    ++seconds;
  }
  Routine SlideThenFail() {
    // The error is thrown only once Slide has finished, so seconds is already 1 when the routine
    // fails.
    co_await Slide();
    throw Error("tripped");
  }
  Routine DestroySelf() {
    co_await NextFrame();
    Self().DestroyNow();
    // Runs after the owner is destroyed but before the routine next suspends. The await that
    // follows must not resume, so "lived on" should not appear.
    Notes().push_back(Self().Name());
    co_await NextFrame();
    Notes().push_back("lived on");
  }

  int frames = 0;
  int steps = 0;
  int seconds = 0;

 protected:
  void OnFrame() override { ++frames; }

 private:
  void OnPhysicsStep() override { ++steps; }
};

class SceneGraphTest : public SceneTest {
 protected:
  SceneGraphTest() {
    Notes();
    // Templates name Diarist by string, which needs the registration. Counter is added by type in
    // NewCounter and does without.
    RegisterBehaviours<Diarist>();
  }
  Counter& NewCounter() { return Scene().Root().AddChild("Counter").Add<Counter>(); }
};

TEST_F(SceneGraphTest, HooksRunInOrderAndAnInactiveObjectWaitsToBeCreated) {
  Object& parent = InWorld(R"(<Object name="A" behaviour="Diarist">
    <Object name="B" behaviour="Diarist"/><Object name="C" behaviour="Diarist" active="false"/></Object>)");
  // Children come before their parent. C is inactive and leaves no note, not even "created".
  EXPECT_THAT(TakeNotes(), ElementsAre("B created", "B enabled", "A created", "A enabled"));
  Frames(2);
  EXPECT_THAT(TakeNotes(), ElementsAre("B started", "A started"));

  parent.SetActive(false);
  // Under an inactive parent neither this call nor the next writes a note; they only change what
  // happens when A comes back.
  parent.Child("C").SetActive(true);
  parent.Child("B").SetActive(false);
  EXPECT_THAT(TakeNotes(), ElementsAre("B disabled", "A disabled"));
  parent.SetActive(true);
  Frames();
  // C is created only now. B stays silent because its own flag is off, and A is not started a
  // second time.
  EXPECT_THAT(TakeNotes(), ElementsAre("C created", "C enabled", "A enabled", "C started"));
}

TEST_F(SceneGraphTest, AClosedObjectLastsToTheEndOfTheFrameAndThenItsHandlesThrow) {
  const Ref<Object> dialog =
      OnCanvas(R"(<Box name="D" behaviour="Diarist"><Label name="Text" literal="hi"/></Box>)");
  const Ref<Label> label = dialog->Get<Label>("Text");
  dialog->Destroy();
  // Destroy takes effect at the end of the frame, so the label still accepts text although it is
  // already doomed along with its parent.
  label->SetText("still here");
  EXPECT_TRUE(label->IsDoomed());
  Object& successor = OnCanvas(R"(<Box name="D"/>)");
  // The doomed dialog has the same name and still exists, but the lookup must pass over it.
  EXPECT_EQ(&Canvas().Child("D"), &successor);

  Frames();
  EXPECT_FALSE(dialog);
  EXPECT_THROW(label->SetText("gone"), Error);
  EXPECT_EQ(Notes().back(), "D destroyed");
}

TEST_F(SceneGraphTest, ARemovedBehaviourGivesWayToItsSuccessorAtOnce) {
  Counter& old = NewCounter();
  Object& object = old.Self();
  const Ref<Counter> handle = old;
  old.Remove();
  Counter& fresh = object.Add<Counter>();
  EXPECT_EQ(&object.Get<Counter>(), &fresh);
  Frames(3);
  EXPECT_FALSE(handle);
  EXPECT_EQ(fresh.frames, 3);
}

TEST_F(SceneGraphTest, PathsLookThroughUnnamedObjectsAndClonesKeepLiveState) {
  Object& card = OnCanvas(R"(<Box name="Card" behaviour="Diarist"><Column><Row>
    <Box name="Top" active="false"><Label name="Text"/></Box></Row></Column></Box>)");
  card.Get<Label>("Top/Text").SetText("changed");
  // Only unnamed objects such as Column and Row are looked through. Text sits below the named Top,
  // so it needs the path Top/Text.
  EXPECT_FALSE(card.Find("Text"));
  EXPECT_EQ(card.Child("Top/Text").Path(), "Canvas/Card/Top/Text");

  TakeNotes();
  Object& copy = card.CloneInto(Canvas());
  EXPECT_EQ(copy.Get<Label>("Top/Text").Text(), "changed");
  EXPECT_THAT(TakeNotes(), ElementsAre("Card created", "Card enabled"));
}

TEST_F(SceneGraphTest, ReparentingInPlaceKeepsThePlaceInTheWorld) {
  Object& parent =
      InWorld(R"(<Object at="2 1" scale="2" rotate="90"><Object name="Child" at="1 0"/></Object>)");
  Object& child = parent.Child("Child");
  child.Detach();
  // The child's offset (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by (2,
  // 1), giving (2, 3).
  EXPECT_LT(Distance(child.Position(), {2, 3}), 1e-5f);
  EXPECT_EQ(child.Scale(), Vec2(2));
  EXPECT_FALSE(child.Parent());
  // Hanging the parent below its own child would form a cycle.
  EXPECT_THROW(parent.SetParent(parent.AddChild()), Error);
}

TEST_F(SceneGraphTest, GameTimeFollowsTheScaleAndRealTimeDoesNot) {
  Counter& game = NewCounter();
  Counter& real = NewCounter();
  game.StartRoutine(game.CountSeconds(TimeKind::Game));
  real.StartRoutine(real.CountSeconds(TimeKind::Real));
  Time().SetScale(3);
  Wait(1);
  Time().SetScale(0);
  Wait(1);
  // One real second at scale 3 gives 3 game seconds, and the second at scale 0 adds none: 150
  // steps at 50 per game second. Frames go on regardless, 60 per real second for 2 seconds.
  EXPECT_EQ(game.steps, 150);
  EXPECT_EQ(game.frames, 120);
  EXPECT_EQ(game.seconds, 3);
  EXPECT_EQ(real.seconds, 2);
}

TEST_F(SceneGraphTest, DeactivationEndsRoutinesButNotDelayedCalls) {
  Counter& counter = NewCounter();
  const RoutineHandle routine = counter.StartRoutine(counter.CountSeconds(TimeKind::Game));
  counter.After(1.5f, [&counter] { counter.Self().SetActive(true); });
  counter.Self().SetActive(false);
  EXPECT_FALSE(routine.IsRunning());
  Wait(3);
  EXPECT_TRUE(counter.IsRunning());
  // The delayed call reactivated the object after 1.5 seconds, yet the ended routine did not
  // resume, or it would have counted.
  EXPECT_EQ(counter.seconds, 0);
}

TEST_F(SceneGraphTest, RoutinesAwaitTweensAndOneAnotherAndReportErrors) {
  Counter& counter = NewCounter();
  const RoutineHandle routine = counter.StartRoutine(counter.SlideThenFail());
  Wait(0.4f);
  // The slide takes 0.5 seconds: unfinished at 0.4, finished at 0.6.
  EXPECT_EQ(counter.seconds, 0);
  Wait(0.2f);
  EXPECT_EQ(counter.seconds, 1);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("tripped")));
}

TEST_F(SceneGraphTest, ARoutineMayDestroyItsOwner) {
  Counter& counter = NewCounter();
  counter.StartRoutine(counter.DestroySelf());
  Frames(4);
  EXPECT_THAT(TakeNotes(), ElementsAre("Counter"));
}

TEST_F(SceneGraphTest, TimersStackRepeatAndEndWithTheirOwner) {
  Tracked owner;
  int calls = 0;
  const Action count(owner, [&calls] { ++calls; });
  Timer timer;
  timer.Start(1, count);
  timer.Start(2, count);
  Wait(1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(timer.IsPending());
  // Restart drops the call still due at 2 seconds. Had it stayed, the count would be 2 after the
  // next wait.
  timer.Restart(3, count);
  Wait(2);
  EXPECT_EQ(calls, 1);

  timer.Repeat(0.5f, 0.5f, count);
  Wait(1);
  // Repeat adds to what is pending. Between 3 and 4 seconds it fires twice and the restarted call
  // once, so 1 + 2 + 1 = 4.
  EXPECT_EQ(calls, 4);
  owner.RenewLife();
  EXPECT_FALSE(timer.IsPending());
  Wait(1);
  EXPECT_EQ(calls, 4);
}

TEST_F(SceneGraphTest, AnAsynchronousLoadHoldsAndSparesKeptObjects) {
  AddAsset("scenes/Next.xml", R"(<Scene><Object name="New" behaviour="Diarist"/></Scene>)");
  InWorld(R"(<Object name="Old" behaviour="Diarist"/>)");
  Counter& kept = NewCounter();
  kept.Self().KeepAcrossScenes();
  Scene().OnLoaded.Connect(kept, [](const std::string& name) { Notes().push_back(name + " loaded"); });
  Scene().LoadAsync("Next");
  Frames(5);
  // The load stays at this value, with the old scene still running, until activation is allowed.
  EXPECT_EQ(Scene().LoadProgress(), 0.9f);

  TakeNotes();
  Scene().AllowActivation();
  Frames(2);
  EXPECT_THAT(TakeNotes(), ElementsAre("Old disabled", "Old torn down", "New created", "New enabled",
                                       "Next loaded", "New started"));
  // The kept counter misses no frame across the switch: 5 before it and 2 after.
  EXPECT_EQ(kept.frames, 7);
}

TEST_F(SceneGraphTest, ABrokenTemplateNamesItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<Box>\n<Label widht='3'/></Box>", "widht"},
      {"<Box>\n<Lable/></Box>", "Lable"},
      {"<Box>\n<Box behaviour='Nobody'/></Box>", "Nobody"},
      {"<Box>\n<Box gap='wide'/></Box>", "not a number"},
      {"<Box>\n<Button style='loud'/></Box>", "loud"},
      {"<Box>\n<Icon picture='Icon/none'/></Box>", "none.svg"},
      {"<Box>\n<Use template='Nothing'/></Box>", "does not exist"},
      {"<Box><Define element='Loop'><Loop/></Define>\n<Loop/></Box>", "contains itself"},
      {"<Box>\n<Box></Row></Box>", "mismatch"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { OnCanvas(bad.first); },
                testing::ThrowsMessage<Error>(AllOf(HasSubstr(".xml:2: "), HasSubstr(bad.second))));
  }
}

#ifndef __SANITIZE_ADDRESS__
// Blocks that an object holds, each with a small one between them that outlives the scene.
class Hoard : public Behaviour {
 public:
  static constexpr size_t kBlock = 64 * 1024;
  std::vector<std::unique_ptr<char[]>> blocks;
};

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  double size = 0;
  double resident = 0;
  // The first two fields are counted in pages. If the file cannot be read both stay 0, and the
  // test below fails, as 0 is not less than -40.
  statm >> size >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// The allocator keeps the room of what a scene freed, scattered among what stays, unless it is given back.
TEST_F(SceneGraphTest, ASceneThatGoesGivesTheMemoryItHeldBack) {
  AddAsset("scenes/Next.xml", "<Scene/>");
  Hoard& hoard = Scene().Root().AddChild("Hoard").Add<Hoard>();
  std::vector<std::unique_ptr<char[]>> staying;
  for (int i = 0; i < 1000; ++i) {
    hoard.blocks.push_back(std::make_unique<char[]>(Hoard::kBlock));
    std::fill_n(hoard.blocks.back().get(), Hoard::kBlock, 'x');
    // These small blocks belong to the test, not the scene, so they remain between the freed ones.
    staying.push_back(std::make_unique<char[]>(64));
  }
  const double held = ResidentMegabytes();
  Scene().Load("Next");
  Frames(2);
  // The hoard is 1000 blocks of 64 KiB, about 62.5 MB, so a drop of 40 leaves some slack.
  EXPECT_LT(ResidentMegabytes(), held - 40) << "megabytes";
}
#endif

TEST_F(SceneGraphTest, APoolHandsAReleasedObjectOutOnce) {
  AddAsset("templates/Drop.xml", "<Object/>");
  ObjectPool pool(Template::Load("Drop"));
  Object& first = pool.Take(Scene().Root(), {1, 1});
  pool.Release(first);
  // The second release must change nothing. If the object were stored twice, the last Take would
  // hand out first again while it is in use.
  pool.Release(first);
  EXPECT_EQ(&pool.Take(Scene().Root(), {2, 2}), &first);
  EXPECT_TRUE(first.IsActive());
  EXPECT_NE(&pool.Take(Scene().Root(), {3, 3}), &first);
}

}  // namespace
}  // namespace velkaro
