/*
 * Wraps a bitmap's own pixels in a Cairo surface and context, so that drawing lands there without
 * a copy; the bitmap must outlive the pen and not reallocate its pixels meanwhile.
 */
#pragma once

#include <cairo.h>

#include "engine/render/bitmap.h"

namespace velkaro {

// Draws into a bitmap with Cairo for as long as it exists.
class CairoPen {
 public:
  explicit CairoPen(Bitmap& bitmap)
      : _surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                     CAIRO_FORMAT_ARGB32, bitmap.size.x, bitmap.size.y,
                                                     bitmap.size.x * 4)),
        _context(cairo_create(_surface)) {}
  CairoPen(const CairoPen&) = delete;
  ~CairoPen() {
    cairo_destroy(_context);
    cairo_surface_destroy(_surface);
  }

  operator cairo_t*() const { return _context; }

 private:
  // Stays declared before `_context`, which is initialised from it.
  cairo_surface_t* _surface;
  cairo_t* _context;
};

}  // namespace velkaro
