/*
 * Loads rewarded videos, shows them and reports whether the reward was valid. `Init` starts the
 * kit, and on success `SdkInitCallback` requests a video for each slot; the load listener stores
 * what arrives in `_slotIdToRewardVideoAd`. `ShowRewardVideo` stores the caller's callback and
 * either plays a ready video or requests one. `Play` shows it, the playback listener records the
 * reward, and `Notify` ends the showing, schedules the reload and answers the caller.
 */
#include "app/reward_video_ad_manager.h"

#include <array>

#include "app/on_main_thread.h"
#include "engine/core/log.h"
#include "engine/scene/timer.h"
#include "platform/kits.h"
#include "platform/settings.h"

namespace velkaro {
namespace {

// Game time: a paused game loads nothing that has not been asked for.
constexpr float kRetrySeconds = 5;
constexpr float kReloadSeconds = 1;

struct SlotInfo {
  AdSlot slot;
  std::string_view name;  // for the log, which the id must stay out of
  // A pointer to the settings field and not the id itself, so the table can be `constexpr` while
  // the id is read at run time.
  std::string GameSettings::*id;
};

// In the order of loading.
constexpr std::array<SlotInfo, 5> kSlots{{
    {SlotIdNight, "Night", &GameSettings::adSlotNight},
    {SlotIdSurvivor, "Survivor", &GameSettings::adSlotSurvivor},
    {SlotIdDefault, "Default", &GameSettings::adSlotDefault},
    {SlotIdFailAgain, "FailAgain", &GameSettings::adSlotFailAgain},
    {SlotIdKongTou, "KongTou", &GameSettings::adSlotKongTou},
}};

// The slot must have a row in `kSlots`, since the result of the search is dereferenced as it is.
const SlotInfo& InfoOf(AdSlot slot) { return *std::ranges::find(kSlots, slot, &SlotInfo::slot); }

void LogSlot(AdSlot slot, std::string_view what, LogLevel level = LogLevel::Info) {
  Log(level, fmt::format("[Ads] {}: {}", InfoOf(slot).name, what));
}

AdKit::Config KitConfig() {
  return {.appId = Settings().adAppId,
          .appName = "Velkaro",
          .useMediation = true,
          .debug = true,
          .directDownloadNetworkTypes = {4, 3, 5},
          .privacy = {.userSettings = {{"mcod", "0"}, {"installUninstallListen", "0"}}}};
}

AdKit::Slot KitSlot(AdSlot slot) {
  return {.codeId = Settings().*InfoOf(slot).id,
          .supportDeepLink = true,
          .rewardName = "reward",
          .rewardAmount = 1,
          .userId = "user",
          .horizontal = true};
}

}  // namespace

void RewardVideoAdManager::Init() {
  LogInfo("[Ads] Starting the kit");
  const Callback<bool, std::string> onStarted(this, &RewardVideoAdManager::SdkInitCallback);
  Kits().ads->Start(KitConfig(), OnMainThread(onStarted));
}

// The callback is stored before anything is checked, and it doubles as the mark of a waiting
// request: while it is set and nothing plays, the next video to load is shown. A callback that was
// still waiting is replaced without being called.
void RewardVideoAdManager::ShowRewardVideo(Callback<bool> onCompleted, AdSlot slot) {
  _onRewardVideoCompleted = std::move(onCompleted);
  if (_playing) return;
  if (IsRewardVideoReady(slot)) {
    Play(slot);
  } else {
    PreloadRewardVideo(slot);
  }
}

bool RewardVideoAdManager::IsRewardVideoReady(AdSlot slot) const {
  const Video video = _slotIdToRewardVideoAd.ValueOr(slot);
  return video && video->IsReady();
}

void RewardVideoAdManager::PreloadRewardVideo(AdSlot slot) {
  if (!_isInitialized) {
    LogSlot(slot, "the kit has not been started", LogLevel::Warning);
    return;
  }
  // Dropped before the load begins, so the slot counts as not ready until the kit delivers a new
  // video.
  _slotIdToRewardVideoAd.Erase(slot);
  LogSlot(slot, "loading");
  Guarded([&] { Kits().ads->LoadRewardVideo(KitSlot(slot), LoadListenerFor(slot)); });
}

void RewardVideoAdManager::SdkInitCallback(bool success, const std::string& message) {
  if (!success) {
    LogError("[Ads] The kit did not start: {}", message);
    CallLater(kRetrySeconds, {this, &RewardVideoAdManager::RetryInit});
    return;
  }
  LogInfo("[Ads] The kit has started: {}", message);
  _isInitialized = true;
  for (const SlotInfo& info : kSlots) PreloadRewardVideo(info.slot);
}

void RewardVideoAdManager::RetryInit() {
  // Another start may have succeeded while the timer ran; starting again would make
  // `SdkInitCallback` reload every slot.
  if (!_isInitialized) Init();
}

void RewardVideoAdManager::RetryLoadRewardVideo(AdSlot slot, float delay) {
  CallLater(delay, {this, [this, slot] { PreloadRewardVideo(slot); }});
}

AdKit::LoadListener RewardVideoAdManager::LoadListenerFor(AdSlot slot) {
  const auto loaded = [this, slot](Video video) {
    LogSlot(slot, "loaded");
    _slotIdToRewardVideoAd[slot] = std::move(video);
    // A callback still stored means that a caller is waiting. If it asked for `SlotIdNight` and
    // `SlotIdDefault` loads first, the default slot's video is played.
    if (_onRewardVideoCompleted && !_playing) Play(slot);
  };
  const auto cached = [this, slot](Video video) {
    LogSlot(slot, "cached");
    // The event may come without a video, and then the one that `loaded` stored is kept.
    if (video) _slotIdToRewardVideoAd[slot] = std::move(video);
  };
  const auto failed = [this, slot](int code, const std::string& message) {
    LogSlot(slot, fmt::format("load error {}: {}", code, message), LogLevel::Error);
    RetryLoadRewardVideo(slot, kRetrySeconds);
  };
  return {.OnRewardVideoAdLoad = OnMainThread(Callback<Video>(this, loaded)),
          .OnRewardVideoCached = OnMainThread(Callback<Video>(this, cached)),
          .OnError = OnMainThread(Callback<int, std::string>(this, failed))};
}

RewardVideo::Listener RewardVideoAdManager::PlaybackListenerFor(AdSlot slot) {
  // `what` is captured as a view and read only when the event arrives, so it must outlive this
  // call, as the literals passed below do.
  const auto logging = [this, slot](std::string_view what) {
    return OnMainThread(Action(_playback, [slot, what] { LogSlot(slot, what); }));
  };
  const auto ending = [this, slot](std::string_view what, LogLevel level) {
    return OnMainThread(Action(_playback, [this, slot, what, level] {
      LogSlot(slot, what, level);
      Notify(slot);
    }));
  };
  // Only records the answer; the caller hears it when the showing ends. If no reward arrives, the
  // false set by `Play` stands.
  const auto rewarded = [this, slot](bool valid, int type) {
    LogSlot(slot, fmt::format("reward of type {}, valid: {}", type, valid));
    _isRewardValid = valid;
  };
  return {.OnAdShow = logging("shown"),
          .OnAdVideoBarClick = logging("clicked"),
          .OnVideoComplete = logging("completed"),
          .OnVideoSkip = logging("skipped"),
          .OnRewardArrived = OnMainThread(Callback<bool, int>(_playback, rewarded)),
          .OnVideoError = ending("the video failed", LogLevel::Error),
          .OnAdClose = ending("closed", LogLevel::Info)};
}

void RewardVideoAdManager::Play(AdSlot slot) {
  _isRewardValid = false;
  _playing = _slotIdToRewardVideoAd[slot];
  const RewardVideo::Listener listener = PlaybackListenerFor(slot);
  try {
    _playing->Show(listener);
  } catch (const std::exception& error) {
    LogException(error);
    // A showing that throws is ended like one that was closed: `_playing` is cleared, the slot
    // reloads and the caller gets its answer.
    listener.OnAdClose();
  }
}

// Both an error and a close lead here. Renewing `_playback` first cuts off the rest of this
// showing's events, so a close that follows an error does not answer twice. The callback is moved
// out of its member before it is called, so that a request made inside it is stored and kept.
void RewardVideoAdManager::Notify(AdSlot slot) {
  _playback.RenewLife();
  _playing.reset();
  RetryLoadRewardVideo(slot, kReloadSeconds);
  // Last, because the caller may ask for another video at once.
  std::exchange(_onRewardVideoCompleted, {})(_isRewardValid);
}

}  // namespace velkaro
