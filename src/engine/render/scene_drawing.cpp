#include "engine/render/scene_drawing.h"

#include <algorithm>

#include "engine/app/screen.h"
#include "engine/core/service.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace velkaro {
namespace {

// All that is to be seen below an object, apart from what is inside canvases.
struct Stage {
  struct Actor {
    const Drawable* drawable;
    int order;
    float groundY;
  };

  std::vector<Actor> actors;
  std::vector<const Lamp*> lamps;
  Color ambient;

  void Gather(const Object& object) {
    if (!object.IsActive()) return;
    if (object.AsWidget()) {
      const Ref<CanvasRoot> canvas = object.TryGet<CanvasRoot>();
      if (canvas && canvas->IsRunning() && canvas->IsInWorld()) Add(*canvas);
      return;
    }
    for (const auto& behaviour : object.OwnedBehaviours()) {
      if (!behaviour->IsRunning()) continue;
      if (const Drawable* drawable = behaviour->AsDrawable()) {
        Add(*drawable);
      } else if (typeid(*behaviour.get()) == typeid(Lamp)) {
        lamps.push_back(static_cast<const Lamp*>(behaviour.get()));
      } else if (typeid(*behaviour.get()) == typeid(GlobalLight)) {
        ambient = static_cast<const GlobalLight&>(*behaviour).GetColor();
      }
    }
    for (const auto& child : object.OwnedChildren()) Gather(*child);
  }

  void Add(const Drawable& drawable) {
    const float y = drawable.GroundY();
    if (std::isfinite(y)) actors.push_back({&drawable, drawable.SortingOrder(), y});
  }
};

void Draw(const Drawable& drawable, Painter& painter) {
  const Painter::State before = painter.state;
  Guarded([&] { drawable.Draw(painter); });
  painter.state = before;
}

}  // namespace

void DrawWorld(const Object& root, const Rect& view, Vec2 targetSize) {
  Stage stage;
  stage.Gather(root);
  std::ranges::stable_sort(stage.actors, {},
                           [](const Stage::Actor& actor) { return std::pair(actor.order, -actor.groundY); });

  const Vec2 scale = targetSize / view.Size();
  const Affine worldToScreen = Affine::From(-view.min * scale, 0, scale);
  const LightMap light(stage.ambient, stage.lamps, worldToScreen, targetSize);
  Painter painter(Service<Graphics>(), light, {worldToScreen, scale.y, {Vec2(0), targetSize}});
  for (const Stage::Actor& actor : stage.actors) Draw(*actor.drawable, painter);
}

void DrawScreen() {
  const Vec2 size = Screen().Size();
  DrawWorld(Scene().Root(), Camera::View(), size);

  std::vector<CanvasRoot*> canvases = CanvasRoot::All();
  std::erase_if(canvases, std::mem_fn(&CanvasRoot::IsInWorld));
  std::ranges::stable_sort(canvases, {}, &CanvasRoot::SortingOrder);
  const LightMap daylight;
  Painter painter(Service<Graphics>(), daylight,
                  {.restScale = Screen().CanvasScale(), .clip = {Vec2(0), size}, .snapsToPixels = true});
  for (const CanvasRoot* canvas : canvases) Draw(*canvas, painter);
}

}  // namespace velkaro
