// A unit dies in two steps, each of which can be called off: `PrepareDead` knocks it down, and `CheckDead`
// ends it when the animation is over.
#include "combat/fight_log.h"
#include "combat/healther_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tweens.h"
#include "night/field/fight_data.h"
#include "night/zombies/zombie_inst.h"
#include "rules/healther_skill_handler.h"

namespace velkaro {
namespace {

constexpr std::string_view kDeadStop = "dead";
constexpr std::string_view kRevivalStop = "fuhuo";
constexpr std::string_view kRevivalAnim = "resurrection";

bool IsBoss(Healther& unit) {
  const auto* zombie = unit.As<ZombieInst>();
  return zombie && zombie->IsBoss();
}

}  // namespace

void HealtherController::SetDeadAnimName(std::string_view name) {
  _deadAnimName = name;
  _isDeadFade = false;
}

void HealtherController::PrepareDead() {
  if (_healther->IsDead()) return;
  LogUnit(_healther.get(), "Dead Prepare");
  _healther->SetIsDead(true);
  ClearEffect();
  // A hook that fails must not leave the unit dying for ever: the night would wait for it.
  for (const auto& skill : SkillHandlers()) Guarded([&] { skill->OnPrepareDead(*this); });
  if (!_healther->IsDead()) return;

  _healther->SetIsPrepareDead(true);
  if (!_healther->IsBuild()) SetStop(kDeadStop, true);
  EndEffectModifiers();
  ShowHealthBar(false);
  OnPrepareDead();
  if (_shadow) {
    _shadow->SetActive(false);
    FightData::Instance().ShowBlood(_shadow->Position(), IsBoss(*_healther));
  }

  if (_isPlayDeadAnim) {
    OnPlayDeadAnim({this, [this] {
                      if (_healther->IsDead()) CheckDead();
                    }});
  } else {
    LogUnit(_healther.get(), "Dead no play anim");
    FreezePose();
    CheckDead();
  }
}

void HealtherController::OnPlayDeadAnim(Action complete) {
  if (const AnimationEntryPtr death = PlayLastAnim(_deadAnimName)) {
    LogUnit(_healther.get(), "Dead Play anim", _deadAnimName);
    death->OnEvent.Connect(this, [this](const std::string& eventName) {
      for (const auto& skill : SkillHandlers()) skill->OnDeadAnimEvent(*this, eventName);
    });
    death->OnInterrupt.Connect(this, [] { LogFight("Dead Interrupt"); });
  }

  Skeleton* skin = SkeletonAnimation();
  if (_isDeadFade && !skin) return complete();
  // The wait is apart from the fade, so that killing the skin's tweens cannot leave a unit dying for ever.
  if (_isDeadFade) TweenColor(*skin, kWhite.WithAlpha(0), _deadFadeTime).Link(this);
  Tween(this, _deadFadeTime).OnComplete(this, std::move(complete));
}

void HealtherController::CheckDead() {
  LogUnit(_healther.get(), "Dead");
  _healther->SetIsPrepareDead(false);
  // A puddle slows the dying too.
  EndEffectModifiers();
  for (const ActiveEffect& effect : ActiveEffects()) {
    Guarded([&] { effect.interceptor->OnDead(effect.tag, *this); });
  }
  if (!_healther->IsDead()) return;
  for (const auto& skill : SkillHandlers()) Guarded([&] { skill->OnDead(*this); });
  OnDead();
}

void HealtherController::FuHuo() {
  if (_shadow) _shadow->SetActive(true);
  SetStop(kRevivalStop, true);
  _healther->SetIsFight(false);
  _isFuHuoing = true;

  const auto fightOn = [this] {
    _isFuHuoing = false;
    _healther->SetIsFight(true);
    SetStop(kRevivalStop, false);
  };
  const AnimationEntryPtr revival = PlayLastAnim(kRevivalAnim);
  if (!revival) return fightOn();
  revival->OnComplete.Connect(this, fightOn);
}

}  // namespace velkaro
