#pragma once

#include <glm/vec4.hpp>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/picture.h"
#include "engine/render/raster_key.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace velkaro {

struct Font;
class RasterAhead;

// A bitmap where the graphics card can draw it.
struct Raster {
  // Null when there is nothing to see.
  SDL_Texture* texture = nullptr;
  // `min` is the bottom left of the bitmap.
  Rect uv;
  // What the bitmap covers: fractions of a picture, or pixels around a glyph's position. Y is up.
  Rect extent;
};

// Y is up.
struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

// Keeps pictures and glyphs in atlas pages at the sizes they are shown, and gathers triangles into as few
// draw calls as it can. Without a window it makes a hidden one.
class Graphics {
 public:
  Graphics();
  ~Graphics();

  // Before anything is drawn; the renderer must outlive the services.
  void UseRenderer(SDL_Renderer* renderer);

  // The draw calls between these go to the window.
  void BeginFrame(glm::ivec2 size, Color ground);
  void EndFrame();
  // The bitmap is kept for the next drawing of the same size, which overwrites it.
  const Bitmap& DrawToBitmap(glm::ivec2 size, Color ground, const std::function<void()>& draw);
  // Those of the last frame.
  int DrawCalls() const { return _drawCalls; }
  // The pictures that are kept in textures of their own.
  int LargeCount() const { return _largeCount; }
  // The atlas' pages, and the rows of them that have been handed out.
  int PageCount() const { return static_cast<int>(_pages.size()); }
  int ShelfCount() const { return static_cast<int>(_shelves.size()); }
  // The pixels of all the pictures rasterised so far in drawing them, which is most of what showing one
  // costs. Those rasterised ahead are not counted.
  int64_t RasterisedPixels() const { return _rasterisedPixels; }

  // Draw a raster before asking for the next: that may empty the atlas. Only `part` of the picture, in
  // fractions of it, widened to whole pixels, is rasterised.
  Raster RasterOf(const Picture& picture, glm::ivec2 size, Picture::Look look,
                  const Rect& part = {Vec2(0), Vec2(1)});
  // Rasterises on a thread of its own what `RasterOf` with the same arguments will ask for, so that the
  // frame that first shows it has only to upload its pixels. A frame that asks before it is done
  // rasterises it as ever. Nothing is done for a raster that is at hand or on its way. What glows, which
  // only the night shows, waits behind the rest.
  void RasteriseAhead(const Picture& picture, glm::ivec2 size, Picture::Look look,
                      const Rect& part = {Vec2(0), Vec2(1)});
  // Whether the raster that `RasterOf` with the same arguments gives paints every pixel of the picture's part
  // opaquely. False while that is not known: until it is rasterised, here or ahead.
  bool IsSolid(const Picture& picture, glm::ivec2 size, Picture::Look look,
               const Rect& part = {Vec2(0), Vec2(1)}) const;
  // For what is hidden now and shown again soon: keeps the raster that `RasterOf` with the same arguments
  // gives as though it were drawn in this frame, or has it rasterised ahead if it is not at hand.
  void Keep(const Picture& picture, glm::ivec2 size, Picture::Look look,
            const Rect& part = {Vec2(0), Vec2(1)});
  // Keeps a glyph's raster as though it were drawn in this frame, if it is at hand.
  void Keep(const Font& font, uint32_t glyph, float scale, float stroke);
  // Those asked for ahead that are not done yet.
  int AheadPending() const;
  Raster RasterOf(const Font& font, uint32_t glyph, float scale, float stroke);
  Raster White();
  void AddPolygon(SDL_Texture* texture, std::span<const Vertex> convex);

 private:
  using Key = RasterKey;
  struct Entry {
    Raster raster;
    // It has a texture to itself, which goes when it has not been drawn for a while.
    bool large = false;
    int lastFrame = 0;
    // Where it lies in the atlas, if it does.
    int shelf = -1;
    // Every pixel of it is opaque.
    bool solid = false;
    // What it was rasterised from, so that it can be rasterised ahead again; null for a glyph.
    const Picture* picture = nullptr;
  };
  // A row of a page, filled from the left. Once nothing on it has been drawn for a while, or the page is
  // full, it may be emptied for newcomers of its height.
  struct Shelf {
    SDL_Texture* page;
    glm::ivec2 next;
    int height;
    int lastFrame;
  };

  // The key of `RasterOf`, and the pixels that it leaves out.
  static Key GlyphKey(const Font& font, uint32_t glyph, float scale, float stroke);
  // Marks the raster of `key` as drawn in this frame; false if it is not at hand.
  bool Touch(const Key& key);
  static Key PictureKey(const Picture& picture, glm::ivec2 size, Picture::Look look, const Rect& part,
                        Insets& leftOut);
  SDL_Renderer* Renderer();
  Raster Remembered(const Key& key, const std::function<Bitmap(Rect& extent)>& make);
  Raster Pack(const Bitmap& bitmap, int shelf);
  // -1 when it would have to add a page and may not.
  int ShelfFor(glm::ivec2 size, bool mayAddAPage);
  int JoinIdleShelves(int height, int idleFor, const SDL_Texture* page = nullptr);
  // A page added to the first goes, with all that lies on it, once none of its rows has been drawn from for a
  // while, and the one added last also once the first page can take in what it still shows.
  void GiveBackIdlePages();
  void DropPage(size_t index);
  void EmptyShelf(int shelf);
  SDL_Texture* NewTexture(glm::ivec2 size, int access);
  static glm::ivec2 PageSize(SDL_Texture* page);
  void Upload(SDL_Texture* texture, glm::ivec2 at, Bitmap bitmap) const;
  void DropLargeUnusedFor(int frames);
  void EmptyAtlas();
  void Flush();
  // Adds the triangle with those of its edges that are too long for the software renderer cut in two, and so
  // on, at most `cuts` times over.
  void AddCutTriangle(SDL_Vertex a, SDL_Vertex b, SDL_Vertex c, int cuts);

  SDL_Renderer* _renderer = nullptr;
  bool _software = false;
  // The scene that was last drawn.
  std::string _scene;
  // What `DrawToBitmap` draws into and reads back into, kept while the size stays the same.
  SDL_Texture* _target = nullptr;
  glm::ivec2 _targetSize{0};
  Bitmap _readBack;
  bool _premultiplied = true;
  std::unordered_map<Key, Entry, RasterKeyHash> _entries;
  std::vector<SDL_Texture*> _pages;
  std::vector<Shelf> _shelves;
  // The page that goes at the next look, once what it still shows has been rasterised ahead.
  SDL_Texture* _pageGoing = nullptr;
  int _usedHeight = 0;
  int _largeCount = 0;
  int64_t _rasterisedPixels = 0;
  // Rasterises ahead; only the frames take what it has done.
  std::unique_ptr<RasterAhead> _ahead;

  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
  SDL_Texture* _batchTexture = nullptr;
  float _targetHeight = 0;
  int _frame = 0;
  int _drawCalls = 0;
};

}  // namespace velkaro
