#include "engine/render/graphics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/numbers.h"
#include "engine/render/raster_ahead.h"
#include "engine/render/text.h"
#include "engine/scene/scene.h"

namespace velkaro {
namespace {

constexpr int kPageSize = 4096;
// A page added to a full one is this tall, and as wide: what overflows the first is seldom more than a few
// rows, which would leave most of a whole page unused.
constexpr int kAddedPageHeight = 1024;
// Past this, the atlas is emptied rather than grown.
constexpr int64_t kMostPagePixels = int64_t{4} * kPageSize * kPageSize;
constexpr int kLargeArea = 800 * 800;
// Taller than this, a picture that finds no room on a full page of the atlas does not add another.
constexpr int kTallestToAddAPage = 256;
constexpr int kLargeLifeInFrames = 600;
constexpr int kShelfLifeInFrames = 3600;
// A row drawn from more recently is likely to be wanted again at once, and a full page then gets a neighbour.
constexpr int kShelfBusyFrames = 60;
// Rather than make another page, a full one empties rows that have gone this long without being drawn from.
constexpr int kShelfSpareFrames = 10;
// Dragging the window's edge makes every backdrop anew in each frame, which must not fill the graphics card.
constexpr int kMostLarge = 16;
// Scales and strokes are told apart to this fraction.
constexpr float kKeySteps = 256;
// The renderer reads pixels back through a buffer of its own, as large as what it is asked for: read in bands
// of about this size, that buffer stays small, where one for the whole picture would be allocated and freed
// in each frame.
constexpr int kReadBackBandBytes = 256 * 1024;
// What is rasterised ahead waits this long to be shown, after it was last asked for.
constexpr int kAheadLifeInFrames = 5 * 60 * 60;
// SDL's software renderer reads outside the texture for a triangle about a thousand pixels across, turned or
// not, drawn from a texture about as wide, and may crash; so for it no edge is longer than this, in pixels.
// Full-screen pictures cut to edges of up to twice this were drawn right; up to four times, that crashed.
constexpr float kLongestSoftwareEdge = 256;
// Enough to bring an edge of 16,384 pixels down to at most twice that, and a bound of 4^6 on the pieces of
// one triangle.
constexpr int kMostSoftwareCuts = 6;

// OpenGL if it can be had with no display, else the software renderer. It lasts as long as the process.
SDL_Renderer* HiddenRenderer() {
  static SDL_Renderer* const renderer = [] {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_Window* window =
        SDL_VideoInit("offscreen") == 0 ? SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN) : nullptr;
    SDL_Renderer* made = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    return made ? made : SDL_CreateSoftwareRenderer(SDL_CreateRGBSurface(0, 16, 16, 32, 0, 0, 0, 0));
  }();
  if (!renderer) throw Error("Nothing can be drawn: {}", SDL_GetError());
  return renderer;
}

bool IsLongEdge(const SDL_Vertex& from, const SDL_Vertex& to) {
  return std::hypot(from.position.x - to.position.x, from.position.y - to.position.y) > kLongestSoftwareEdge;
}

SDL_Vertex Middle(const SDL_Vertex& p, const SDL_Vertex& q) {
  const auto half = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
  return {{(p.position.x + q.position.x) / 2, (p.position.y + q.position.y) / 2},
          {half(p.color.r, q.color.r), half(p.color.g, q.color.g), half(p.color.b, q.color.b),
           half(p.color.a, q.color.a)},
          {(p.tex_coord.x + q.tex_coord.x) / 2, (p.tex_coord.y + q.tex_coord.y) / 2}};
}

bool HasLongEdge(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  return IsLongEdge(a, b) || IsLongEdge(b, c) || IsLongEdge(c, a);
}

Uint8 Byte(float channel) {
  return static_cast<Uint8>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
}

uint32_t Unpremultiplied(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  uint32_t straight = alpha << 24;
  for (const int shift : {0, 8, 16}) {
    if (alpha > 0) straight |= std::min(255u, (pixel >> shift & 255) * 255 / alpha) << shift;
  }
  return straight;
}

}  // namespace

Graphics::Graphics() = default;

Graphics::~Graphics() {
  _ahead.reset();
  _indices.clear();
  EmptyAtlas();
  if (_target) SDL_DestroyTexture(_target);
}

void Graphics::BeginFrame(glm::ivec2 size, Color ground) {
  ++_frame;
  _drawCalls = 0;
  _targetHeight = static_cast<float>(size.y);
  SDL_SetRenderDrawColor(Renderer(), Byte(ground.r), Byte(ground.g), Byte(ground.b), Byte(ground.a));
  SDL_RenderClear(Renderer());
}

void Graphics::EndFrame() {
  Flush();
  // The large pictures that the first frame of a new scene leaves undrawn were those of the scene that went.
  const bool newScene = Scene().Name() != _scene;
  _scene = Scene().Name();
  if (_largeCount > kMostLarge || newScene) {
    DropLargeUnusedFor(1);
  } else if (_frame % kLargeLifeInFrames == 0) {
    DropLargeUnusedFor(kLargeLifeInFrames);
    GiveBackIdlePages();
    if (_ahead) _ahead->ForgetAskedBefore(_frame - kAheadLifeInFrames);
  }
}

const Bitmap& Graphics::DrawToBitmap(glm::ivec2 size, Color ground, const std::function<void()>& draw) {
  // A target made and destroyed for each picture is not all given back, which at one a frame comes to
  // gigabytes; and a picture of the screen allocated and freed in each frame scatters the heap.
  if (!_target || _targetSize != size) {
    if (_target) SDL_DestroyTexture(_target);
    _target = nullptr;
    _target = NewTexture(size, SDL_TEXTUREACCESS_TARGET);
    _targetSize = size;
  }
  SDL_SetRenderTarget(Renderer(), _target);
  BeginFrame(size, ground);
  Guarded(draw);
  EndFrame();
  if (_readBack.size != size) _readBack = Bitmap(size);
  const int bandRows = std::max(1, kReadBackBandBytes / (size.x * 4));
  for (int top = 0; top < size.y; top += bandRows) {
    const SDL_Rect band{0, top, size.x, std::min(bandRows, size.y - top)};
    SDL_RenderReadPixels(Renderer(), &band, SDL_PIXELFORMAT_ARGB8888,
                         _readBack.pixels.data() + static_cast<ptrdiff_t>(top) * size.x, size.x * 4);
  }
  SDL_SetRenderTarget(Renderer(), nullptr);
  return _readBack;
}

Graphics::Key Graphics::PictureKey(const Picture& picture, glm::ivec2 size, Picture::Look look,
                                   const Rect& part, Insets& leftOut) {
  // In pixels from the top left, as bitmaps run, forgiving what a fraction cannot hold exactly.
  constexpr float kSlack = 0.01f;
  const Vec2 from = glm::floor(Vec2(part.min.x, 1 - part.max.y) * Vec2(size) + kSlack);
  const Vec2 to = glm::ceil(Vec2(part.max.x, 1 - part.min.y) * Vec2(size) - kSlack);
  const glm::ivec2 before = glm::clamp(glm::ivec2(from), glm::ivec2(0), size - 1);
  const glm::ivec2 after = glm::clamp(size - glm::ivec2(to), glm::ivec2(0), size - 1 - before);
  leftOut = {static_cast<float>(before.y), static_cast<float>(after.x), static_cast<float>(after.y),
             static_cast<float>(before.x)};
  return {&picture, size.x, size.y, static_cast<int>(look), {before, after}};
}

Raster Graphics::RasterOf(const Picture& picture, glm::ivec2 size, Picture::Look look, const Rect& part) {
  Insets leftOut;
  const Key key = PictureKey(picture, size, look, part, leftOut);
  bool made = false;
  bool solid = false;
  const Raster raster = Remembered(key, [&](Rect& extent) {
    made = true;
    std::optional<RasterAhead::Done> ahead = _ahead ? _ahead->Take(key) : std::nullopt;
    if (!ahead) {
      ahead.emplace();
      ahead->bitmap = picture.Rasterise(size, look, leftOut);
      ahead->solid = ahead->bitmap->IsOpaque();
      _rasterisedPixels += static_cast<int64_t>(ahead->bitmap->size.x) * ahead->bitmap->size.y;
      if (!picture.IsSliced()) ahead->corner = ahead->bitmap->Trim();
    }
    solid = ahead->solid;
    Bitmap& bitmap = *ahead->bitmap;
    const glm::ivec2 before(key.leftOut);
    const Vec2 corner = before + ahead->corner;
    const Vec2 topLeft = corner / Vec2(size);
    const Vec2 bottomRight = (corner + Vec2(bitmap.size)) / Vec2(size);
    extent = {{topLeft.x, 1 - bottomRight.y}, {bottomRight.x, 1 - topLeft.y}};
    return std::move(bitmap);
  });
  if (made) {
    Entry& entry = _entries.at(key);
    entry.solid = solid;
    entry.picture = &picture;
  }
  return raster;
}

bool Graphics::IsSolid(const Picture& picture, glm::ivec2 size, Picture::Look look, const Rect& part) const {
  Insets leftOut;
  const Key key = PictureKey(picture, size, look, part, leftOut);
  if (const auto known = _entries.find(key); known != _entries.end()) return known->second.solid;
  return _ahead && _ahead->IsDoneSolid(key);
}

void Graphics::RasteriseAhead(const Picture& picture, glm::ivec2 size, Picture::Look look, const Rect& part) {
  Insets leftOut;
  const Key key = PictureKey(picture, size, look, part, leftOut);
  if (_entries.contains(key)) return;
  if (!_ahead) _ahead = std::make_unique<RasterAhead>();
  _ahead->Ask(key, picture, size, look, leftOut, _frame);
}

void Graphics::Keep(const Picture& picture, glm::ivec2 size, Picture::Look look, const Rect& part) {
  Insets leftOut;
  const Key key = PictureKey(picture, size, look, part, leftOut);
  if (!Touch(key)) RasteriseAhead(picture, size, look, part);
}

void Graphics::Keep(const Font& font, uint32_t glyph, float scale, float stroke) {
  (void)Touch(GlyphKey(font, glyph, scale, stroke));
}

bool Graphics::Touch(const Key& key) {
  const auto known = _entries.find(key);
  if (known == _entries.end()) return false;
  Entry& entry = known->second;
  entry.lastFrame = _frame;
  if (entry.shelf >= 0) _shelves[static_cast<size_t>(entry.shelf)].lastFrame = _frame;
  return true;
}

Graphics::Key Graphics::GlyphKey(const Font& font, uint32_t glyph, float scale, float stroke) {
  return {&font, static_cast<int>(glyph), RoundToInt(scale * kKeySteps), RoundToInt(stroke * kKeySteps)};
}

int Graphics::AheadPending() const { return _ahead ? _ahead->Pending() : 0; }

Raster Graphics::RasterOf(const Font& font, uint32_t glyph, float scale, float stroke) {
  return Remembered(GlyphKey(font, glyph, scale, stroke), [&](Rect& extent) {
    glm::ivec2 origin{0};
    Bitmap bitmap = RasteriseGlyph(font, glyph, scale, stroke, origin);
    extent = {Vec2(-origin.x, origin.y - bitmap.size.y), Vec2(bitmap.size.x - origin.x, origin.y)};
    return bitmap;
  });
}

Raster Graphics::White() {
  Raster white = Remembered({}, [](Rect&) {
    Bitmap bitmap({4, 4});
    std::ranges::fill(bitmap.pixels, 0xFFFFFFFF);
    return bitmap;
  });
  white.uv = Rect::Around(white.uv.Center(), white.uv.Size() / 2.0f);
  white.extent = {Vec2(0), Vec2(1)};
  return white;
}

void Graphics::AddPolygon(SDL_Texture* texture, std::span<const Vertex> convex) {
  if (texture != _batchTexture) Flush();
  _batchTexture = texture;
  const int first = static_cast<int>(_vertices.size());
  for (const Vertex& vertex : convex) {
    const Color& color = vertex.color;
    const float weight = _premultiplied ? std::min(color.a, 1.0f) : 1;
    _vertices.push_back(
        {{vertex.position.x, _targetHeight - vertex.position.y},
         {Byte(color.r * weight), Byte(color.g * weight), Byte(color.b * weight), Byte(color.a)},
         {vertex.uv.x, vertex.uv.y}});
  }
  // Positions that are not finite cannot be cut smaller.
  const bool mayCut = _software && std::ranges::all_of(convex, [](const Vertex& vertex) {
                        return std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y);
                      });
  for (int i = 2; i < static_cast<int>(convex.size()); ++i) {
    const int corners[3] = {first, first + i - 1, first + i};
    const auto vertex = [this](int index) { return _vertices[static_cast<size_t>(index)]; };
    if (mayCut && HasLongEdge(vertex(corners[0]), vertex(corners[1]), vertex(corners[2]))) {
      AddCutTriangle(vertex(corners[0]), vertex(corners[1]), vertex(corners[2]), kMostSoftwareCuts);
    } else {
      // Sharing the polygon's corners, so that a rectangle can still be copied as one.
      _indices.insert(_indices.end(), std::begin(corners), std::end(corners));
    }
  }
}

void Graphics::AddCutTriangle(SDL_Vertex a, SDL_Vertex b, SDL_Vertex c, int cuts) {
  // An edge is cut by its own length alone, so that the two triangles of a polygon either side of it cut it
  // alike and no corner of one lies on the other's edge.
  const int longEdges = IsLongEdge(a, b) + IsLongEdge(b, c) + IsLongEdge(c, a);
  if (longEdges == 0 || cuts == 0) {
    // Each piece has corners of its own: of pieces that shared them, that renderer drew some not at all.
    const int own = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), {a, b, c});
    _indices.insert(_indices.end(), {own, own + 1, own + 2});
    return;
  }
  if (longEdges == 3) {
    const SDL_Vertex ab = Middle(a, b);
    const SDL_Vertex bc = Middle(b, c);
    const SDL_Vertex ca = Middle(c, a);
    AddCutTriangle(a, ab, ca, cuts - 1);
    AddCutTriangle(ab, b, bc, cuts - 1);
    AddCutTriangle(ca, bc, c, cuts - 1);
    AddCutTriangle(ab, bc, ca, cuts - 1);
    return;
  }
  // Turned, keeping the winding, so that a-b is long and, of two long edges, c-a is the short one.
  while (!IsLongEdge(a, b) || (longEdges == 2 && IsLongEdge(c, a))) std::tie(a, b, c) = std::tuple{b, c, a};
  const SDL_Vertex ab = Middle(a, b);
  if (longEdges == 1) {
    AddCutTriangle(a, ab, c, cuts - 1);
    AddCutTriangle(ab, b, c, cuts - 1);
    return;
  }
  const SDL_Vertex bc = Middle(b, c);
  AddCutTriangle(ab, b, bc, cuts - 1);
  AddCutTriangle(a, ab, bc, cuts - 1);
  AddCutTriangle(a, bc, c, cuts - 1);
}

void Graphics::UseRenderer(SDL_Renderer* renderer) {
  _renderer = renderer;
  SDL_RendererInfo info{};
  _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Renderer* Graphics::Renderer() {
  if (!_renderer) UseRenderer(HiddenRenderer());
  return _renderer;
}

Raster Graphics::Remembered(const Key& key, const std::function<Bitmap(Rect& extent)>& make) {
  if (Touch(key)) return _entries.at(key).raster;
  // A drawing that fails is remembered as empty, so it is reported once.
  Bitmap bitmap;
  Rect extent;
  Guarded([&] { bitmap = make(extent); });

  Entry entry{.lastFrame = _frame};
  entry.large =
      bitmap.size.x * bitmap.size.y > kLargeArea || std::max(bitmap.size.x, bitmap.size.y) > kPageSize / 2;
  if (!entry.large && !bitmap.IsEmpty()) {
    // A tall newcomer to a full page gets a texture of its own, which is far smaller than another page.
    entry.shelf = ShelfFor(bitmap.size + 2, bitmap.size.y + 2 <= kTallestToAddAPage);
    entry.large = entry.shelf < 0;
  }
  if (entry.large) {
    entry.raster = {NewTexture(bitmap.size, SDL_TEXTUREACCESS_STATIC), {{0, 1}, {1, 0}}};
    Upload(entry.raster.texture, {0, 0}, std::move(bitmap));
    ++_largeCount;
  } else if (!bitmap.IsEmpty()) {
    entry.raster = Pack(bitmap, entry.shelf);
  }
  entry.raster.extent = extent;
  return _entries.emplace(key, entry).first->second.raster;
}

Raster Graphics::Pack(const Bitmap& bitmap, int shelfIndex) {
  // A clear rim keeps the neighbours from bleeding in.
  Bitmap rimmed(bitmap.size + 2);
  for (int y = 0; y < bitmap.size.y; ++y) {
    std::copy_n(bitmap.pixels.begin() + y * bitmap.size.x, bitmap.size.x,
                rimmed.pixels.begin() + (y + 1) * rimmed.size.x + 1);
  }
  Shelf& shelf = _shelves[static_cast<size_t>(shelfIndex)];
  shelf.lastFrame = _frame;
  const glm::ivec2 at = shelf.next;
  shelf.next.x += rimmed.size.x;
  Upload(shelf.page, at, std::move(rimmed));
  const Vec2 pageSize = PageSize(shelf.page);
  const Vec2 topLeft = Vec2(at + 1) / pageSize;
  const Vec2 bottomRight = Vec2(at + 1 + bitmap.size) / pageSize;
  return {shelf.page, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

int Graphics::ShelfFor(glm::ivec2 size, bool mayAddAPage) {
  const auto suits = [size](const Shelf& shelf) {
    return size.y <= shelf.height && size.y * 3 / 2 + 8 >= shelf.height;
  };
  const int shelves = static_cast<int>(_shelves.size());
  const int height = (size.y + 7) / 8 * 8;
  // While a page has been added to a full one, newcomers go to the first page wherever it can make room,
  // so that the added page falls idle and is given back.
  if (_pages.size() > 1) {
    SDL_Texture* const first = _pages.front();
    int oldest = -1;
    for (int i = 0; i < shelves; ++i) {
      const Shelf& shelf = _shelves[static_cast<size_t>(i)];
      if (shelf.page != first || !suits(shelf)) continue;
      if (shelf.next.x + size.x <= kPageSize) return i;
      if (oldest < 0 || shelf.lastFrame < _shelves[static_cast<size_t>(oldest)].lastFrame) oldest = i;
    }
    if (oldest >= 0 && _frame - _shelves[static_cast<size_t>(oldest)].lastFrame >= kShelfBusyFrames) {
      EmptyShelf(oldest);
      return oldest;
    }
    if (const int joined = JoinIdleShelves(height, kShelfBusyFrames, first); joined >= 0) return joined;
  }
  for (int i = 0; i < shelves; ++i) {
    const Shelf& shelf = _shelves[static_cast<size_t>(i)];
    if (suits(shelf) && shelf.next.x + size.x <= kPageSize) return i;
  }
  // The row that has gone longest without being drawn from makes room once that has been long, or for a
  // while when the page is full, so that the atlas grows no further than what the screens show at once.
  const bool pageFull = !_pages.empty() && _usedHeight + height > PageSize(_pages.back()).y;
  int oldest = -1;
  for (int i = 0; i < shelves; ++i) {
    const Shelf& shelf = _shelves[static_cast<size_t>(i)];
    if (suits(shelf) && (oldest < 0 || shelf.lastFrame < _shelves[static_cast<size_t>(oldest)].lastFrame))
      oldest = i;
  }
  const int idle = oldest < 0 ? 0 : _frame - _shelves[static_cast<size_t>(oldest)].lastFrame;
  if (oldest >= 0 && (idle >= kShelfLifeInFrames || (pageFull && idle >= kShelfBusyFrames))) {
    EmptyShelf(oldest);
    return oldest;
  }
  // Before another page is made, rows that have gone a while without being drawn from are joined, and
  // then rows drawn from only a few frames ago make room: that costs a few glyphs and pictures drawn anew,
  // where a page costs as much memory as all the rest.
  for (const int idleFor : {kShelfBusyFrames, kShelfSpareFrames}) {
    if (!pageFull) break;
    if (oldest >= 0 && idle >= idleFor) {
      EmptyShelf(oldest);
      return oldest;
    }
    if (const int joined = JoinIdleShelves(height, idleFor); joined >= 0) return joined;
  }
  if (_pages.empty() || pageFull) {
    if (!_pages.empty() && !mayAddAPage) return -1;
    int64_t pixels = 0;
    for (SDL_Texture* page : _pages) pixels += int64_t{PageSize(page).x} * PageSize(page).y;
    if (pixels + int64_t{kPageSize} * kAddedPageHeight > kMostPagePixels) EmptyAtlas();
    _pages.push_back(
        NewTexture({kPageSize, _pages.empty() ? kPageSize : kAddedPageHeight}, SDL_TEXTUREACCESS_STATIC));
    _usedHeight = 0;
  }
  _usedHeight += height;
  _shelves.push_back(Shelf{_pages.back(), {0, _usedHeight - height}, height, _frame});
  return static_cast<int>(_shelves.size()) - 1;
}

// Rows of any heights that lie one under the other and have gone `idleFor` frames without being drawn from
// make one of `height`, and what is left over becomes the next, so that a full page takes newcomers of any
// height before another page is made; only on `page`, unless that is null. -1 if no such rows lie together.
int Graphics::JoinIdleShelves(int height, int idleFor, const SDL_Texture* page) {
  std::vector<int> order(_shelves.size());
  std::iota(order.begin(), order.end(), 0);
  const auto top = [this](int i) { return _shelves[static_cast<size_t>(i)].next.y; };
  std::ranges::sort(order, [&](int a, int b) {
    const Shelf& first = _shelves[static_cast<size_t>(a)];
    const Shelf& second = _shelves[static_cast<size_t>(b)];
    return std::tuple(first.page, first.next.y, first.height) <
           std::tuple(second.page, second.next.y, second.height);
  });
  const auto idle = [this, idleFor](int i) {
    return _frame - _shelves[static_cast<size_t>(i)].lastFrame >= idleFor;
  };
  // The shortest stretch that is tall enough wastes least.
  size_t bestFrom = 0;
  size_t bestTo = 0;
  int bestHeight = 0;
  for (size_t from = 0; from < order.size(); ++from) {
    if (page && _shelves[static_cast<size_t>(order[from])].page != page) continue;
    int total = 0;
    for (size_t to = from; to < order.size() && idle(order[to]); ++to) {
      const Shelf& shelf = _shelves[static_cast<size_t>(order[to])];
      if (to > from && (shelf.page != _shelves[static_cast<size_t>(order[from])].page ||
                        top(order[from]) + total != shelf.next.y))
        break;
      total += shelf.height;
      if (total < height) continue;
      if (bestHeight == 0 || total < bestHeight) {
        std::tie(bestFrom, bestTo, bestHeight) = std::tuple(from, to + 1, total);
      }
      break;
    }
  }
  if (bestHeight == 0) return -1;
  const int y = top(order[bestFrom]);
  for (size_t i = bestFrom; i < bestTo; ++i) {
    EmptyShelf(order[i]);
    // Rows that were joined into others keep their place, with no height.
    _shelves[static_cast<size_t>(order[i])].next.y = y + bestHeight;
    _shelves[static_cast<size_t>(order[i])].height = 0;
  }
  const int joined = order[bestFrom];
  _shelves[static_cast<size_t>(joined)] = {
      _shelves[static_cast<size_t>(joined)].page, {0, y}, height, _frame};
  if (bestHeight > height) {
    const Shelf rest{_shelves[static_cast<size_t>(joined)].page, {0, y + height}, bestHeight - height, 0};
    if (bestTo - bestFrom > 1) {
      _shelves[static_cast<size_t>(order[bestFrom + 1])] = rest;
    } else {
      _shelves.push_back(rest);
    }
  }
  return joined;
}

void Graphics::GiveBackIdlePages() {
  const auto idle = [this](const Shelf& shelf) { return _frame - shelf.lastFrame >= kLargeLifeInFrames; };
  // The first page stays.
  for (size_t p = 1; p < _pages.size();) {
    SDL_Texture* const page = _pages[p];
    if (std::ranges::all_of(_shelves,
                            [&](const Shelf& shelf) { return shelf.page != page || idle(shelf); })) {
      DropPage(p);
    } else {
      ++p;
    }
  }
  if (_pages.size() < 2) {
    _pageGoing = nullptr;
    return;
  }
  // The page added last also goes when the rows of the first that have gone as long undrawn could take what
  // is still drawn from it. Its pictures are rasterised ahead first, so that no frame waits for them when
  // they come back.
  if (_pageGoing == _pages.back()) return DropPage(_pages.size() - 1);
  int drawnFrom = 0;
  int spare = 0;
  for (const Shelf& shelf : _shelves) {
    if (shelf.page == _pages.back() && !idle(shelf)) drawnFrom += shelf.height;
    if (shelf.page == _pages.front() && idle(shelf)) spare += shelf.height;
  }
  if (drawnFrom > spare) return;
  _pageGoing = _pages.back();
  for (const auto& [key, entry] : _entries) {
    if (!entry.picture || entry.shelf < 0 || _shelves[static_cast<size_t>(entry.shelf)].page != _pageGoing ||
        _frame - entry.lastFrame >= kLargeLifeInFrames)
      continue;
    if (!_ahead) _ahead = std::make_unique<RasterAhead>();
    const Insets leftOut{static_cast<float>(key.leftOut.y), static_cast<float>(key.leftOut.z),
                         static_cast<float>(key.leftOut.w), static_cast<float>(key.leftOut.x)};
    _ahead->Ask(key, *entry.picture, {key.a, key.b}, static_cast<Picture::Look>(key.c), leftOut, _frame);
  }
}

void Graphics::DropPage(size_t index) {
  SDL_Texture* const page = _pages[index];
  // The rows of the other pages keep their order, and what lies on them follows its row.
  std::vector<int> moved(_shelves.size(), -1);
  std::vector<Shelf> kept;
  for (size_t i = 0; i < _shelves.size(); ++i) {
    if (_shelves[i].page == page) continue;
    moved[i] = static_cast<int>(kept.size());
    kept.push_back(_shelves[i]);
  }
  std::erase_if(_entries, [&](const auto& keyed) {
    return keyed.second.shelf >= 0 && moved[static_cast<size_t>(keyed.second.shelf)] < 0;
  });
  for (auto& [key, entry] : _entries) {
    if (entry.shelf >= 0) entry.shelf = moved[static_cast<size_t>(entry.shelf)];
  }
  _shelves = std::move(kept);
  if (page == _pageGoing) _pageGoing = nullptr;
  SDL_DestroyTexture(page);
  _pages.erase(_pages.begin() + static_cast<ptrdiff_t>(index));
  // New rows go under the last of those on the page that is now last.
  _usedHeight = 0;
  for (const Shelf& shelf : _shelves) {
    if (shelf.page == _pages.back()) _usedHeight = std::max(_usedHeight, shelf.next.y + shelf.height);
  }
}

void Graphics::EmptyShelf(int shelf) {
  std::erase_if(_entries, [shelf](const auto& keyed) { return keyed.second.shelf == shelf; });
  _shelves[static_cast<size_t>(shelf)].next.x = 0;
}

SDL_Texture* Graphics::NewTexture(glm::ivec2 size, int access) {
  SDL_Texture* texture = SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_ARGB8888, access, size.x, size.y);
  if (!texture) throw Error("No texture of {}x{} can be made: {}", size.x, size.y, SDL_GetError());
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  const SDL_BlendMode over = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // The software renderer knows only straight alpha.
  _premultiplied = SDL_SetTextureBlendMode(texture, over) == 0;
  if (!_premultiplied) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

glm::ivec2 Graphics::PageSize(SDL_Texture* page) {
  glm::ivec2 size{0};
  SDL_QueryTexture(page, nullptr, nullptr, &size.x, &size.y);
  return size;
}

void Graphics::Upload(SDL_Texture* texture, glm::ivec2 at, Bitmap bitmap) const {
  if (!_premultiplied) std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), Unpremultiplied);
  const SDL_Rect area{at.x, at.y, bitmap.size.x, bitmap.size.y};
  SDL_UpdateTexture(texture, &area, bitmap.pixels.data(), bitmap.size.x * 4);
}

void Graphics::DropLargeUnusedFor(int frames) {
  _largeCount -= static_cast<int>(std::erase_if(_entries, [&](const auto& keyed) {
    const Entry& entry = keyed.second;
    const bool stale = entry.large && _frame - entry.lastFrame >= frames;
    if (stale) SDL_DestroyTexture(entry.raster.texture);
    return stale;
  }));
}

void Graphics::EmptyAtlas() {
  Flush();
  _largeCount = 0;
  for (const auto& [key, entry] : std::exchange(_entries, {})) {
    if (entry.large) SDL_DestroyTexture(entry.raster.texture);
  }
  for (SDL_Texture* page : std::exchange(_pages, {})) SDL_DestroyTexture(page);
  _pageGoing = nullptr;
  _shelves.clear();
}

void Graphics::Flush() {
  if (!_indices.empty()) {
    ++_drawCalls;
    SDL_RenderGeometry(Renderer(), _batchTexture, _vertices.data(), static_cast<int>(_vertices.size()),
                       _indices.data(), static_cast<int>(_indices.size()));
  }
  _vertices.clear();
  _indices.clear();
}

}  // namespace velkaro
