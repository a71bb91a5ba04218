#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace velkaro {

enum class FontFace { Body, Bold, Heading };

struct TextStyle {
  FontFace face = FontFace::Body;
  float size = 26;
  // Where each line lies between left (0) and right (1).
  float align = 0;
  bool capitals = false;
};

// A font at one size, as the shaper has chosen it for some characters. It lasts as long as the process.
struct Font;

// A text broken into lines and glyphs. Positions are pixels from the top left, y down.
struct TextBlock {
  struct Glyph {
    const Font* font;
    uint32_t index;
    // On the baseline.
    Vec2 position;
    // Inside a colour tag.
    std::optional<Color> color;
  };

  std::vector<Glyph> glyphs;
  // The lines as they were broken, without tags.
  std::vector<std::string> lines;
  Vec2 size{0};
  bool brokeAWord = false;
  bool lacksGlyphs = false;
};

// A `width` of 0 wraps nothing. Recent results are remembered.
std::shared_ptr<const TextBlock> ShapeText(std::string_view richText, const TextStyle& style, float width,
                                           const std::string& language);
std::string WithoutTags(std::string_view richText);

// White, or with `stroke` its outline of that width. `origin` is where the glyph's position lies in the
// bitmap.
Bitmap RasteriseGlyph(const Font& font, uint32_t index, float scale, float stroke, glm::ivec2& origin);

}  // namespace velkaro
