/*
 * Forwards requests for rewarded videos to a manager that Init sets up as a service.
 */
#include "app/ad_manager.h"

#include "app/reward_video_ad_manager.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/timer.h"

namespace velkaro::AdManager {
namespace {

constexpr float kPretendedSeconds = 0.2f;

}  // namespace

void Init() {
  if (FindService<RewardVideoAdManager>()) {
    LogWarning("[AdManager] Already initialized");
    return;
  }
  Service<RewardVideoAdManager>().Init();
  LogInfo("[AdManager] Initialized");
}

void Show(Callback<bool> onEnd, AdSlot slot) {
  RewardVideoAdManager* bridge = FindService<RewardVideoAdManager>();
  if (!bridge) {
    LogError("[AdManager] SDK not initialized, call Init() first");
    // Without Init the caller still gets its answer, a failure, before Show returns.
    onEnd(false);
    return;
  }
  bridge->ShowRewardVideo(std::move(onEnd), slot);
}

void DelayCall(Callback<bool> onEnd) {
  // The timer's callback carries the owner of `onEnd`, so both are tied to the same object.
  CallLater(kPretendedSeconds, {onEnd.GetOwner(), [onEnd] { onEnd(true); }}, TimeKind::Real);
}

}  // namespace velkaro::AdManager
