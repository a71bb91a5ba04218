#include "playtest/dialog_times.h"

#include <time.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <vector>

#include "driver/driver.h"
#include "driver/temp_folder.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "playtest/gallery.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr double kFirstLimit = 50;
constexpr double kRepeatLimit = 16;
// The screens that a scene brings with it come up as it loads and starts, which is no opening.
constexpr int kSettlingFrames = 2;
constexpr size_t kListed = 12;
// Between openings, drawing the first frames of a scene and then every few keeps what the screens show in
// the atlas, as a window would.
constexpr int kDrawnEvery = 6;
constexpr int kDrawnFirst = 30;

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The slowest opening of each window: its milliseconds and the tour in which it came.
struct Opening {
  double milliseconds = 0;
  std::string tour;
};
using Slowest = std::map<std::string, Opening>;

class OpeningClock {
 public:
  void AfterFrame() {
    const Ref<Object> top = Opened();
    const bool drawn = top || ++_frame % kDrawnEvery == 0 || _framesInScene <= kDrawnFirst;
    if (drawn) (void)Camera::Screenshot();
    const double spent = ThreadMilliseconds() - _since;
    if (top) {
      ++openings;
      Opening& slowest = (_seen.insert(top->Name()).second ? first : repeated)[top->Name()];
      if (spent > slowest.milliseconds) slowest = {spent, TourUnderWay()};
    } else if (drawn) {
      frames.push_back(spent);
    }
    _since = ThreadMilliseconds();
  }

  double MedianFrame() {
    if (frames.empty()) return 0;
    std::ranges::nth_element(frames, frames.begin() + std::ssize(frames) / 2);
    return frames[frames.size() / 2];
  }

  Slowest first;
  Slowest repeated;
  int openings = 0;
  // Those drawn in which nothing opened.
  std::vector<double> frames;

 private:
  // The window that came up in this frame, if one did.
  Ref<Object> Opened() {
    if (!_root) {
      // Booted anew, which is as good as a new process.
      _root = &Scene().Root();
      _seen.clear();
      _open.clear();
    }
    if (Scene().Name() != _scene || Scene().IsLoading()) {
      _scene = Scene().Name();
      _framesInScene = 0;
    }
    ++_framesInScene;
    std::erase_if(_open, [](const Ref<Object>& window) { return !window || !window->IsActive(); });
    const Ref<CanvasUi> canvas = FindCanvas();
    const Ref<Object> top = canvas ? canvas->TopWindow() : nullptr;
    if (!top || !top->IsActive() || top->IsDoomed() || std::ranges::count(_open, top) > 0) return nullptr;
    _open.push_back(top);
    return _framesInScene > kSettlingFrames ? top : nullptr;
  }

  double _since = ThreadMilliseconds();
  int _frame = 0;
  Ref<Object> _root;
  std::string _scene;
  int _framesInScene = 0;
  std::set<std::string> _seen;
  std::vector<Ref<Object>> _open;
};

void List(std::string_view what, const Slowest& slowest, double limit, std::ostream& out) {
  std::vector<std::pair<std::string, Opening>> sorted(slowest.begin(), slowest.end());
  std::ranges::sort(
      sorted, [](const auto& a, const auto& b) { return a.second.milliseconds > b.second.milliseconds; });
  const auto over =
      std::ranges::count_if(sorted, [&](const auto& window) { return window.second.milliseconds >= limit; });
  out << fmt::format("{} openings of {} windows, {} at {} ms or more; the slowest:\n", what, sorted.size(),
                     over, limit);
  for (size_t i = 0; i < std::min(kListed, sorted.size()); ++i)
    out << fmt::format("  {:8.2f} ms  {:<28} in {}\n", sorted[i].second.milliseconds, sorted[i].first,
                       sorted[i].second.tour);
}

}  // namespace

void TimeDialogs(const std::string& filter, const GameOptions& options, std::ostream& out) {
  // The contact sheets are written all the same.
  const TempFolder pictures;
  OpeningClock clock;
  Driver::AfterEachFrame() = [&clock] { clock.AfterFrame(); };
  try {
    WriteGallery(pictures.Path(), filter, options, /*checks=*/false);
  } catch (...) {
    Driver::AfterEachFrame() = {};
    throw;
  }
  Driver::AfterEachFrame() = {};
  out << fmt::format("dialog-times: {} openings; a frame in which nothing opens takes {:.2f} ms\n",
                     clock.openings, clock.MedianFrame());
  List("First", clock.first, kFirstLimit, out);
  List("Repeated", clock.repeated, kRepeatLimit, out);
}

}  // namespace velkaro
