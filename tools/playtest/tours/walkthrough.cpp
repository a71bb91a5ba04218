#include "playtest/gallery.h"
#include "ui/day/guide/guide_steps.h"

namespace velkaro {
namespace {

// Until the countdown is over and the hand is stretched out.
constexpr float kStepSeconds = 3.6f;

void ShowSteps(Tour& tour, std::string_view name, size_t count) {
  for (size_t step = 1; step <= count; ++step) {
    tour.Show(fmt::format("{}-{}", name, step), nullptr, kStepSeconds);
    tour.Tap("GuidePanel/ShowPanel/NextButton");
  }
}

const GalleryTour kDay("walkthrough-day", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  // A first run that was left before its walkthrough, and continued.
  tour.ContinueToNews();
  tour.Tap("ZiMuModal/EnterBtn");
  tour.WaitFor("GuidePanel/StartTipPanel/OkButton");
  tour.Show("walkthrough-day-start");
  tour.Tap("GuidePanel/StartTipPanel/OkButton");
  ShowSteps(tour, "walkthrough-day", DayGuideSteps().size());
  tour.WaitFor("GuidePanel/EndTipPanel/OkButton");
  tour.Show("walkthrough-day-end");
});

const GalleryTour kNight("walkthrough-night", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  tour.ContinueToDay();
  tour.GoIntoTheNight();
  tour.Show("walkthrough-night-countdown", nullptr, 1);
  ShowSteps(tour, "walkthrough-night", NightGuideSteps().size());
});

}  // namespace
}  // namespace velkaro
