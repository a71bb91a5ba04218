/*
 * Watches the survivors' health at each physics step and switches the zombie between a calm and a
 * frenzied state. The flag _isSkilling holds the current state, and work is done only when it
 * differs from what the survivors call for. Entering swaps the animations, adds a modifier for
 * attack cool-down and pace, and plays the skill; leaving undoes this under the same key.
 */
#include "skills/zombies/charges/xue_xing_ma_li_skill.h"

#include <algorithm>

#include "combat/healther_controller.h"
#include "config/unit_rows.h"
#include "engine/core/numbers.h"
#include "night/survivors/survivor_controller.h"
#include "night/survivors/survivor_manager.h"
#include "rules/float_numeric.h"
#include "skills/zombies/skill_performance.h"

namespace velkaro {
namespace {

constexpr std::string_view kFrenzyKey = "xxml";
constexpr float kMillisecondsPerSecond = 1000;

struct Manner {
  std::string_view walk;
  std::string_view attack;
  std::string_view death;
};
constexpr Manner kCalm{"walk", "attack", "death"};
constexpr Manner kFrenzied{"walk2", "attack2", "death2"};

// The three names change together, so that she does not walk in one manner and die in the other.
void Adopt(HealtherController& zombie, const Manner& manner) {
  zombie.SetMoveAnimName(manner.walk);
  zombie.SetAttackAnimName(manner.attack);
  zombie.SetDeadAnimName(manner.death);
}

}  // namespace

void XueXingMaLiSkillHandler::OnInit(HealtherController& zombie) {
  zombie.AddEffectComponent<XueXingMaLiComponent>().Set(zombie, _zombieData);
}

void XueXingMaLiComponent::Set(HealtherController& zombie, const cfg::Zombie& zombieData) {
  _healtherController = zombie;
  _zombieData = &zombieData;
  _healthPct = ParseFloat(zombieData.SkillParam0);
}

void XueXingMaLiComponent::OnPhysicsStep() {
  // Equal values mean that the state already fits, so the sound and the skill animation play once
  // for each frenzy and not at each step.
  if (IsDoomed() || IsAnySurvivorWeak() == _isSkilling) return;
  _isSkilling = !_isSkilling;
  if (_isSkilling) {
    EnterFrenzy();
  } else {
    LeaveFrenzy();
  }
}

bool XueXingMaLiComponent::IsAnySurvivorWeak() const {
  // With no survivors this is false, and she calms down.
  return std::ranges::any_of(SurvivorManager::Instance().AllSurvivors(), [this](const auto& figure) {
    const Healther& survivor = *figure->GetHealther();
    // As a share, because 0.3f times 100 comes to a little more than 30.
    return static_cast<float>(survivor.Health()) / static_cast<float>(survivor.FinalInitHealth()) <
           _healthPct;
  });
}

void XueXingMaLiComponent::EnterFrenzy() {
  HealtherController& zombie = *_healtherController;
  PlaySkillAudio(*_zombieData);
  Adopt(zombie, kFrenzied);
  // The table gives milliseconds and the modifier takes seconds: 500 becomes 0.5.
  const float coolDown = ParseFloat(_zombieData->SkillParam2) / kMillisecondsPerSecond;
  // The table gives the gain alone, so 0.5 means a pace of 1.5 times the usual.
  const float paceFactor = ParseFloat(_zombieData->SkillParam1) + 1;
  zombie.GetHealther()->AddEffectModifier(kFrenzyKey,
                                          std::make_shared<XueXinMaLiEffectModifier>(coolDown, paceFactor));
  zombie.UpdateMoveSpeed();
  Perform(zombie, kSkillAnim, kFrenzyKey);
}

void XueXingMaLiComponent::LeaveFrenzy() {
  HealtherController& zombie = *_healtherController;
  Adopt(zombie, kCalm);
  zombie.GetHealther()->RemoveEffectModifier(kFrenzyKey);
  // Comes after the modifier is gone, so that the speed is worked out without it.
  zombie.UpdateMoveSpeed();
  // Uses the key that was handed to Perform, so a stop still held under it does not outlast the
  // frenzy.
  zombie.SetStop(kFrenzyKey, false);
}

void XueXinMaLiEffectModifier::OnModifyAttackCd(Healther&, FloatNumeric& seconds) { seconds.SetBase(_time); }

void XueXinMaLiEffectModifier::OnModifyMoveSpeed(Healther&, FloatNumeric& speed) {
  speed.SetBase(speed.BaseValue() * _paceFactor);
}

}  // namespace velkaro
