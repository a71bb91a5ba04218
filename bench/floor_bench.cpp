/*
 * Measures what one step costs for a Detour crowd and a Box2D world that hold the same units. The
 * constructor bakes the mesh and adds each unit to both libraries, so that agent i and body i
 * stand for the same unit. A step moves the crowd, copies its positions into the bodies and then
 * lets Box2D find the overlaps. Baking and spawning stay outside the timed loop.
 */
#include <DetourCrowd.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <array>

#include "engine/core/random.h"
#include "engine/nav/nav_baking.h"
#include "engine/scene/time.h"

namespace velkaro {
namespace {

constexpr float kAgentRadius = 0.2f;
constexpr uint16 kBodyBit = 1;
constexpr uint16 kRangeBit = 2;
constexpr uint16 kDefenderBit = 4;
constexpr int kDefenders = 20;

// What the libraries alone need for so many units: a bare crowd with avoidance, pressing towards a camp, and
// for each a body and a range trigger that meets the other side.
class BareCrowd {
 public:
  explicit BareCrowd(int units) : _mesh(BakeNavMesh({{-11, -8}, {11, 8}}, Buildings())) {
    _crowd.init(units, kAgentRadius, _mesh.get());
    for (int i = 0; i < units; ++i) Add(i < kDefenders);
  }

  void Step() {
    _crowd.update(kPhysicsStep, nullptr);
    for (size_t i = 0; i < _bodies.size(); ++i) {
      // Detour fills its agent slots from 0 and no agent is ever removed, so an index into
      // `_bodies` is also the agent's index.
      const float* position = _crowd.getAgent(static_cast<int>(i))->npos;
      // Detour's ground is the x-z plane, so its third coordinate becomes Box2D's y.
      _bodies[i]->SetTransform({position[0], position[2]}, 0);
    }
    _world.Step(kPhysicsStep, 1, 1);
  }

 private:
  static std::vector<Shape> Buildings() {
    std::vector<Shape> footprints{Shape::Box(Vec2(0), {1.2f, 0.7f})};
    // The angles run from 0 to 320, which makes nine boxes on an ellipse around the central one.
    for (float angle = 0; angle < 360; angle += 40)
      footprints.push_back(Shape::Box(Rotated({1, 0}, angle) * Vec2(3, 2.4f), {0.9f, 0.5f}));
    return footprints;
  }

  void Add(bool defender) {
    const Vec2 direction = Rotated({1, 0}, _random.Range(0.0f, 360.0f));
    // Defenders start 1.4 to 2.2 from the centre. The others start on an ellipse, at 6.3 to 9.9
    // along x and 3.78 to 5.94 along y, inside the baked area.
    const Vec2 from = direction * (defender ? Vec2(2) : Vec2(9, 5.4f)) * _random.Range(0.7f, 1.1f);
    const dtCrowdAgentParams params{
        .radius = kAgentRadius,
        .height = 1,
        .maxAcceleration = 100,
        .maxSpeed = 1,
        .collisionQueryRange = kAgentRadius * 4,
        .pathOptimizationRange = 6,
        .updateFlags = DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO};
    const int agent = _crowd.addAgent(std::array{from.x, 0.0f, from.y}.data(), &params);
    dtPolyRef polygon = 0;
    std::array<float, 3> goal{};
    _crowd.getNavMeshQuery()->findNearestPoly(std::array{direction.x, 0.0f, direction.y}.data(),
                                              std::array{2.0f, 2.0f, 2.0f}.data(), _crowd.getFilter(0),
                                              &polygon, goal.data());
    _crowd.requestMoveTarget(agent, polygon, goal.data());

    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    // SetTransform gives a body no velocity, so it would fall asleep, and Box2D does not update
    // contacts between sleeping bodies.
    definition.allowSleep = false;
    definition.position = {from.x, from.y};
    b2Body& body = *_bodies.emplace_back(_world.CreateBody(&definition));
    // Box2D pairs two fixtures only if each mask accepts the other's category. A defender's
    // trigger (category 2, mask 1) meets an ordinary body (category 1, mask 2), but two bodies or
    // two triggers never pair.
    AddCircle(body, 0.25f, defender ? kDefenderBit : kBodyBit, kRangeBit);
    AddCircle(body, defender ? 3 : 0.7f, kRangeBit, defender ? kBodyBit : kDefenderBit);
  }

  static void AddCircle(b2Body& body, float radius, uint16 category, uint16 mask) {
    b2CircleShape circle;
    circle.m_radius = radius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    // Sensors report overlaps without pushing, so the crowd alone decides where units stand.
    fixture.isSensor = true;
    fixture.filter.categoryBits = category;
    fixture.filter.maskBits = mask;
    body.CreateFixture(&fixture);
  }

  // Declared before the crowd, which keeps a pointer to it and so must be destroyed first.
  std::unique_ptr<dtNavMesh, NavMeshDeleter> _mesh;
  dtCrowd _crowd;
  b2World _world{{0, 0}};
  // The world owns the bodies and frees them with itself.
  std::vector<b2Body*> _bodies;
  RandomStream _random;
};

void Floor(benchmark::State& state) {
  BareCrowd crowd(static_cast<int>(state.range(0)));
  for (auto _ : state) crowd.Step();
}

BENCHMARK(Floor)->Arg(300)->Arg(1000)->Iterations(500)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace velkaro
