#include "engine/render/bitmap.h"

#include <cairo.h>

#include <algorithm>

#include "engine/core/error.h"

namespace velkaro {

Bitmap::Bitmap(glm::ivec2 size) : size(size), pixels(static_cast<size_t>(size.x * size.y)) {}

Color Bitmap::At(int x, int y) const {
  const uint32_t pixel = pixels.at(static_cast<size_t>(y * size.x + x));
  return Color::Rgb(pixel, static_cast<float>(pixel >> 24) / 255);
}

glm::ivec2 Bitmap::Trim() {
  glm::ivec2 first = size;
  glm::ivec2 last{-1};
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (pixels[static_cast<size_t>(y * size.x + x)] == 0) continue;
      first = glm::min(first, {x, y});
      last = glm::max(last, {x, y});
    }
  }
  Bitmap trimmed(glm::max(last - first + 1, 0));
  for (int y = 0; y < trimmed.size.y; ++y) {
    std::copy_n(pixels.begin() + (first.y + y) * size.x + first.x, trimmed.size.x,
                trimmed.pixels.begin() + y * trimmed.size.x);
  }
  *this = std::move(trimmed);
  return first;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.data()));
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4);
  const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw Error("{}: {}", file.string(), cairo_status_to_string(status));
}

}  // namespace velkaro
