/*
 * Shows the program's outer screens: splash, loading and title, the offer to watch an ad with its
 * postcards, and the dialog that waits for a video. The start-up and waiting tours call Boot
 * alone, since they must act before the title is reached.
 */
#include "camp/lifetime/stat_data.h"
#include "engine/scene/scene.h"
#include "platform/kits.h"
#include "playtest/gallery.h"
#include "ui/framework/dialog_ad.h"
#include "ui/framework/sel_ad_show_modal.h"

namespace velkaro {
namespace {

// Never has a video, so that the waiting dialog stays in view.
class SilentAdKit final : public AdKit {
  // Reports success at once, so start-up is not held up by this kit.
  void Start(const Config&, StartHandler onStarted) override { onStarted(true, {}); }
  // The listener is dropped without a call, neither for success nor for failure; that is what
  // keeps the wait going.
  void LoadRewardVideo(const Slot&, LoadListener) override {}
};

const GalleryTour kStartUp("shell-start-up", [](Tour& tour) {
  tour.Boot();
  tour.Show("shell-splash-1", nullptr, 2);
  tour.Show("shell-splash-2", nullptr, 3);
  tour.WaitFor("LoadPanel");
  tour.Show("shell-loading", nullptr, 1);
  tour.WaitForScene("Enter");
  tour.Show("shell-title");
});

const GalleryTour kAds("shell-ads", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  Stats().SkipAdCount = 12;
  DialogAd::Show().Set(TextId{"tip.1"}, {});
  tour.Show("shell-ad-offer");
  // The offer is shown once, before the loop, and tapped on each pass, so it must still be open
  // after SkipAd.
  for (int card = 1; card <= 4; ++card) {
    tour.Tap("DialogAd/Content/OkBtn");
    tour.Frames(2);
    tour.Show(fmt::format("shell-postcard-{}", card), &Scene().Root().Child("PostcardAd"), 1.5f);
    tour.SkipAd();
  }
});

const GalleryTour kWaiting("shell-ad-waiting", [](Tour& tour) {
  tour.Boot();
  // Swapped after Boot and before going on to the title, so the silent kit is in place before the
  // dialog asks for a video. The assignment releases the kit held until then.
  Kits().ads = std::make_unique<SilentAdKit>();
  tour.SkipToTitle();
  SelAdShowModal::Show({});
  tour.Show("shell-ad-waiting");
  tour.Tap("SelAdShowModal/Content/CancelButton");
  tour.Show("shell-ad-give-up");
});

}  // namespace
}  // namespace velkaro
