#pragma once

#include <iosfwd>

namespace velkaro {

// The resident memory of this process, in megabytes.
double ResidentMegabytes();

struct WatchOptions {
  // Draws every so many frames at the window's size into a picture, as a window would; 0 draws none.
  int drawEvery = 0;
  // Prints the resident memory on the first day of each run and on every tenth day.
  bool memory = false;
};

// Watches the frames that the drivers step for as long as it lives, as the options say. The lines that it
// prints name the run by its seed, counting up from `firstSeed` as `playtest auto` does.
class FrameWatch {
 public:
  FrameWatch(const WatchOptions& options, uint64_t firstSeed, std::ostream& out);
  ~FrameWatch();
  FrameWatch(const FrameWatch&) = delete;
  FrameWatch& operator=(const FrameWatch&) = delete;
};

}  // namespace velkaro
