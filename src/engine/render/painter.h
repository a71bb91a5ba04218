#pragma once

#include <optional>
#include <span>

#include "engine/render/graphics.h"
#include "engine/render/light_map.h"

namespace velkaro {

struct TextBlock;

// How a picture is put on.
struct Brush {
  Color color;
  Lighting lighting = Lighting::Unlit;
  // The length in the object of one of the picture's pixels. It decides how sharp the picture is made, and
  // how large the corners of a sliced one are.
  float pixelSize = 1;
  // The placement that decides the sharpness, where that is not the one it is drawn with.
  const Affine* steadyPlacement = nullptr;
  // Shows only this part, in fractions of the picture.
  Rect crop{Vec2(0), Vec2(1)};
  // Shows only this much of a turn, clockwise from the top; negative goes the other way.
  std::optional<float> sweep;
};

// What a drawable draws with. It is handed placements in the world, and lengths within them.
class Painter {
 public:
  // What a canvas or a mask lays over all that is drawn within it.
  struct State {
    Affine worldToScreen;
    // Screen pixels to one length of an object that is not scaled.
    float restScale = 1;
    Rect clip;
    Color tint;
    bool greyed = false;
    bool snapsToPixels = false;
    // Draws nothing, but keeps what it would show at hand and has the pictures that are not rasterised ahead.
    bool ahead = false;
  };

  Painter(Graphics& graphics, const LightMap& light, State state)
      : state(state), _graphics(graphics), _light(light) {}

  void DrawPicture(const Picture& picture, const Affine& toWorld, const Rect& rect, const Brush& brush);
  // Whether `DrawPicture` with the same arguments would paint every pixel of `area`, on the screen, opaquely.
  // False while its raster is not known to be opaque: until it is rasterised, here or ahead.
  bool Covers(const Picture& picture, const Affine& toWorld, const Rect& rect, const Brush& brush,
              const Rect& area) const;
  void FillRect(const Affine& toWorld, const Rect& rect, const Brush& brush);
  void DrawText(const TextBlock& text, const Affine& toWorld, Vec2 topLeft, Color color, float stroke,
                Color strokeColor);

  State state;

 private:
  // Where a picture goes on the screen, and the raster of it that is shown there.
  struct Placed {
    Affine toScreen;
    glm::ivec2 size;
    Rect part;
    Picture::Look look;
  };

  Placed Place(const Picture& picture, const Affine& toWorld, const Rect& rect, const Brush& brush) const;
  float Sharpness(const Affine& toWorld) const;
  Affine Snapped(const Affine& toWorld, Vec2 corner) const;
  void DrawWhole(const Raster& raster, const Affine& toScreen, const Rect& rect, const Brush& brush);
  void DrawSliced(const Raster& raster, const Picture& picture, const Affine& toScreen, const Rect& rect,
                  const Brush& brush);
  void DrawSwept(const Raster& raster, const Affine& toScreen, const Rect& rect, const Brush& brush);
  void DrawPatch(SDL_Texture* texture, const Affine& toScreen, const Rect& rect, const Rect& uv,
                 const Brush& brush);
  void DrawClipped(SDL_Texture* texture, std::span<const Vertex> convex);

  Graphics& _graphics;
  const LightMap& _light;
};

}  // namespace velkaro
