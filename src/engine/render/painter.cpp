#include "engine/render/painter.h"

#include <algorithm>
#include <array>

#include "engine/core/numbers.h"
#include "engine/render/text.h"

namespace velkaro {
namespace {

constexpr std::array<Vec2, 4> kCorners{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
// A picture this long is too slow to rasterise anew while its scale is tweened.
constexpr float kLargePicture = 1000;
constexpr float kLongestRaster = 8192;

Rect Within(const Rect& outer, const Rect& fractions) {
  return {outer.At(fractions.min), outer.At(fractions.max)};
}

// Keeps what lies on the side of `edge` that `sign` points to.
std::vector<Vertex> Cut(const std::vector<Vertex>& polygon, int axis, float edge, float sign) {
  std::vector<Vertex> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& from = polygon[i];
    const Vertex& to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = (from.position[axis] - edge) * sign;
    const float toDepth = (to.position[axis] - edge) * sign;
    if (fromDepth >= 0) kept.push_back(from);
    if ((fromDepth >= 0) == (toDepth >= 0)) continue;
    const float t = fromDepth / (fromDepth - toDepth);
    kept.push_back(
        {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
  }
  return kept;
}

// The part of `rect` that shows through `clip`, in fractions of it, widened to whole twentieths so that a
// picture that moves a little, or zooms within a clip of its own, keeps what was rasterised. An edge that
// strays past a twentieth by less than half a pixel of the `size` it is rasterised at stays on it.
Rect ShownPart(const Affine& toScreen, const Rect& rect, const Rect& clip, glm::ivec2 size) {
  constexpr float kSteps = 20;
  const Vec2 slack = kSteps * 0.5f / Vec2(size);
  const Affine toRect = toScreen.Inverse();
  Rect shown{Vec2(1), Vec2(0)};
  for (const Vec2 corner : kCorners) {
    const Vec2 fraction = (toRect * clip.At(corner) - rect.min) / rect.Size();
    shown = {glm::min(shown.min, fraction), glm::max(shown.max, fraction)};
  }
  return {glm::clamp(glm::floor(shown.min * kSteps + slack) / kSteps, 0.0f, 1.0f),
          glm::clamp(glm::ceil(shown.max * kSteps - slack) / kSteps, 0.0f, 1.0f)};
}

}  // namespace

Painter::Placed Painter::Place(const Picture& picture, const Affine& toWorld, const Rect& rect,
                               const Brush& brush) const {
  const Vec2 lengths = picture.Size() * brush.pixelSize;
  const bool large = glm::max(lengths.x, lengths.y) * state.restScale > kLargePicture && state.snapsToPixels;
  const float sharpness =
      large ? state.restScale : Sharpness(brush.steadyPlacement ? *brush.steadyPlacement : toWorld);
  const glm::ivec2 size = glm::clamp(glm::round(lengths * sharpness), 1.0f, kLongestRaster);
  const Affine toScreen = Snapped(toWorld, rect.min);
  // A large picture, such as one that covers the screen and reaches past its edges, is rasterised only as far
  // as it shows.
  const Rect part =
      large && !picture.IsSliced() ? ShownPart(toScreen, rect, state.clip, size) : Rect{Vec2(0), Vec2(1)};
  return {toScreen, size, part, state.greyed ? Picture::Look::Grey : Picture::Look::Plain};
}

void Painter::DrawPicture(const Picture& picture, const Affine& toWorld, const Rect& rect,
                          const Brush& brush) {
  const Affine toScreen = Snapped(toWorld, rect.min);
  if (brush.color.a * state.tint.a <= 0 || rect.IsEmpty() || !toScreen.Bounds(rect).Overlaps(state.clip))
    return;

  const Placed placed = Place(picture, toWorld, rect, brush);
  const glm::ivec2 size = placed.size;
  const Rect& part = placed.part;
  const Picture::Look look = placed.look;
  if (state.ahead) {
    _graphics.Keep(picture, size, look, part);
    // The glow as a drawn frame treats it: kept by night, made ahead by day.
    if (brush.lighting == Lighting::Unlit || !picture.MayGlow()) return;
    if (_light.Darkness() > 0) return _graphics.Keep(picture, size, Picture::Look::Glow, part);
    return _graphics.RasteriseAhead(picture, size, Picture::Look::Glow, part);
  }
  const Raster raster = _graphics.RasterOf(picture, size, look, part);
  if (picture.IsSliced()) return DrawSliced(raster, picture, toScreen, rect, brush);
  DrawWhole(raster, toScreen, rect, brush);

  if (brush.lighting == Lighting::Unlit || !picture.MayGlow()) return;
  // What shines by night is made by day, as it will be shown then.
  if (_light.Darkness() == 0) return _graphics.RasteriseAhead(picture, size, Picture::Look::Glow, part);
  Brush glow = brush;
  glow.lighting = Lighting::Unlit;
  glow.color.a *= _light.Darkness();
  DrawWhole(_graphics.RasterOf(picture, size, Picture::Look::Glow, part), toScreen, rect, glow);
}

bool Painter::Covers(const Picture& picture, const Affine& toWorld, const Rect& rect, const Brush& brush,
                     const Rect& area) const {
  if (picture.IsSliced() || brush.sweep || brush.crop != Rect{Vec2(0), Vec2(1)} ||
      brush.lighting != Lighting::Unlit || brush.color.a * state.tint.a < 1 || rect.IsEmpty())
    return false;
  // Only one that is not turned: its corners then bound it exactly.
  const Affine toScreen = Snapped(toWorld, rect.min);
  if (toScreen.x.y != 0 || toScreen.y.x != 0 ||
      !toScreen.Bounds(rect).Intersection(state.clip).Contains(area))
    return false;
  const Placed placed = Place(picture, toWorld, rect, brush);
  return toScreen.Bounds(Within(rect, placed.part)).Intersection(state.clip).Contains(area) &&
         _graphics.IsSolid(picture, placed.size, placed.look, placed.part);
}

void Painter::FillRect(const Affine& toWorld, const Rect& rect, const Brush& brush) {
  if (!state.ahead && brush.color.a * state.tint.a > 0 && !rect.IsEmpty())
    DrawWhole(_graphics.White(), Snapped(toWorld, rect.min), rect, brush);
}

void Painter::DrawText(const TextBlock& text, const Affine& toWorld, Vec2 topLeft, Color color, float stroke,
                       Color strokeColor) {
  const float sharpness = Sharpness(toWorld);
  const auto drawGlyph = [&](const TextBlock::Glyph& glyph, float outline, Color ink) {
    if (state.ahead) return _graphics.Keep(*glyph.font, glyph.index, sharpness, outline);
    const Raster raster = _graphics.RasterOf(*glyph.font, glyph.index, sharpness, outline);
    const Vec2 at = topLeft + Vec2(glyph.position.x, -glyph.position.y);
    // Only the baseline is put on a pixel: snapping sideways too would make the spacing uneven.
    Affine toScreen = state.worldToScreen * toWorld;
    toScreen.origin.y = Snapped(toWorld, at).origin.y;
    const Rect rect{at + raster.extent.min / sharpness, at + raster.extent.max / sharpness};
    DrawPatch(raster.texture, toScreen, rect, raster.uv, {.color = ink});
  };

  const Rect box{{topLeft.x, topLeft.y - text.size.y}, {topLeft.x + text.size.x, topLeft.y}};
  if (color.a * state.tint.a <= 0 ||
      !(state.worldToScreen * toWorld).Bounds(box.Grown(stroke)).Overlaps(state.clip))
    return;
  for (const TextBlock::Glyph& glyph : text.glyphs) {
    // Outlines overlap one another, so they have to fade faster than the letters to seem to fade with them.
    if (stroke > 0)
      drawGlyph(glyph, stroke, strokeColor.WithAlpha(strokeColor.a * color.a * color.a * state.tint.a));
  }
  for (const TextBlock::Glyph& glyph : text.glyphs) {
    drawGlyph(glyph, 0,
              glyph.color && !state.greyed ? glyph.color->WithAlpha(glyph.color->a * color.a) : color);
  }
}

// Exact at rest. A scaled object gets one of a few steps, so that a tween does not rasterise it every frame.
float Painter::Sharpness(const Affine& toWorld) const {
  constexpr float kToleratedStretch = 1.12f;
  const float stretch = (state.worldToScreen * toWorld).MaxScale() / state.restScale;
  const float halfOctaves = std::ceil(2 * std::log2(std::clamp(stretch, 0.25f, 8.0f) / kToleratedStretch));
  return state.restScale * std::exp2(halfOctaves / 2);
}

Affine Painter::Snapped(const Affine& toWorld, Vec2 corner) const {
  Affine toScreen = state.worldToScreen * toWorld;
  if (state.snapsToPixels && toScreen.x.y == 0 && std::abs(toScreen.y.y - state.restScale) < 1e-4f) {
    const Vec2 point = toScreen * corner;
    toScreen.origin += glm::round(point) - point;
  }
  return toScreen;
}

void Painter::DrawWhole(const Raster& raster, const Affine& toScreen, const Rect& rect, const Brush& brush) {
  if (brush.sweep) return DrawSwept(raster, toScreen, rect, brush);
  const Rect shown = raster.extent.Intersection(brush.crop);
  if (!raster.texture || shown.IsEmpty()) return;
  const Vec2 whole = raster.extent.Size();
  const Rect uv =
      Within(raster.uv, {(shown.min - raster.extent.min) / whole, (shown.max - raster.extent.min) / whole});
  const Rect area = Within(rect, shown);

  // Light is given at the corners, so what is large is cut up for the lamps to show on it.
  const Vec2 onScreen = area.Size() * Vec2(Length(toScreen.x), Length(toScreen.y));
  const bool lit = brush.lighting != Lighting::Unlit && _light.Darkness() > 0;
  const float piece = _light.CellSize() * (brush.lighting == Lighting::Ground ? 1 : 3);
  const Vec2 pieces = lit ? glm::clamp(glm::round(onScreen / piece), 1.0f, 160.0f) : Vec2(1);
  for (float y = 0; y < pieces.y; ++y) {
    for (float x = 0; x < pieces.x; ++x) {
      const Rect part{Vec2(x, y) / pieces, Vec2(x + 1, y + 1) / pieces};
      DrawPatch(raster.texture, toScreen, Within(area, part), Within(uv, part), brush);
    }
  }
}

void Painter::DrawSliced(const Raster& raster, const Picture& picture, const Affine& toScreen,
                         const Rect& rect, const Brush& brush) {
  const Insets& slices = picture.Slices();
  const Vec2 low{slices.left, slices.bottom};
  const Vec2 high{slices.right, slices.top};
  // The corners give way when there is no room for both.
  const Vec2 scale = glm::min(Vec2(brush.pixelSize), rect.Size() / glm::max(low + high, 1e-3f));
  const std::array<Vec2, 4> cuts{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  const std::array<Vec2, 4> uvs{raster.uv.min, raster.uv.At(low / picture.Size()),
                                raster.uv.At(1.0f - high / picture.Size()), raster.uv.max};
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      const Rect patch{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
      if (!patch.IsEmpty())
        DrawPatch(raster.texture, toScreen, patch, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}},
                  brush);
    }
  }
}

void Painter::DrawSwept(const Raster& raster, const Affine& toScreen, const Rect& rect, const Brush& brush) {
  const auto vertex = [&](Vec2 fraction) {
    const Vec2 inBitmap = (fraction - raster.extent.min) / raster.extent.Size();
    return Vertex{fraction, raster.uv.At(inBitmap), brush.color * state.tint};
  };
  const auto rim = [&](float turns) {
    return Vec2(0.5f) + Rotated({0, 1}, std::copysign(360 * turns, -*brush.sweep));
  };
  constexpr float kWedge = 0.125f;
  for (float turns = 0; raster.texture && turns < std::abs(*brush.sweep); turns += kWedge) {
    std::vector wedge{vertex(Vec2(0.5f)), vertex(rim(turns)),
                      vertex(rim(std::min(turns + kWedge, std::abs(*brush.sweep))))};
    for (const int axis : {0, 1})
      wedge = Cut(Cut(wedge, axis, raster.extent.min[axis], 1), axis, raster.extent.max[axis], -1);
    for (Vertex& corner : wedge) corner.position = toScreen * rect.At(corner.position);
    DrawClipped(raster.texture, wedge);
  }
}

void Painter::DrawPatch(SDL_Texture* texture, const Affine& toScreen, const Rect& rect, const Rect& uv,
                        const Brush& brush) {
  if (!texture) return;
  std::array<Vertex, 4> quad;
  for (size_t i = 0; i < quad.size(); ++i) {
    const Vec2 position = toScreen * rect.At(kCorners[i]);
    quad[i] = {position, uv.At(kCorners[i]), brush.color * state.tint * _light.At(position, brush.lighting)};
  }
  DrawClipped(texture, quad);
}

// Cutting here, not on the graphics card, lets clipped things share a draw call with all others.
void Painter::DrawClipped(SDL_Texture* texture, std::span<const Vertex> convex) {
  const Rect& clip = state.clip;
  if (std::ranges::all_of(convex, [&](const Vertex& vertex) { return clip.Contains(vertex.position); })) {
    return _graphics.AddPolygon(texture, convex);
  }
  std::vector<Vertex> kept(convex.begin(), convex.end());
  for (const int axis : {0, 1}) kept = Cut(Cut(kept, axis, clip.min[axis], 1), axis, clip.max[axis], -1);
  if (kept.size() > 2) _graphics.AddPolygon(texture, kept);
}

}  // namespace velkaro
