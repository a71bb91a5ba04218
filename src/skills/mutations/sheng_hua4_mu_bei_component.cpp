/*
 * Takes a tombstone through its fall, its countdown and its end. Set schedules FuHuo and also
 * listens for revivals, and whichever comes first ends the wait. FuHuo puts the survivor back into
 * the fight with a new figure, adds the halo to that figure, and lets the stone sink before it is
 * destroyed.
 */
#include "skills/mutations/sheng_hua4_mu_bei_component.h"

#include "camp/game_manager.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tweens.h"
#include "engine/core/numbers.h"
#include "engine/ui/label.h"
#include "night/survivors/survivor_controller.h"
#include "night/survivors/survivor_manager.h"

namespace velkaro {
namespace {

constexpr std::string_view kSkin = "Skin";
constexpr std::string_view kClock = "Time";
constexpr std::string_view kFallAnim = "人物死亡时墓碑落下";
constexpr std::string_view kWaitAnim = "墓碑持续状态";
constexpr std::string_view kSinkAnim = "人物复活前墓碑消失";
constexpr Vec2 kRiseOffset{0, 0.5f};
constexpr float kClockFadeSeconds = 0.5f;

constexpr std::string_view kHaloEffect = "Skeleton/Role/boy_SkeletonData";
constexpr std::string_view kHaloAnim = "骷髅能力光环复活时打开";
constexpr Vec2 kHaloOffset{0, -0.3f};
constexpr float kHaloDelay = 0.9f;

}  // namespace

void ShengHua4MuBeiComponent::Set(HealtherPtr survivor, float waitTime) {
  _healther = std::move(survivor);
  Game().OnSurvivorFuHuo.Connect(this, &ShengHua4MuBeiComponent::OnSurvivorFuHuo);
  // The clock stays hidden until the fall is complete and CountDown shows it.
  Child(kClock).SetActive(false);

  Skeleton& stone = Get<Skeleton>(kSkin);
  const AnimationEntryPtr fall = stone.Play(kFallAnim);
  stone.Queue(kWaitAnim, true);
  fall->OnComplete.Connect(this, [this, waitTime] { StartRoutine(CountDown(RoundToInt(waitTime))); });
  // The wait is counted from the landing. With a fall of 0.8 seconds and a wait of 10, the clock
  // starts at 0.8 and FuHuo is due at 10.8, just as the clock reaches 0.
  After(waitTime + fall->Length(), &ShengHua4MuBeiComponent::FuHuo);
}

Routine ShengHua4MuBeiComponent::CountDown(int seconds) {
  Child(kClock).SetActive(true);
  // Zero is shown as well, so 3 seconds read 3, 2, 1, 0.
  for (int left = seconds; left >= 0; --left) {
    Get<Label>(kClock).SetText(left);
    co_await Seconds(1);
  }
}

void ShengHua4MuBeiComponent::OnSurvivorFuHuo(SurvivorInst& survivor) {
  // The event reports every survivor's revival, so the stone reacts only to the very object it was
  // set for.
  if (&survivor == _healther.get()) Self().Destroy();
}

void ShengHua4MuBeiComponent::FuHuo() {
  // The night may have been won in this very frame.
  if (IsDoomed() || !_healther->IsDead()) return Self().Destroy();
  // This has to come before the notification below, which would otherwise reach OnSurvivorFuHuo
  // and destroy the stone before it could sink.
  Game().OnSurvivorFuHuo.Disconnect(this);

  const SurvivorPtr survivor = _healther->As<SurvivorInst>()->Shared();
  // The marks of death are cleared before the new figure is made from this same survivor.
  survivor->SetIsDead(false);
  survivor->SetIsPrepareDead(false);
  survivor->SetIsFight(false);
  SurvivorController& risen = SurvivorManager::Instance().CreateFightSurvivor(survivor);
  Game().NotifySurvivorFuHuo(*survivor);
  risen.Self().SetPosition(Self().Position() + kRiseOffset);
  risen.FuHuo();
  risen.Self().Add<GuangHuanAnim>();
  Sink();
}

void ShengHua4MuBeiComponent::Sink() {
  TweenFade(Get<Label>(kClock), 0, kClockFadeSeconds);
  Get<Skeleton>(kSkin).Play(kSinkAnim)->OnComplete.Connect(this, [this] { Self().Destroy(); });
}

void GuangHuanAnim::OnCreate() { After(kHaloDelay, &GuangHuanAnim::Show); }

void GuangHuanAnim::Show() {
  Get<HealtherController>().PlayEffect(kHaloEffect, kHaloOffset, kHaloAnim).SetScale(1);
  // Only this behaviour goes; the survivor it sits on stays.
  Remove();
}

}  // namespace velkaro
