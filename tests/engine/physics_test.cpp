/*
 * Checks what triggers report and what queries find. The watcher's circle of radius 1 at the
 * origin looks for prey only, and it notes each entry with a plus and each exit with a minus.
 * Entries come as time passes, so the tests wait for them, while queries must answer for a change
 * at once.
 */
#include "engine/physics/physics.h"
#include "support/scene_test.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr LayerMask kPrey = Layer(1);
constexpr LayerMask kScenery = Layer(2);

class Watcher : public Behaviour, public TriggerListener {
 public:
  std::vector<std::string> notes;
  std::function<void(Collider&)> onEnter;
  int stays = 0;

 private:
  void OnTriggerEnter(Collider& other) override {
    notes.push_back("+" + other.Self().Name());
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Collider&) override { ++stays; }
  // Makes a Ref to the other first, so the exit must come while the collider can still be referred
  // to.
  void OnTriggerExit(Collider& other) override { notes.push_back("-" + Ref<Collider>(other)->Self().Name()); }
};

class PhysicsTest : public SceneTest {
 protected:
  // The watcher, though declared last, is initialised before this body runs.
  PhysicsTest() { watcher.Self().Add<Collider>(Shape::Circle(Vec2(0), 1), Layer(0), kPrey); }

  Object& Body(std::string name, Vec2 position, LayerMask layer = kPrey,
               Shape shape = Shape::Circle(Vec2(0), 0.25f)) {
    Object& object = Scene().Root().AddChild(std::move(name));
    object.SetPosition(position);
    object.Add<Collider>(std::move(shape), layer);
    return object;
  }

  Watcher& watcher = Scene().Root().AddChild("Watcher").Add<Watcher>();
};

TEST_F(PhysicsTest, ATriggerMeetsOnlyItsLayersAndTellsDisabledBehaviours) {
  watcher.SetEnabled(false);
  Object& hare = Body("hare", {2, 0});
  Body("rock", {0, 0}, kScenery);
  Wait(0.1f);
  EXPECT_THAT(watcher.notes, IsEmpty());

  // The hare's near side is 1.75 away: outside a radius of 1, inside the doubled one.
  watcher.Self().SetScale(2);
  Wait(0.1f);
  EXPECT_EQ(watcher.stays, 4);
  hare.SetPosition({5, 0});
  Wait(0.1f);
  EXPECT_THAT(watcher.notes, ElementsAre("+hare", "-hare"));
}

TEST_F(PhysicsTest, ExitComesOnDeactivationAndDestructionWhileTheOtherCanBeRead) {
  Object& first = Body("first", {0, 0});
  Object& second = Body("second", {0.5f, 0});
  Wait(0.1f);
  // Deactivation tells of the exit within the call. Destruction tells of it only in the next
  // frame, so the notes below do not have it yet.
  first.SetActive(false);
  second.Destroy();
  EXPECT_THAT(watcher.notes, ElementsAre("+first", "+second", "-first"));
  Frames();
  first.SetActive(true);
  Wait(0.1f);
  EXPECT_THAT(watcher.notes, ElementsAre("+first", "+second", "-first", "-second", "+first"));
}

TEST_F(PhysicsTest, AnEntryIsDroppedIfAnEarlierListenerUndoesIt) {
  Body("first", {0, 0});
  Object& hidden = Body("hidden", {0, 0});
  Object& moved = Body("moved", {0, 0});
  // All three overlap in the same step. The first entry takes the other two away before their
  // turn, so they get neither an entry nor an exit.
  watcher.onEnter = [&](Collider&) {
    hidden.SetActive(false);
    moved.SetPosition({9, 9});
  };
  Wait(0.1f);
  EXPECT_THAT(watcher.notes, ElementsAre("+first"));
}

TEST_F(PhysicsTest, QueriesSeeAChangeAtOnce) {
  Object& parent = Scene().Root().AddChild();
  Object& crate = Body("crate", {0, 0}, kScenery, Shape::Box(Vec2(0), {2, 1}));
  crate.SetParent(parent);
  EXPECT_EQ(Physics().OverlapPoint({0.9f, 0}, kScenery).size(), 1u);
  parent.SetPosition({10, 0});
  parent.SetScale(2);
  EXPECT_THAT(Physics().OverlapPoint({0.9f, 0}, kScenery), IsEmpty());
  // The crate, 2 by 1, is doubled by its parent and centred on 10, so it reaches from 8 to 12 and
  // from -1 to 1.
  EXPECT_EQ(crate.Get<Collider>().Bounds(), (Rect{{8, -1}, {12, 1}}));
  EXPECT_EQ(crate.Get<Collider>().ClosestPoint({0, 5}), Vec2(8, 1));

  Body("post", {4, 0}, kScenery);
  // The direction is not of unit length, yet distances are in world units. The post, made after
  // the crate, comes first because it is nearer: 4 - 0.25 = 3.75.
  const std::vector<RayHit> hits = Physics().RayCastAll({0, 0}, {2, 0}, 9, kScenery);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_FLOAT_EQ(hits[0].distance, 3.75f);
  EXPECT_FLOAT_EQ(hits[1].distance, 8);
  EXPECT_FALSE(Physics().RayCast({0, 0}, {1, 0}, 3, kScenery));
}

TEST_F(PhysicsTest, TheNotchOfAPolygonIsOutside) {
  const Shape notched = Shape::Polygon({{0, 0}, {2, 2}, {-2, 2}, {-2, -2}, {2, -2}});
  // The notch opens to the right from the origin. The circle lies about 1.06 from either edge of
  // it, so it touches nothing, though a convex hull of the points would contain it.
  EXPECT_FALSE(notched.Overlaps(Shape::Circle({1.5f, 0}, 0.5f)));
  EXPECT_FALSE(notched.Overlaps(Shape::Box({1.5f, 0}, Vec2(0.5f))));
  // Tall enough to cross both arms of the notch, though its centre lies in the gap.
  EXPECT_TRUE(notched.Overlaps(Shape::Box({1.5f, 0}, {0.5f, 6})));
  EXPECT_TRUE(notched.Overlaps(Shape::Box({-1, 0}, Vec2(0.5f))));
}

}  // namespace
}  // namespace velkaro
