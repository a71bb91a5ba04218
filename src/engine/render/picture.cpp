#include "engine/render/picture.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <list>
#include <map>
#include <set>

#include "engine/core/error.h"
#include "engine/core/service.h"
#include "engine/io/files.h"
#include "engine/io/xml.h"
#include "engine/render/cairo_pen.h"

namespace velkaro {
namespace {

// Of the drawings that were parsed because they were drawn, rather than read ahead, so many are kept parsed.
// One is parsed anew only when it is rasterised again, which is seldom, since the atlas keeps the pixels.
constexpr size_t kMostDrawnSheetsKeptParsed = 32;
// Of those parsed apart, by each thread that draws apart.
constexpr size_t kMostSheetsParsedApart = 8;

struct Pictures {
  std::map<std::string, const Picture*, std::less<>> byPath;
  std::map<std::string, std::unique_ptr<Picture>> byFileAndPart;
  // The files of the sheets parsed in drawing, the one drawn last first.
  std::list<std::string> lastDrawn;
};

// What glows is found by drawing what shines white and all else black, so that whatever covers it hides it.
enum Dress { kAsDrawn, kLitUp, kGlowMask, kDressCount };
constexpr std::array<std::string_view, kDressCount> kStylesheets{
    "", ".window { fill: #FFE9A0 !important }",
    R"([fill]:not([fill="none"]):not(.glow):not(.window) { fill: #000 !important }
       [stroke]:not([stroke="none"]) { stroke: #000 !important }
       .glow, .window { fill: #FFF !important })"};

bool IsLit(const std::string& classes) {
  return classes.find("glow") != std::string::npos || classes.find("window") != std::string::npos;
}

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
  explicit Sheet(const std::filesystem::path& file) : _file(file), _key(file.lexically_normal().string()) {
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
    mayGlow = Survey(root, false).lit;
    for (auto& [id, part] : parts) {
      std::set<std::string> seen;
      part.glows = Glows(id, seen);
    }
    _borrowed.clear();
  }

  // Parses the file now for the looks that it may be drawn in by day, and keeps it so.
  void Parse() {
    auto& handle = _handles[kAsDrawn];
    if (!handle) handle = NewHandle(kAsDrawn);
    _readAhead = true;
  }

  // With `apart`, on a handle that the calling thread parsed for itself, which another thread may do while
  // this one draws with the kept handles.
  Bitmap Draw(const std::string& part, glm::ivec2 pixels, const Insets& leftOut, Dress dress, bool apart) {
    RsvgHandle* const own = apart ? ParsedApart(dress) : nullptr;
    Bitmap bitmap(pixels - glm::ivec2(leftOut.Total()));
    const CairoPen pen(bitmap);
    cairo_translate(pen, -leftOut.left, -leftOut.top);
    cairo_scale(pen, pixels.x / static_cast<double>(size.x), pixels.y / static_cast<double>(size.y));
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
    const std::string id = "#" + part;
    GError* error = nullptr;
    rsvg_handle_render_layer(own ? own : Handle(dress), pen, part.empty() ? nullptr : id.c_str(), &viewport,
                             &error);
    Check(error);
    return bitmap;
  }

  Vec2 size{0};
  Vec2 viewSize{0};
  Vec2 anchor{0};
  Insets slices;
  bool mayGlow = false;
  struct Part {
    std::optional<Vec2> pivot;
    // Whether anything drawn as part of it shines at night.
    bool glows = false;
  };
  // Every id.
  std::map<std::string, Part> parts;

 private:
  struct Unref {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
  };
  using HandlePointer = std::unique_ptr<RsvgHandle, Unref>;

  // Whether something in an element shines, or takes the shine of a group around it, and the ids it
  // draws again from elsewhere.
  struct Found {
    bool lit = false;
    std::vector<std::string> borrowed;
  };

  Found Survey(const XmlElement& element, bool litAround) {
    const bool lit = litAround || IsLit(element.attributes.Get<std::string>("class"));
    Found found{.lit = lit};
    if (element.tag == "use") {
      const auto href = element.attributes.Get<std::string>("href");
      if (href.starts_with('#')) found.borrowed.push_back(href.substr(1));
    }
    for (const XmlElement& child : element.children) {
      Found inside = Survey(child, lit);
      found.lit |= inside.lit;
      found.borrowed.insert(found.borrowed.end(), inside.borrowed.begin(), inside.borrowed.end());
    }
    if (const std::string* id = element.attributes.Find("id")) {
      Part& part = parts[*id];
      if (Vec2 point; element.attributes.Read("data-pivot", point)) part.pivot = point;
      part.glows = found.lit;
      if (!found.lit) _borrowed[*id] = found.borrowed;
    }
    return found;
  }

  bool Glows(const std::string& id, std::set<std::string>& seen) {
    const auto part = parts.find(id);
    if (part == parts.end() || part->second.glows) return part != parts.end();
    if (!seen.insert(id).second) return false;
    const auto borrowed = _borrowed.find(id);
    return borrowed != _borrowed.end() &&
           std::ranges::any_of(borrowed->second, [&](const std::string& used) { return Glows(used, seen); });
  }

  // The parts of one sheet are often rasterised ahead one after another, and parsing the file is most of
  // the work of each; so each thread keeps its own parse of the sheets it drew last. Such a handle is the
  // thread's alone, and is parsed from the file as it is when first drawn.
  RsvgHandle* ParsedApart(Dress dress) const {
    struct Parsed {
      std::string sheet;
      Dress dress;
      HandlePointer handle;
    };
    thread_local std::list<Parsed> drawnLast;
    const auto found = std::ranges::find_if(
        drawnLast, [&](const Parsed& parsed) { return parsed.sheet == _key && parsed.dress == dress; });
    if (found != drawnLast.end()) {
      drawnLast.splice(drawnLast.begin(), drawnLast, found);
    } else {
      drawnLast.push_front({_key, dress, NewHandle(dress)});
      if (drawnLast.size() > kMostSheetsParsedApart) drawnLast.pop_back();
    }
    return drawnLast.front().handle.get();
  }

  RsvgHandle* Handle(Dress dress) {
    auto& handle = _handles[dress];
    if (!handle) handle = NewHandle(dress);
    if (dress != kAsDrawn || !_readAhead) KeepAsDrawnLast();
    return handle.get();
  }

  // A long run draws more and more of the drawings that are not read ahead, and what each parsed one holds
  // would stay to the end; so the one drawn longest ago lets go of what drawing parsed.
  void KeepAsDrawnLast() {
    auto& lastDrawn = Service<Pictures>().lastDrawn;
    std::erase(lastDrawn, _key);
    lastDrawn.push_front(_key);
    if (lastDrawn.size() <= kMostDrawnSheetsKeptParsed) return;
    const auto oldest = Service<Pictures>().byFileAndPart.find(lastDrawn.back());
    lastDrawn.pop_back();
    if (oldest != Service<Pictures>().byFileAndPart.end()) oldest->second->_sheet->ForgetWhatDrawingParsed();
  }

  void ForgetWhatDrawingParsed() {
    for (int dress = 0; dress < kDressCount; ++dress) {
      if (dress != kAsDrawn || !_readAhead) _handles[static_cast<size_t>(dress)].reset();
    }
  }

  HandlePointer NewHandle(Dress dress) const {
    const std::string text = ReadFile(_file);
    const std::string_view css = kStylesheets[dress];
    GError* error = nullptr;
    HandlePointer handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    Check(error);
    if (!css.empty()) {
      rsvg_handle_set_stylesheet(handle.get(), reinterpret_cast<const guint8*>(css.data()), css.size(),
                                 &error);
    }
    Check(error);
    return handle;
  }

  void Check(GError* error) const {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw Error("{}: {}", _file.string(), message);
  }

  std::filesystem::path _file;
  // As `Pictures` knows it.
  std::string _key;
  bool _readAhead = false;
  // While surveying: what each id that holds nothing lit draws from elsewhere.
  std::map<std::string, std::vector<std::string>> _borrowed;
  std::array<HandlePointer, kDressCount> _handles;
};

const Picture& Picture::Load(std::string_view path) {
  auto& known = Service<Pictures>().byPath;
  if (const auto found = known.find(path); found != known.end()) return *found->second;
  auto& picture = const_cast<Picture&>(LoadSheet(AssetPath(fmt::format("art/{}.svg", path))));
  picture._name = path;
  known.emplace(path, &picture);
  return picture;
}

std::vector<std::filesystem::path> Picture::SheetsUnder(std::string_view folder) {
  std::vector<std::filesystem::path> sheets;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetPath(folder))) {
    if (entry.path().extension() == ".svg") sheets.push_back(entry.path());
  }
  std::ranges::sort(sheets);
  return sheets;
}

void Picture::ReadAhead(const std::filesystem::path& sheet) { LoadSheet(sheet)._sheet->Parse(); }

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
bool Picture::MayGlow() const {
  if (_part.empty()) return _sheet->mayGlow;
  const auto part = _sheet->parts.find(_part);
  return part != _sheet->parts.end() && part->second.glows;
}

const Vec2* Picture::Pivot() const {
  const auto part = _sheet->parts.find(_part);
  return part != _sheet->parts.end() && part->second.pivot ? &*part->second.pivot : nullptr;
}

Bitmap Picture::Rasterise(glm::ivec2 size, Look look, const Insets& leftOut) const {
  return Rasterise(size, look, leftOut, false);
}

Bitmap Picture::RasteriseApart(glm::ivec2 size, Look look, const Insets& leftOut) const {
  return Rasterise(size, look, leftOut, true);
}

Bitmap Picture::Rasterise(glm::ivec2 size, Look look, const Insets& leftOut, bool apart) const {
  Bitmap bitmap = _sheet->Draw(_part, size, leftOut, look == Look::Glow ? kLitUp : kAsDrawn, apart);
  if (look == Look::Grey) std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), Greyed);
  if (look == Look::Glow) {
    const Bitmap mask = _sheet->Draw(_part, size, leftOut, kGlowMask, apart);
    for (size_t i = 0; i < bitmap.pixels.size(); ++i)
      bitmap.pixels[i] = Scaled(bitmap.pixels[i], Channel(mask.pixels[i], 8));
  }
  return bitmap;
}

}  // namespace velkaro
