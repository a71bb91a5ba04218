/*
 * Answers the ad interface before each call returns: starting reports success, and a load hands
 * over a new video that plays a `PostcardAd`.
 */
#include "platform/local_ad_kit.h"

#include "platform/postcard_ad.h"

namespace velkaro {
namespace {

class PostcardVideo final : public RewardVideo {
 public:
  bool IsReady() const override { return !_shown; }

  void Show(Listener listener) override {
    // Set before playing, so one showing uses the video up even if it is skipped.
    _shown = true;
    PostcardAd::Show(std::move(listener));
  }

 private:
  bool _shown = false;
};

}  // namespace

void LocalAdKit::Start(const Config&, StartHandler onStarted) { onStarted(true, "local postcards"); }

void LocalAdKit::LoadRewardVideo(const Slot&, LoadListener listener) {
  listener.OnRewardVideoAdLoad(std::make_shared<PostcardVideo>());
}

}  // namespace velkaro
