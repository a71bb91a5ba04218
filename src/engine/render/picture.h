#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace velkaro {

// A drawing, or one part of a sheet of them (see docs/art.md). Pictures are loaded once and never change, so
// their addresses can be kept and compared. Lengths are pixels at 1920x1080.
class Picture {
 public:
  enum class Look { Plain, Grey, Glow };

  // "BuildIcon/3" is `assets/art/BuildIcon/3.svg`. Throws an error that names the file.
  static const Picture& Load(std::string_view path);
  static bool Exists(std::string_view path);
  // The drawings under a folder of the content, such as "art/Icon", in the order of their paths.
  static std::vector<std::filesystem::path> SheetsUnder(std::string_view folder);
  // Reads and parses a drawing now, so that it does not wait on its file when it is first shown. Throws an
  // error that names the file.
  static void ReadAhead(const std::filesystem::path& sheet);
  // The group `id` of a sheet, on the whole sheet's canvas. Null if there is no such group.
  static const Picture* FindPart(const std::filesystem::path& sheet, const std::string& id);
  static const Picture& LoadSheet(const std::filesystem::path& sheet);

  const std::string& Name() const { return _name; }
  Vec2 Size() const;
  // The size in the drawing's own coordinates.
  Vec2 ViewSize() const;
  // As a fraction of the size, from the bottom left.
  Vec2 Anchor() const;
  const Insets& Slices() const;
  bool IsSliced() const { return Slices().Total() != Vec2(0); }
  // Whether anything in it shines at night.
  bool MayGlow() const;
  // The `data-pivot` of a part, in the drawing's own coordinates.
  const Vec2* Pivot() const;

  // At `size`, leaving out the pixels of `leftOut` at each edge, which must be whole.
  Bitmap Rasterise(glm::ivec2 size, Look look, const Insets& leftOut = {}) const;
  // The same, from a copy of the drawing parsed for this call alone, so that another thread may do it
  // while this one draws. It is slower, by the parsing.
  Bitmap RasteriseApart(glm::ivec2 size, Look look, const Insets& leftOut = {}) const;

 private:
  class Sheet;

  Bitmap Rasterise(glm::ivec2 size, Look look, const Insets& leftOut, bool apart) const;

  std::string _name;
  std::string _part;
  std::shared_ptr<Sheet> _sheet;
};

}  // namespace velkaro
