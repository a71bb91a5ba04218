#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velkaro {

// One loaded video, good for one showing. Letting go of it disposes of it.
class RewardVideo {
 public:
  // A showing ends with a close, an error or both; whether it earned the reward is told before that.
  struct Listener {
    std::function<void()> OnAdShow;
    std::function<void()> OnAdVideoBarClick;
    std::function<void()> OnVideoComplete;
    std::function<void()> OnVideoSkip;
    std::function<void(bool valid, int rewardType)> OnRewardArrived;
    std::function<void()> OnVideoError;
    std::function<void()> OnAdClose;
  };

  virtual ~RewardVideo() = default;

  virtual bool IsReady() const = 0;
  virtual void Show(Listener listener) = 0;
};

// An advertiser's rewarded videos. It is called on the main thread and may answer on any, at any time.
class AdKit {
 public:
  struct Privacy {
    std::vector<std::pair<std::string, std::string>> userSettings;
    bool mayUsePhoneState = false;
    bool mayUseLocation = false;
    bool mayUseAppList = false;
    bool programmaticRecommendation = false;
    bool mayUseOaid = false;
    bool limitPersonalAds = false;
  };
  struct Config {
    std::string appId;
    std::string appName;
    bool useMediation = false;
    bool debug = false;
    int themeStatus = 0;
    bool supportMultiProcess = false;
    // In the advertiser's own codes.
    std::vector<int> directDownloadNetworkTypes;
    Privacy privacy;
  };
  struct Slot {
    std::string codeId;
    bool supportDeepLink = false;
    std::string rewardName;
    int rewardAmount = 0;
    std::string userId;
    bool horizontal = false;
  };
  struct LoadListener {
    std::function<void(std::shared_ptr<RewardVideo>)> OnRewardVideoAdLoad;
    // The video may be null.
    std::function<void(std::shared_ptr<RewardVideo>)> OnRewardVideoCached;
    std::function<void(int code, std::string message)> OnError;
  };
  using StartHandler = std::function<void(bool success, std::string message)>;

  virtual ~AdKit() = default;

  virtual void Start(const Config& config, StartHandler onStarted) = 0;
  virtual void LoadRewardVideo(const Slot& slot, LoadListener listener) = 0;
};

}  // namespace velkaro
