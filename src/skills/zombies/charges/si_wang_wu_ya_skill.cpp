/*
 * Arms the crow with a trigger that starts its sprint, and makes its strike both blind the target
 * and set the crow's own death. The sprint is an effect modifier on the crow's move speed, so
 * slows and hastes still count. The handler's OnAttack reaches the component to schedule the
 * death, which comes when the attack animation has had time to play.
 */
#include "skills/zombies/charges/si_wang_wu_ya_skill.h"

#include "combat/effects/effect_zhi_mang_interceptor.h"
#include "combat/healther_controller.h"
#include "combat/healther_move.h"
#include "combat/layers.h"
#include "combat/skills/collider_trigger_attacker.h"
#include "config/unit_rows.h"
#include "engine/anim/skeleton.h"
#include "engine/core/numbers.h"
#include "rules/float_numeric.h"
#include "rules/table_helper.h"
#include "skills/zombies/skill_performance.h"

namespace velkaro {
namespace {

constexpr std::string_view kSprintAnim = "冲刺";
constexpr std::string_view kBlindnessKey = "zm";
constexpr std::string_view kSprintKey = "wuya";
// Serves as the trigger's interval: 99999 seconds is more than 27 hours, so the sprint is not set
// off a second time within a night.
constexpr float kOnceInALife = 99999;  // seconds

}  // namespace

void SiWangWuYaSkillHandler::OnInit(HealtherController& zombie) {
  zombie.AddEffectComponent<SiWangWuYaSkillComponent>().Set(zombie, _zombieData);
}

void SiWangWuYaSkillHandler::OnAttack(HealtherController& zombie, HealtherController& target) {
  // It is gone if the strike has cost the crow its life already.
  if (const auto component = zombie.GetEffectComponent<SiWangWuYaSkillComponent>()) {
    // Waiting for the length of the attack animation lets the strike be seen before the crow
    // falls.
    component->SetDelayDead(zombie.SkeletonAnimation()->AnimationLength(zombie.AttackAnim()));
  }
  const auto blindness = std::make_shared<EffectZhiMangInterceptor>(ParseFloat(_zombieData.SkillParam0));
  target.AddEffect(kBlindnessKey, ParseFloat(_zombieData.SkillParam1), {blindness, {}});
}

void SiWangWuYaSkillComponent::Set(HealtherController& crow, const cfg::Zombie& zombieData) {
  _healtherController = crow;
  const float reach = TableHelper::ParamPxToFloatUnit(zombieData.SkillParam2);
  // The second callback holds the row by reference and this component by pointer, so both must
  // live as long as the attacker may call it.
  ColliderTriggerAttacker::AddTo(Self(), reach, kPlayerLayer | kDummyLayer)
      .SetAction([] { return kOnceInALife; },
                 [this, &zombieData](const HealtherPtr&) { Sprint(zombieData); });
}

void SiWangWuYaSkillComponent::Sprint(const cfg::Zombie& zombieData) {
  PlaySkillAudio(zombieData);
  const float speed = TableHelper::ParamPxToFloatUnit(zombieData.SkillParam3);
  // The modifier has to be in place before FinalMoveSpeed is read below, or the figure would be
  // given its old walking speed.
  _healtherController->GetHealther()->AddEffectModifier(kSprintKey,
                                                        std::make_shared<SiWangWuYaSprintModifier>(speed));
  _healtherController->SetMoveAnimName(kSprintAnim);
  _healtherController->SetMoveAnimPace(speed);
  _healtherController->SetMoveSpeed(_healtherController->Move()->FinalMoveSpeed(), false);
}

void SiWangWuYaSkillComponent::SetDelayDead(float delay) {
  After(delay, &SiWangWuYaSkillComponent::DelayDead);
}

void SiWangWuYaSkillComponent::DelayDead() {
  // Taking away exactly the health that is left brings it to zero, whatever the crow has lost
  // before.
  _healtherController->AddHealth(-_healtherController->GetHealther()->Health());
}

void SiWangWuYaSprintModifier::OnModifyMoveSpeed(Healther& crow, FloatNumeric& speed) {
  // A slow laid on before the sprint began has already taken its share off the walk, and takes it off the
  // sprint as well.
  const float walk = crow.FinalMoveSpeed();
  // The ratio is the part of the walk that earlier effects have left. With a walk of 2 slowed to 1
  // and a sprint of 6, the base becomes 6 * (1 / 2) = 3. A walk of zero would divide by zero, so
  // the sprint's speed is then taken whole.
  speed.SetBase(walk > 0 ? _speed * (speed.BaseValue() / walk) : _speed);
}

}  // namespace velkaro
