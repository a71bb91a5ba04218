/*
 * Draws a frame back to front, first the world and then the screen's canvases. DrawWorld gathers
 * what runs below an object, sorts it and paints it under the gathered lights. DrawScreen first
 * looks for the topmost item that covers the screen, then sends all that lies below it, world
 * included, through drawing marked as ahead.
 */
#include "engine/render/scene_drawing.h"

#include <algorithm>
#include <span>
#include <tuple>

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

  // An inactive object hides all below it. A widget ends the descent too: its canvas, if it is in
  // the world, joins as one drawable and sees to its own contents.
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
        // The type must match exactly, so a class derived from Lamp is not gathered here.
        lamps.push_back(static_cast<const Lamp*>(behaviour.get()));
      } else if (typeid(*behaviour.get()) == typeid(GlobalLight)) {
        // With several running, the one reached last sets the ambient colour.
        ambient = static_cast<const GlobalLight&>(*behaviour).GetColor();
      }
    }
    for (const auto& child : object.OwnedChildren()) Gather(*child);
  }

  void Add(const Drawable& drawable) {
    const float y = drawable.GroundY();
    // A ground that is infinite or not a number leaves the drawable out, and keeps NaN from
    // upsetting the sort.
    if (std::isfinite(y)) actors.push_back({&drawable, drawable.SortingOrder(), y});
  }
};

// Puts the painter's state back afterwards, so that what one drawable changes does not reach the
// next.
void Draw(const Drawable& drawable, Painter& painter) {
  const Painter::State before = painter.state;
  Guarded([&] { drawable.Draw(painter); });
  painter.state = before;
}

}  // namespace

void DrawWorld(const Object& root, const Rect& view, Vec2 targetSize, bool ahead) {
  Stage stage;
  stage.Gather(root);
  // Within an order, a higher ground is drawn first: at 5 and 2 the keys are -5 and -2, so the one
  // at 2 lands on top. Ties keep the order of the tree.
  std::ranges::stable_sort(stage.actors, {},
                           [](const Stage::Actor& actor) { return std::pair(actor.order, -actor.groundY); });

  const Vec2 scale = targetSize / view.Size();
  // Takes the view's minimum to zero: a view from (-10, -5), 20 by 10, on a target of 2000 by 1000
  // has scale 100 and puts the world's origin at (1000, 500).
  const Affine worldToScreen = Affine::From(-view.min * scale, 0, scale);
  const LightMap light(stage.ambient, stage.lamps, worldToScreen, targetSize);
  Painter painter(
      Service<Graphics>(), light,
      {.worldToScreen = worldToScreen, .restScale = scale.y, .clip = {Vec2(0), targetSize}, .ahead = ahead});
  for (const Stage::Actor& actor : stage.actors) Draw(*actor.drawable, painter);
}

void DrawScreen() {
  const Vec2 size = Screen().Size();
  std::vector<CanvasRoot*> canvases = CanvasRoot::All();
  // Canvases in the world are drawn by DrawWorld, among its actors.
  std::erase_if(canvases, std::mem_fn(&CanvasRoot::IsInWorld));
  std::ranges::stable_sort(canvases, {}, &CanvasRoot::SortingOrder);
  // Collected once and kept in step with `canvases`, so that the index found by LastCovering still
  // fits when the items are drawn.
  std::vector<std::vector<CanvasRoot::Item>> items;
  for (const CanvasRoot* canvas : canvases) items.push_back(canvas->Items());

  const LightMap daylight;
  Painter painter(Service<Graphics>(), daylight,
                  {.restScale = Screen().CanvasScale(), .clip = {Vec2(0), size}, .snapsToPixels = true});
  // The canvas, and its first item, from which on all is drawn.
  size_t firstCanvas = 0;
  size_t firstItem = 0;
  bool covered = false;
  // Goes from the top canvas down and stops at the first cover. With none, both indices stay 0 and
  // everything is drawn.
  for (size_t i = canvases.size(); i-- > 0 && !covered;) {
    const int cover = canvases[i]->LastCovering(items[i], painter);
    covered = cover >= 0;
    if (covered) std::tie(firstCanvas, firstItem) = std::pair(i, static_cast<size_t>(cover));
  }

  DrawWorld(Scene().Root(), Camera::View(), size, covered);
  Painter hidden = painter;
  hidden.state.ahead = true;
  for (size_t i = 0; i < canvases.size(); ++i) {
    const std::span<const CanvasRoot::Item> all = items[i];
    // If item 4 of canvas 1 covers, canvas 0 is wholly hidden, canvas 1 is hidden up to item 3,
    // and the rest is drawn.
    const size_t from = i < firstCanvas ? all.size() : i == firstCanvas ? firstItem : 0;
    const Painter::State before = painter.state;
    Guarded([&] {
      canvases[i]->DrawItems(all.first(from), hidden);
      canvases[i]->DrawItems(all.subspan(from), painter);
    });
    painter.state = before;
    hidden.state = before;
    // The state copied from `painter` has `ahead` off, so it must be set again.
    hidden.state.ahead = true;
  }
}

}  // namespace velkaro
