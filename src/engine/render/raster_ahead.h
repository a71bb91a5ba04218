#pragma once

#include <glm/vec2.hpp>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "engine/render/bitmap.h"
#include "engine/render/picture.h"
#include "engine/render/raster_key.h"

namespace velkaro {

// One thread that rasterises the pictures that frames will show, in the order they were asked for but with
// what glows last. The frames take only what it has finished, and the lock is held only to hand work over,
// never while rasterising. It holds no more than a bound of pixels; what is asked for past it is left to the
// frame that shows it.
class RasterAhead {
 public:
  struct Done {
    // Empty when rasterising failed.
    std::optional<Bitmap> bitmap;
    bool solid = false;
    // Where the bitmap's top left lay before its transparent rim was dropped.
    glm::ivec2 corner{0};
  };

  // Nothing is done for what is asked for already, but the frame it was last asked in.
  void Ask(const RasterKey& key, const Picture& picture, glm::ivec2 size, Picture::Look look,
           const Insets& leftOut, int frame);
  // What was asked for under `key` and is done: empty if it is not, or failed. What is not done yet is no
  // longer wanted.
  std::optional<Done> Take(const RasterKey& key);
  // Whether what was asked for under `key` is done and paints every pixel.
  bool IsDoneSolid(const RasterKey& key) const;
  // Drops what was last asked for before `frame`, done or not.
  void ForgetAskedBefore(int frame);
  // Those asked for that are not done yet.
  int Pending() const;

 private:
  struct Job {
    RasterKey key;
    // A copy, which keeps the drawing for as long as the job needs it.
    Picture picture;
    glm::ivec2 size;
    Picture::Look look;
    Insets leftOut;
    // Drop the transparent rim, as a frame does for all but sliced pictures.
    bool trims;
  };
  struct Asked {
    int frame;
    // Those it will hold, or holds once done and cropped.
    int64_t pixels;
  };
  using AskedMap = std::unordered_map<RasterKey, Asked, RasterKeyHash>;

  AskedMap::iterator Forget(AskedMap::iterator asked);
  void Run(const std::stop_token& stop);

  mutable std::mutex _mutex;
  std::condition_variable_any _wake;
  // Asked for and not yet taken: queued, being rasterised or done.
  AskedMap _asked;
  int64_t _pixels = 0;
  std::deque<Job> _queue;
  bool _busy = false;
  std::unordered_map<RasterKey, Done, RasterKeyHash> _done;
  // Last, so that it stops before the rest goes.
  std::jthread _thread;
};

}  // namespace velkaro
