#include "engine/render/picture.h"

#include <librsvg/rsvg.h>

#include <array>
#include <map>

#include "engine/core/error.h"
#include "engine/core/service.h"
#include "engine/io/files.h"
#include "engine/io/xml.h"
#include "engine/render/cairo_pen.h"

namespace velkaro {
namespace {

struct Pictures {
  std::map<std::string, const Picture*, std::less<>> byPath;
  std::map<std::string, std::unique_ptr<Picture>> byFileAndPart;
};

// What glows is found by drawing it once white and once black: whatever covers it cancels out.
enum Dress { kAsDrawn, kLitUp, kGlowWhite, kGlowBlack, kDressCount };
constexpr std::array<std::string_view, kDressCount> kStylesheets{"", ".window { fill: #FFE9A0 !important }",
                                                                 ".glow, .window { fill: #FFF !important }",
                                                                 ".glow, .window { fill: #000 !important }"};

uint32_t Channel(uint32_t pixel, int shift) { return pixel >> shift & 255; }

uint32_t Scaled(uint32_t pixel, uint32_t factor) {
  uint32_t scaled = 0;
  for (const int shift : {0, 8, 16, 24}) scaled |= Channel(pixel, shift) * factor / 255 << shift;
  return scaled;
}

uint32_t Greyed(uint32_t pixel) {
  const uint32_t grey = (Channel(pixel, 16) * 62 + Channel(pixel, 8) * 120 + Channel(pixel, 0) * 24) / 256;
  return (pixel & 0xFF000000) | grey * 0x010101;
}

}  // namespace

// One SVG file.
class Picture::Sheet {
 public:
  explicit Sheet(const std::filesystem::path& file) : _file(file) {
    const XmlElement root = ReadXml(file);
    const Attributes& attributes = root.attributes;
    if (!attributes.Read("width", size.x) || !attributes.Read("height", size.y) || size.x <= 0 ||
        size.y <= 0) {
      root.Fail("needs a width and a height");
    }
    std::vector<Vec2> viewBox;
    viewSize = attributes.Read("viewBox", viewBox) ? viewBox.back() : size;
    const Vec2 point = attributes.Get("data-anchor", viewSize / 2.0f) / viewSize;
    anchor = {point.x, 1 - point.y};
    const Insets given = attributes.Get<Insets>("data-slice");
    const float scale = size.x / viewSize.x;
    slices = {given.top * scale, given.right * scale, given.bottom * scale, given.left * scale};
    Survey(root);
  }

  Bitmap Draw(const std::string& part, glm::ivec2 pixels, Dress dress) {
    Bitmap bitmap(pixels);
    const CairoPen pen(bitmap);
    cairo_scale(pen, pixels.x / static_cast<double>(size.x), pixels.y / static_cast<double>(size.y));
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
    const std::string id = "#" + part;
    GError* error = nullptr;
    rsvg_handle_render_layer(Handle(dress), pen, part.empty() ? nullptr : id.c_str(), &viewport, &error);
    Check(error);
    return bitmap;
  }

  Vec2 size{0};
  Vec2 viewSize{0};
  Vec2 anchor{0};
  Insets slices;
  bool mayGlow = false;
  // Every id, with its joint if it has one.
  std::map<std::string, std::optional<Vec2>> parts;

 private:
  struct Unref {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
  };

  void Survey(const XmlElement& element) {
    const auto classes = element.attributes.Get<std::string>("class");
    mayGlow |= classes.find("glow") != std::string::npos || classes.find("window") != std::string::npos;
    if (const std::string* id = element.attributes.Find("id")) {
      std::optional<Vec2>& pivot = parts[*id];
      if (Vec2 point; element.attributes.Read("data-pivot", point)) pivot = point;
    }
    for (const XmlElement& child : element.children) Survey(child);
  }

  RsvgHandle* Handle(Dress dress) {
    auto& handle = _handles[dress];
    if (handle) return handle.get();
    const std::string text = ReadFile(_file);
    const std::string_view css = kStylesheets[dress];
    GError* error = nullptr;
    handle.reset(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    Check(error);
    if (!css.empty()) {
      rsvg_handle_set_stylesheet(handle.get(), reinterpret_cast<const guint8*>(css.data()), css.size(),
                                 &error);
    }
    Check(error);
    return handle.get();
  }

  void Check(GError* error) const {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw Error("{}: {}", _file.string(), message);
  }

  std::filesystem::path _file;
  std::array<std::unique_ptr<RsvgHandle, Unref>, kDressCount> _handles;
};

const Picture& Picture::Load(std::string_view path) {
  auto& known = Service<Pictures>().byPath;
  if (const auto found = known.find(path); found != known.end()) return *found->second;
  auto& picture = const_cast<Picture&>(LoadSheet(AssetPath(fmt::format("art/{}.svg", path))));
  picture._name = path;
  known.emplace(path, &picture);
  return picture;
}

bool Picture::Exists(std::string_view path) {
  return Service<Pictures>().byPath.contains(path) ||
         std::filesystem::exists(AssetPath(fmt::format("art/{}.svg", path)));
}

const Picture& Picture::LoadSheet(const std::filesystem::path& sheet) {
  const std::string file = sheet.lexically_normal().string();
  std::unique_ptr<Picture>& picture = Service<Pictures>().byFileAndPart[file];
  if (!picture) {
    auto loaded = std::make_shared<Sheet>(sheet);
    picture = std::make_unique<Picture>();
    picture->_name = file;
    picture->_sheet = std::move(loaded);
  }
  return *picture;
}

const Picture* Picture::FindPart(const std::filesystem::path& sheet, const std::string& id) {
  const Picture& whole = LoadSheet(sheet);
  if (!whole._sheet->parts.contains(id)) return nullptr;
  const std::string name = whole._name + "#" + id;
  std::unique_ptr<Picture>& part = Service<Pictures>().byFileAndPart[name];
  if (!part) {
    part = std::make_unique<Picture>(whole);
    part->_name = name;
    part->_part = id;
  }
  return part.get();
}

Vec2 Picture::Size() const { return _sheet->size; }
Vec2 Picture::ViewSize() const { return _sheet->viewSize; }
Vec2 Picture::Anchor() const { return _sheet->anchor; }
const Insets& Picture::Slices() const { return _sheet->slices; }
bool Picture::MayGlow() const { return _sheet->mayGlow; }

const Vec2* Picture::Pivot() const {
  const auto part = _sheet->parts.find(_part);
  return part != _sheet->parts.end() && part->second ? &*part->second : nullptr;
}

Bitmap Picture::Rasterise(glm::ivec2 size, Look look) const {
  Bitmap bitmap = _sheet->Draw(_part, size, look == Look::Glow ? kLitUp : kAsDrawn);
  if (look == Look::Grey) std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), Greyed);
  if (look == Look::Glow) {
    const Bitmap white = _sheet->Draw(_part, size, kGlowWhite);
    const Bitmap black = _sheet->Draw(_part, size, kGlowBlack);
    for (size_t i = 0; i < bitmap.pixels.size(); ++i) {
      const uint32_t light = Channel(white.pixels[i], 8);
      bitmap.pixels[i] = Scaled(bitmap.pixels[i], light - std::min(light, Channel(black.pixels[i], 8)));
    }
  }
  return bitmap;
}

}  // namespace velkaro
