#include "engine/render/raster_ahead.h"

#include <algorithm>
#include <utility>

namespace velkaro {
namespace {

// It holds no more than this (48 MB), which is some ninety pictures of a quarter of the screen: a late camp
// hidden behind a loading screen, the morning news and what opens after it fit together.
constexpr int64_t kMostAheadPixels = 12'000'000;

}  // namespace

size_t RasterKeyHash::operator()(const RasterKey& key) const {
  size_t hash = reinterpret_cast<size_t>(key.source);
  for (const int part : {key.a, key.b, key.c, key.leftOut.x, key.leftOut.y, key.leftOut.z, key.leftOut.w})
    hash = hash * 1000003 + static_cast<size_t>(part);
  return hash;
}

void RasterAhead::Ask(const RasterKey& key, const Picture& picture, glm::ivec2 size, Picture::Look look,
                      const Insets& leftOut, int frame) {
  const std::scoped_lock lock(_mutex);
  if (const auto asked = _asked.find(key); asked != _asked.end()) {
    asked->second.frame = frame;
    return;
  }
  const int64_t pixels = static_cast<int64_t>(size.x - leftOut.Total().x) * (size.y - leftOut.Total().y);
  if (_pixels + pixels > kMostAheadPixels) return;
  _pixels += pixels;
  _asked.emplace(key, Asked{frame, pixels});
  // What glows is shown only at night, so it waits behind the rest, which a tap by day may open at once.
  const auto later =
      look == Picture::Look::Glow ? _queue.end() : std::ranges::find(_queue, Picture::Look::Glow, &Job::look);
  _queue.insert(later, {key, picture, size, look, leftOut, !picture.IsSliced()});
  if (!_thread.joinable()) _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
  _wake.notify_one();
}

std::optional<RasterAhead::Done> RasterAhead::Take(const RasterKey& key) {
  const std::scoped_lock lock(_mutex);
  const auto asked = _asked.find(key);
  if (asked == _asked.end()) return std::nullopt;
  Forget(asked);
  const auto done = _done.find(key);
  if (done == _done.end()) return std::nullopt;
  std::optional<Done> taken;
  if (done->second.bitmap) taken = std::move(done->second);
  _done.erase(done);
  return taken;
}

bool RasterAhead::IsDoneSolid(const RasterKey& key) const {
  const std::scoped_lock lock(_mutex);
  const auto done = _done.find(key);
  return done != _done.end() && done->second.solid;
}

void RasterAhead::ForgetAskedBefore(int frame) {
  const std::scoped_lock lock(_mutex);
  for (auto asked = _asked.begin(); asked != _asked.end();) {
    if (asked->second.frame < frame) {
      _done.erase(asked->first);
      asked = Forget(asked);
    } else {
      ++asked;
    }
  }
}

int RasterAhead::Pending() const {
  const std::scoped_lock lock(_mutex);
  return static_cast<int>(_queue.size()) + (_busy ? 1 : 0);
}

RasterAhead::AskedMap::iterator RasterAhead::Forget(AskedMap::iterator asked) {
  _pixels -= asked->second.pixels;
  std::erase_if(_queue, [&](const Job& job) { return job.key == asked->first; });
  return _asked.erase(asked);
}

void RasterAhead::Run(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  while (_wake.wait(lock, stop, [this] { return !_queue.empty(); })) {
    Job job = std::move(_queue.front());
    _queue.pop_front();
    _busy = true;
    lock.unlock();
    // A drawing that fails is left to the frame, which reports it.
    Done done;
    try {
      done.bitmap = job.picture.RasteriseApart(job.size, job.look, job.leftOut);
      done.solid = done.bitmap->IsOpaque();
      if (job.trims) done.corner = done.bitmap->Trim();
    } catch (...) {
    }
    lock.lock();
    _busy = false;
    if (const auto asked = _asked.find(job.key); asked != _asked.end()) {
      // Only what is held counts against the bound from now on.
      const int64_t held = done.bitmap ? static_cast<int64_t>(done.bitmap->size.x) * done.bitmap->size.y : 0;
      _pixels += held - std::exchange(asked->second.pixels, held);
      _done.insert_or_assign(job.key, std::move(done));
    }
  }
}

}  // namespace velkaro
