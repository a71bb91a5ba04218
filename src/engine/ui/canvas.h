#pragma once

#include <span>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/painter.h"

namespace velkaro {

// The top of a tree of widgets. The screen's canvas covers the screen and is scaled so that 1920x1080 always
// fits in it. A canvas in the world (a health bar) is sorted and seen like a sprite, but never darkened.
//
// Attributes: world.
class CanvasRoot : public Drawable {
 public:
  // An object as it is drawn.
  struct Item {
    Object* object;
    Rect clip;
    Vec2 shift;
    Color tint;
    int order;
    bool greyed;
    bool ignoresPointer;
  };

  // The running ones, in the order of their enabling.
  static const std::vector<CanvasRoot*>& All();

  bool IsInWorld() const { return _inWorld; }
  // Back to front.
  std::vector<Item> Items() const;
  void Draw(Painter& painter) const override;
  void DrawItems(std::span<const Item> items, Painter& painter) const;
  // The last of `items` that paints all of the painter's clip opaquely, hiding those under it; -1 if none
  // does.
  int LastCovering(std::span<const Item> items, const Painter& painter) const;
  // Draws nothing of `part`, an object on this canvas on the screen, but has the pictures that it would show
  // now rasterised ahead: for a part made to say what a window will show, and destroyed before the frame is
  // drawn.
  void RasteriseAhead(Object& part) const;

 private:
  // What the canvas lays over one item of it.
  Painter::State StateOf(const Item& item, Painter::State outer) const;
  void Configure(const Attributes& attributes) override;
  void OnAttach() override;
  void OnEnable() override;
  void OnDisable() override;
  void FitScreen();

  bool _inWorld = false;
};

}  // namespace velkaro
