/*
 * Flattens the objects under a canvas into a list in drawing order and paints it. Going down the
 * tree, `Collect` gives each item the tint, clip, shift and order laid on it from above, and
 * `StateOf` turns these into painter state for each drawable. `LastCovering` walks the same kind
 * of list from the back to find what hides the items before it. Canvases are listed while enabled,
 * and those not in the world follow the screen's size.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/app/screen.h"
#include "engine/core/service.h"
#include "engine/render/painter.h"
#include "engine/scene/attributes.h"
#include "engine/ui/widget.h"

namespace velkaro {
namespace {

constexpr Rect kNoClip{Vec2(-1e6f), Vec2(1e6f)};
constexpr Vec2 kPressedShift{0, -3};
constexpr Color kPressedTint{0.86f, 0.86f, 0.86f, 1};

struct Canvases {
  std::vector<CanvasRoot*> running;
};

// `item` comes with what those above have laid on it.
void Collect(Object& object, CanvasRoot::Item item, std::vector<CanvasRoot::Item>& items) {
  // Leaves out the whole subtree, not just this object.
  if (!object.IsActive()) return;
  item.object = &object;
  const Widget* widget = object.AsWidget();
  if (widget) {
    // Opacities multiply on the way down: 0.5 inside 0.5 gives 0.25. The two flags below, once
    // set, hold for all descendants.
    item.tint.a *= widget->Opacity();
    item.greyed |= widget->IsGreyed();
    item.ignoresPointer |= widget->IgnoresPointer();
    if (widget->SortingOverride()) {
      // Holds for the descendants too, until one overrides it again. Lifting the clip lets the
      // widget show outside an ancestor that clips.
      item.order = *widget->SortingOverride();
      item.clip = kNoClip;
    }
    if (widget->IsPressedIn()) {
      item.shift += kPressedShift;
      item.tint = item.tint * kPressedTint;
    }
  }
  items.push_back(item);
  // Narrowed after the item is stored, so a widget clips its children but not itself.
  if (widget && widget->Clips()) item.clip = item.clip.Intersection(widget->WorldRect());
  for (const auto& child : object.OwnedChildren()) Collect(*child, item, items);
}

}  // namespace

const std::vector<CanvasRoot*>& CanvasRoot::All() { return Service<Canvases>().running; }

std::vector<CanvasRoot::Item> CanvasRoot::Items() const {
  std::vector<Item> items;
  Collect(Self(), {.clip = kNoClip, .shift = Vec2(0), .tint = GetColor()}, items);
  // Has to be stable: within one order, parents stay before their children and earlier siblings
  // before later ones.
  if (!std::ranges::is_sorted(items, {}, &Item::order)) std::ranges::stable_sort(items, {}, &Item::order);
  return items;
}

void CanvasRoot::Draw(Painter& painter) const { DrawItems(Items(), painter); }

void CanvasRoot::RasteriseAhead(Object& part) const {
  std::vector<Item> items;
  // Starts at the part itself, so what its ancestors would lay on it is not included.
  Collect(part, {.clip = kNoClip, .shift = Vec2(0), .tint = GetColor()}, items);
  const LightMap daylight;
  Painter painter(Service<Graphics>(), daylight,
                  {.restScale = Screen().CanvasScale(),
                   .clip = {Vec2(0), Screen().Size()},
                   .snapsToPixels = true,
                   .ahead = true});
  DrawItems(items, painter);
}

Painter::State CanvasRoot::StateOf(const Item& item, Painter::State outer) const {
  if (_inWorld) outer.restScale /= kPixelsPerUnit;
  Painter::State state = outer;
  // The shift is in canvas units: -3 at a scale of 2 moves the origin by -6.
  state.worldToScreen.origin += item.shift * outer.restScale;
  // Uses the unshifted transform, so the clip stays in place while a pressed widget moves within
  // it.
  state.clip = outer.clip.Intersection(outer.worldToScreen.Bounds(item.clip));
  state.tint = item.tint;
  state.greyed = item.greyed;
  return state;
}

void CanvasRoot::DrawItems(std::span<const Item> items, Painter& painter) const {
  const Painter::State outer = painter.state;
  for (const Item& item : items) {
    if (item.tint.a <= 0 || item.clip.IsEmpty()) continue;
    for (const auto& behaviour : item.object->OwnedBehaviours()) {
      const Drawable* drawable = behaviour->AsDrawable();
      // The canvas is a drawable on its own root object; without the check against `this` it would
      // draw itself endlessly.
      if (!drawable || drawable == this || !drawable->IsRunning()) continue;
      // Worked out afresh from `outer` for each drawable, so that shifts do not add up and changes
      // made by one `Draw` do not reach the next.
      painter.state = StateOf(item, outer);
      drawable->Draw(painter);
    }
  }
  painter.state = outer;
}

// Gives the index of the last item that fills the painter's whole clip, or -1 if none does. With a
// full background at 0 and a full panel at 4, the answer is 4.
int CanvasRoot::LastCovering(std::span<const Item> items, const Painter& painter) const {
  for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
    const Item& item = items[static_cast<size_t>(i)];
    // Anything translucent lets the items below show through.
    if (item.tint.a < 1 || item.clip.IsEmpty()) continue;
    for (const auto& behaviour : item.object->OwnedBehaviours()) {
      const Drawable* drawable = behaviour->AsDrawable();
      if (!drawable || drawable == this || !drawable->IsRunning()) continue;
      // A copy, so that the caller's painter keeps its state.
      Painter probe = painter;
      probe.state = StateOf(item, painter.state);
      if (probe.state.clip.Contains(painter.state.clip) && drawable->Covers(probe)) return i;
    }
  }
  return -1;
}

void CanvasRoot::Configure(const Attributes& attributes) {
  Drawable::Configure(attributes);
  attributes.Read("world", _inWorld);
}

void CanvasRoot::OnAttach() {
  Self().GetOrAdd<Widget>();
  // Now, so that the widgets in it know their sizes when they are created.
  if (!_inWorld) FitScreen();
}

void CanvasRoot::OnEnable() {
  Service<Canvases>().running.push_back(this);
  if (_inWorld) return;
  Screen().OnResized.Connect(this, &CanvasRoot::FitScreen);
  FitScreen();
}

void CanvasRoot::OnDisable() {
  std::erase(Service<Canvases>().running, this);
  if (!_inWorld) Screen().OnResized.Disconnect(this);
}

void CanvasRoot::FitScreen() {
  const float scale = Screen().CanvasScale();
  Self().SetScale(scale);
  Self().SetAnchoredPosition(Screen().Size() / 2.0f);
  // Dividing by the scale makes up for `SetScale`: a 1920 by 1080 screen at scale 1.5 gives 1280
  // by 720 units, which fill the screen again.
  Self().AsWidget()->SetSize(Screen().Size() / scale);
}

}  // namespace velkaro
