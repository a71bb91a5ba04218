/*
 * Lets the glutton swallow a victim whole, digest it for a time and give it back. Seize holds the
 * pose and starts a short bite timer; when that runs out, OnSkillKeyframe hides the victim, drains
 * it and takes it out of the fight. Release undoes all of this, and must also work when the bite
 * never landed or the victim's figure is gone.
 */
#include "skills/zombies/grabs/bao_shi_zhe_skill.h"

#include <utility>

#include "combat/skills/collider_trigger_attacker.h"
#include "config/unit_rows.h"
#include "engine/core/numbers.h"
#include "night/zombies/zombie_inst.h"
#include "rules/game_utils.h"
#include "skills/zombies/hits/health_loss_components.h"

namespace velkaro {
namespace {

constexpr std::string_view kVictimStop = "baoshizhe";
constexpr float kWaddlePace = 1.3f;
constexpr float kBodyReach = 0.8f;
constexpr float kBiteSeconds = 0.3f;
constexpr float kFirstDigestSeconds = 0.7f;
constexpr float kDigestedShare = 0.01f;

}  // namespace

void BaoShiZheSkillHandler::OnInit(HealtherController& zombie) {
  zombie.SetMoveAnimSpeed(kWaddlePace);
  GrabSkillHandler::OnInit(zombie);
}

float BaoShiZheSkillComponent::TriggerRadius(const ZombieInst* zombie) const {
  // The table's reach is in pixels and is converted before the body's 0.8 units are added.
  return GameUtils::ConvertPxToUnit(ParseFloat(zombie->ZombieData()->SkillParam3)) + kBodyReach;
}

float BaoShiZheSkillComponent::AttackInterval(const ZombieInst* zombie) const {
  return ParseFloat(zombie->ZombieData()->SkillParam2);
}

float BaoShiZheSkillComponent::ContinueTime(const ZombieInst* zombie) const {
  return ParseFloat(zombie->ZombieData()->SkillParam1);
}

void BaoShiZheSkillComponent::OnInitTriggerAttack(ColliderTriggerAttacker& attacker) {
  // Units that already bear this status are passed over as prey.
  attacker.SetFilter(
      [](const Healther& unit) { return !unit.HasFightStatus(EffectFightStatusEnum::DingShen); });
}

void BaoShiZheSkillComponent::Seize(HealtherController& zombie, HealtherController& victim) {
  zombie.SetStop(kSkillStop, true);
  StrikePose(kHoldAnim);
  zombie.AttackRotateToTarget(victim.Position());
  _bite.Restart(kBiteSeconds, {this, &BaoShiZheSkillComponent::OnSkillKeyframe});
}

void BaoShiZheSkillComponent::OnSkillKeyframe() {
  HealtherController* victim = LiveVictim();
  // One who has risen again inside another glutton fights, but has no size left to remember.
  const bool isInReach =
      victim && _victim->CheckIsFight() && !_victim->HasFightStatus(EffectFightStatusEnum::TunShi);
  // A victim lost during the 0.3 seconds of the bite ends the skill before anything has been done
  // to it.
  if (!isInReach || !_holder->HasTransform()) return OnSkillFinish();

  victim->SetStop(kVictimStop, true);
  // Must be read before the scale is set to zero. The stored value also tells Release that a
  // victim was swallowed.
  _targetOriginScale = victim->Self().Scale();
  victim->Self().SetScale(0);
  victim->AddEffectComponent<ReduceBloodEffectComponent>().Set(*victim, kDigestedShare, kFirstDigestSeconds);
  _victim->AddFightStatus(EffectFightStatusEnum::TunShi, _holder->Id());
  _victim->SetIsFight(false);
  _finishTimer.Restart(ContinueTime(_holder->As<ZombieInst>()), {this, [this] { OnSkillFinish(); }});
}

void BaoShiZheSkillComponent::Release() {
  // A bite still pending must not swallow anyone after the release.
  _bite.Cancel();
  DropPose(kSkillStop);
  // The exchange empties the field, so a second release stops at the next line. It is empty too
  // when the bite did not land, and then there is nothing to give back.
  const std::optional<Vec2> scale = std::exchange(_targetOriginScale, {});
  if (!scale) return;
  _victim->RemoveFightStatus(EffectFightStatusEnum::TunShi, _holder->Id());
  RejoinFight(*_victim);
  // The unit can outlast its figure, so its status and its place in the fight are restored first,
  // and only the size, the drain and the stop need the figure.
  if (!_victimFigure) return;
  _victimFigure->Self().SetScale(*scale);
  _victimFigure->RemoveEffectComponent<ReduceBloodEffectComponent>();
  _victimFigure->SetStop(kVictimStop, false);
}

}  // namespace velkaro
