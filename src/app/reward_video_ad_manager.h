#pragma once

#include <memory>
#include <string>

#include "app/ad_manager.h"
#include "engine/core/ordered_map.h"
#include "platform/ad_kit.h"

namespace velkaro {

// The game's side of the advertising kit: it keeps a video loaded for every slot, shows one at a time, and
// tries again whatever fails. All that the kit says arrives on the main thread. Screens go through
// `AdManager`.
class RewardVideoAdManager : public Tracked {
 public:
  void Init();
  // If the slot has no video ready, the next one to load for any slot is shown. If one is playing already,
  // its result goes to this caller.
  void ShowRewardVideo(Callback<bool> onCompleted, AdSlot slot);
  bool IsRewardVideoReady(AdSlot slot) const;
  // In place of the slot's video.
  void PreloadRewardVideo(AdSlot slot);

 private:
  using Video = std::shared_ptr<RewardVideo>;

  void SdkInitCallback(bool success, const std::string& message);
  void RetryInit();
  void RetryLoadRewardVideo(AdSlot slot, float delay);
  AdKit::LoadListener LoadListenerFor(AdSlot slot);
  RewardVideo::Listener PlaybackListenerFor(AdSlot slot);
  void Play(AdSlot slot);
  void Notify(AdSlot slot);

  OrderedMap<AdSlot, Video> _slotIdToRewardVideoAd;
  Callback<bool> _onRewardVideoCompleted;
  // Held apart from its slot, which may be reloaded meanwhile.
  Video _playing;
  // Ends with each showing, so that a video's last words cannot answer for the next one.
  Tracked _playback;
  bool _isRewardValid = false;
  bool _isInitialized = false;
};

}  // namespace velkaro
