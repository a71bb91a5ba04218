/*
 * Rebuilds the walkable area from scratch at the start and whenever the screen is resized. Any
 * other change to buildings or obstacles counts from the next call to Rebuild.
 */
#include "night/field/nav_surface.h"

#include "buildings/builds.h"
#include "engine/app/screen.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace velkaro {
namespace {

constexpr Vec2 kLeastHalfSize{11, 8};
// Zombies enter from beyond the screen's edge, however wide that is.
constexpr Vec2 kOffScreenMargin{1.4f, 2.6f};

}  // namespace

void NavSurface::OnStart() {
  Rebuild();
  Screen().OnResized.Connect(this, [] { Rebuild(); });
}

void NavSurface::Rebuild() {
  std::vector<Shape> obstacles;
  if (const Ref<Builds> builds = Builds::Find()) obstacles = builds->Footprints();
  for (const Ref<NavObstacle>& obstacle : Scene().Root().AllInChildren<NavObstacle>()) {
    const Collider& collider = obstacle->Get<Collider>();
    if (collider.IsRunning() && !collider.IsDoomed()) obstacles.push_back(collider.WorldShape());
  }
  // The larger value wins on each axis: a view reaching 12 by 5 gives 13.4 by 8. This relies on a
  // view centred on the origin.
  const Vec2 halfSize = glm::max(kLeastHalfSize, Camera::View().max + kOffScreenMargin);
  Navigation().Rebuild({-halfSize, halfSize}, obstacles);
}

}  // namespace velkaro
