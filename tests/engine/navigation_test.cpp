/*
 * Sends agents across a field and checks where they stand after some simulated time. The fixture
 * starts with a mesh that has no walls, and a test rebuilds it to add some. Walker puts an agent
 * on it with a speed of 2, so the distance covered in a wait gives the place to expect.
 */
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "support/scene_test.h"

namespace velkaro {
namespace {

constexpr Rect kField{{-11, -8}, {11, 8}};

class NavigationTest : public SceneTest {
 protected:
  NavigationTest() { Navigation().Rebuild(kField, {}); }

  NavAgent& Walker(Vec2 from, Vec2 to) {
    Object& object = Scene().Root().AddChild();
    object.SetPosition(from);
    NavAgent& agent = object.Add<NavAgent>();
    agent.SetSpeed(2);
    agent.SetDestination(to);
    return agent;
  }
  static float Miss(const NavAgent& agent, Vec2 point) { return Distance(agent.Self().Position(), point); }
};

TEST_F(NavigationTest, WalksAtItsSpeedStopsAndFollowsAPositionWrite) {
  NavAgent& agent = Walker({-5, 0}, {5, 0});
  EXPECT_TRUE(agent.IsOnMesh());
  Wait(1);
  EXPECT_LT(Miss(agent, {-3, 0}), 0.1f);

  agent.SetStopped(true);
  const Vec2 held = agent.Self().Position();
  // This one's way leads straight over the held agent, which must not be pushed aside.
  Walker({-6, 0}, {0, 0});
  Wait(3);
  EXPECT_EQ(agent.Self().Position(), held);

  agent.SetStopped(false);
  // Writing the object's position moves the agent too, and it heads on for its old destination: 2
  // down in the first second, there in the next.
  agent.Self().SetPosition({5, 4});
  Wait(1);
  EXPECT_LT(Miss(agent, {5, 2}), 0.1f);
  Wait(2);
  EXPECT_LT(Miss(agent, {5, 0}), 0.02f);
}

TEST_F(NavigationTest, ACrowdSurvivesARebuildAndGoesRoundTheNewWall) {
  const Shape wall = Shape::Box(Vec2(0), {1, 8});
  std::vector<NavAgent*> crowd;
  for (int i = 0; i < 100; ++i) {
    const Vec2 place(i % 10 * 0.5f, i / 10 - 5);
    crowd.push_back(&Walker(place + Vec2(-7, 0), place + Vec2(4, 0)));
  }
  // The front column has come from -2.5 to about -0.1, inside the wall that now appears, so the
  // rebuild must also put out those it catches.
  Wait(1.2f);
  Navigation().Rebuild(kField, {wall});
  for (int frame = 0; frame < 20 * 60; ++frame) {
    Frames();
    for (const NavAgent* agent : crowd) {
      const Vec2 position = agent->Self().Position();
      ASSERT_FALSE(wall.Contains(position)) << position.x << "," << position.y << " in frame " << frame;
    }
  }
  for (const NavAgent* agent : crowd) EXPECT_GT(agent->Self().Position().x, 3);
}

TEST_F(NavigationTest, AnUnreachableDestinationMeansTheNearestPoint) {
  // The wall spans x from 2 to 4 and y from -2 to 2. Its middle is 1 from the nearest free point,
  // out of reach for a radius of 0.5 but not of 2. A path round it has two corners besides its
  // ends.
  Navigation().Rebuild(kField, {Shape::Box({3, 0}, {2, 4})});
  NavAgent& inWall = Walker({0, 0}, {2.5f, 0});
  NavAgent& offField = Walker({-8, 0}, {-50, 0});
  Wait(3);
  EXPECT_LT(Miss(inWall, {2, 0}), 0.25f);
  EXPECT_LT(Miss(offField, {-11, 0}), 0.25f);
  EXPECT_FALSE(Navigation().Sample({3, 0}, 0.5f));
  EXPECT_TRUE(Navigation().Sample({3, 0}, 2));
  EXPECT_GE(Navigation().FindPath({0, 0}, {6, 0}).size(), 4u);
}

TEST_F(NavigationTest, ItCatchesADestinationThatMovesEveryFrame) {
  NavAgent& agent = Walker({-5, 0}, {0, 0});
  Time().SetScale(3);
  Vec2 prey{0, 0};
  // A new destination each frame must not set the agent back to a standstill. The prey goes 3 in
  // all, far less than the agent can cover.
  for (int frame = 0; frame < 120; ++frame) {
    prey.y += 0.025f;
    agent.SetDestination(prey);
    Frames();
  }
  EXPECT_LT(Miss(agent, prey), 0.2f);
}

}  // namespace
}  // namespace velkaro
