#pragma once

#include "platform/ad_kit.h"

namespace velkaro {

// Advertising with no advertiser: every video is a `PostcardAd`, and there is always another.
class LocalAdKit final : public AdKit {
 public:
  void Start(const Config& config, StartHandler onStarted) override;
  void LoadRewardVideo(const Slot& slot, LoadListener listener) override;
};

}  // namespace velkaro
