/*
 * Pixels lie row after row without gaps, so (x, y) is at y * size.x + x and Cairo's stride is
 * size.x * 4 bytes. Trimming looks for pixels that are wholly zero, whereas opacity is judged by
 * the top byte alone.
 */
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

bool Bitmap::IsOpaque() const {
  // Without the first test an empty bitmap would count as opaque, since `all_of` holds for no
  // pixels.
  return !IsEmpty() && std::ranges::all_of(pixels, [](uint32_t pixel) { return pixel >> 24 == 255; });
}

glm::ivec2 Bitmap::Trim() {
  // Rows are looked at from each end, and then columns from each side only as far as the rim reaches so far,
  // so that an opaque picture costs a glance at its edges rather than a pass over every pixel.
  const auto row = [this](int y) { return pixels.begin() + static_cast<ptrdiff_t>(y) * size.x; };
  const auto isClear = [&](int y) {
    return std::all_of(row(y), row(y) + size.x, [](uint32_t p) { return p == 0; });
  };
  int top = 0;
  while (top < size.y && isClear(top)) ++top;
  if (top == size.y) {
    // Copied first, because the assignment below resets `size`.
    const glm::ivec2 nothing = size;
    *this = Bitmap(glm::ivec2(0));
    return nothing;
  }
  // Needs no bound: row `top` has a pixel that is not zero, so this stops there at the latest.
  int bottom = size.y - 1;
  while (isClear(bottom)) --bottom;
  // Both start at the far side and move outwards. In a picture 5 wide with only column 2 drawn,
  // `left` goes from 4 to 2 and `right` from 0 to 2, giving a width of 1.
  int left = size.x - 1;
  int right = 0;
  for (int y = top; y <= bottom; ++y) {
    const auto begin = row(y);
    left = static_cast<int>(std::find_if(begin, begin + left, [](uint32_t p) { return p != 0; }) - begin);
    for (int x = size.x - 1; x > right; --x) {
      if (begin[x] != 0) {
        right = x;
        break;
      }
    }
  }
  const glm::ivec2 first{left, top};
  const glm::ivec2 trimmedSize{right - left + 1, bottom - top + 1};
  if (trimmedSize == size) return first;
  Bitmap trimmed(trimmedSize);
  for (int y = 0; y < trimmed.size.y; ++y) {
    std::copy_n(row(first.y + y) + first.x, trimmed.size.x, trimmed.pixels.begin() + y * trimmed.size.x);
  }
  *this = std::move(trimmed);
  return first;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.data()));
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4);
  // Held in a variable so that the surface is freed before a failure throws.
  const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw Error("{}: {}", file.string(), cairo_status_to_string(status));
}

}  // namespace velkaro
