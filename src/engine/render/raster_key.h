#pragma once

#include <glm/vec4.hpp>

#include <cstddef>

namespace velkaro {

// What a raster was made from: a picture at a size and look, or a glyph at a scale and stroke.
struct RasterKey {
  const void* source;
  int a, b, c;
  // The pixels left out at each edge.
  glm::ivec4 leftOut{0};

  bool operator==(const RasterKey&) const = default;
};

struct RasterKeyHash {
  size_t operator()(const RasterKey& key) const;
};

}  // namespace velkaro
