/*
 * Makes the nearest target fight the badger for a set time. The taunt lives in the victim's
 * PriorMarkTarget, together with a fight status under the badger's id and a line drawn between the
 * two. A routine ends it after its time, and OnDestroy ends it early if the badger's component
 * goes first. Both use Release, which leaves another living badger's taunt alone.
 */
#include "skills/zombies/cool_downs/ping_tou_ge_skill.h"

#include "combat/fight_log.h"
#include "combat/healther_controller.h"
#include "combat/visuals/indicate_line.h"
#include "config/unit_rows.h"
#include "engine/core/numbers.h"
#include "engine/scene/scene.h"
#include "night/fight_manager.h"
#include "night/survivors/survivor_base_move.h"
#include "rules/game_utils.h"
#include "rules/table_helper.h"
#include "skills/zombies/skill_performance.h"

namespace velkaro {
namespace {

constexpr std::string_view kTauntLine = "cfline";
constexpr std::string_view kTauntLineTemplate = "Prefabs/Game/Survivor/IndicateLine";

// The living zombie whose taunt holds the unit, or null.
HealtherPtr TaunterOf(const Healther& unit) {
  // The mark is a weak pointer, so a taunter that no longer exists locks to null and counts the
  // same as a dead one.
  const HealtherPtr taunter = unit.PriorMarkTarget.lock();
  return taunter && !taunter->IsDead() ? taunter : nullptr;
}

}  // namespace

void PingTouGeSkillHandler::OnInit(HealtherController& zombie) {
  zombie.AddEffectComponent<PingTouGeSkillComponent>().Set(zombie, _zombieData,
                                                           ParseFloat(_zombieData.SkillParam1));
}

void PingTouGeSkillComponent::OnStart() {
  _badger = _healtherController->GetHealther();
  _distanceLimit = TableHelper::ParamPxToFloatUnit(_zombieData->SkillParam2);
}

void PingTouGeSkillComponent::OnDestroy() {
  if (_target && !Scene().IsTearingDown()) Release(*_target);
}

bool PingTouGeSkillComponent::OnTriggerSkill() {
  const Vec2 here = _healtherController->Position();
  // Only the nearest fighting unit is considered. If it is already taunted or too far away, the
  // skill reports false and does not try the next one.
  const HealtherPtr nearest = GameUtils::FindMinDistance(
      Fight().ZombieTargets(), here, [](const HealtherPtr& unit) { return unit->Controller()->Position(); },
      [](const HealtherPtr& unit) { return unit->HasTransform() && unit->CheckIsFight(); });
  if (!_badger || !nearest || TaunterOf(*nearest)) return false;
  if (Distance(nearest->Controller()->Position(), here) > _distanceLimit) return false;
  Taunt(*nearest->Controller());
  return true;
}

void PingTouGeSkillComponent::Taunt(HealtherController& victim) {
  PlaySkillAudio(*_zombieData);
  _target = victim.GetHealther();
  _target->PriorMarkTarget = _badger;
  _target->AddFightStatus(EffectFightStatusEnum::CaoFeng, _badger->Id());
  // The mark must be set before this, so that the new choice of target can take it into account.
  // Victims that move by other means give null here and are skipped.
  if (auto* move = dynamic_cast<SurvivorBaseMove*>(victim.Move())) move->RefreshTarget();
  LogFight("PingTouMarkTarget:{}-{}", _badger->Id(), _target->Id());
  // The routine gets its own pointer to the victim, as _target may name someone else by the time
  // it wakes.
  StartRoutine(MarkFinish(_target));

  // A line left from an earlier taunt is used again and pointed at this badger, so the victim does
  // not carry two.
  Ref<Object> line = victim.GetEffectObject(kTauntLine);
  if (!line) line = victim.AddEffectObject(kTauntLine, kTauntLineTemplate);
  line->Get<IndicateLine>().SetTarget(_badger);
}

Routine PingTouGeSkillComponent::MarkFinish(HealtherPtr target) {
  co_await Seconds(ParseFloat(_zombieData->SkillParam0));
  Release(*target);
  // Clears the field only if no newer taunt has replaced it; otherwise OnDestroy would miss the
  // newer victim.
  if (_target == target) _target.reset();
}

void PingTouGeSkillComponent::Release(Healther& target) const {
  // The status goes first in any case, because it is held under this badger's own id and says
  // nothing of others.
  target.RemoveFightStatus(EffectFightStatusEnum::CaoFeng, _badger->Id());
  // Another badger may have taken over, and with the unit its line.
  if (const HealtherPtr taunter = TaunterOf(target); taunter && taunter != _badger) return;
  LogFight("PingTouMarkFinish:{}-{}", _badger->Id(), target.Id());
  // Also reached when the marked taunter is dead, since TaunterOf then gives null, so a stale mark
  // is cleared as well.
  target.PriorMarkTarget.reset();
  if (HealtherController* figure = target.Controller()) figure->RemoveEffectObject(kTauntLine);
}

}  // namespace velkaro
