#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace velkaro {

// Pixels in memory, top row first, as premultiplied 0xAARRGGBB.
struct Bitmap {
  glm::ivec2 size{0};
  std::vector<uint32_t> pixels;

  Bitmap() = default;
  explicit Bitmap(glm::ivec2 size);

  bool IsEmpty() const { return pixels.empty(); }
  // Not empty, and every pixel fully covered.
  bool IsOpaque() const;
  Color At(int x, int y) const;
  // Drops the transparent rim, and gives the old place of the new top left corner.
  glm::ivec2 Trim();
  // Makes the folders on the way. Throws.
  void SavePng(const std::filesystem::path& file) const;
};

}  // namespace velkaro
