/*
 * Prints how a run's resident memory grows by hooking the callback that the drivers run after each
 * frame: the constructor installs a closure that carries the seed, the frame count and the last
 * day seen, and the destructor empties the hook.
 */
#include "playtest/frame_watch.h"

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "camp/camp_manager.h"
#include "driver/driver.h"
#include "engine/render/camera.h"

namespace velkaro {

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // "VmRSS:     123456 kB"
    double kilobytes = 0;
    if (line.starts_with("VmRSS:") && std::istringstream(line.substr(6)) >> kilobytes)
      return kilobytes / 1024;
  }
  return 0;
}

FrameWatch::FrameWatch(const WatchOptions& options, uint64_t firstSeed, std::ostream& out) {
  if (options.drawEvery == 0 && !options.memory) return;
  // `out` is captured by reference, so the stream must outlive the watch.
  Driver::AfterEachFrame() = [options, seed = firstSeed, &out, frame = 0, lastDay = 0]() mutable {
    if (options.drawEvery > 0 && ++frame % options.drawEvery == 0) (void)Camera::Screenshot();
    const CampManager* camp = options.memory ? LiveCamp() : nullptr;
    // A day is reported once, however many frames it lasts. A drop from day 12 to day 1 passes
    // too, and moves seed 7 on to 8.
    if (!camp || camp->Day() == lastDay) return;
    // A new run starts from its first day.
    if (camp->Day() < lastDay) ++seed;
    lastDay = camp->Day();
    if (lastDay == 1 || lastDay % 10 == 0)
      out << fmt::format(R"({{"seed":{},"day":{},"resident_mb":{:.1f}}})", seed, lastDay, ResidentMegabytes())
          << std::endl;
  };
}

FrameWatch::~FrameWatch() { Driver::AfterEachFrame() = {}; }

}  // namespace velkaro
