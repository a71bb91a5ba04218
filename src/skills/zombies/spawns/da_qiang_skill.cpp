/*
 * A cool-down skill that makes two weaker copies of its zombie. The handler gives the component to
 * originals only. Each trigger holds the roach, plays the shedding animation and starts two
 * routines one after the other, each of which asks for one zombie of the same kind.
 * XiaoQiangCreator places that copy, bars its skill, scales its numbers and lets it hatch.
 */
#include "skills/zombies/spawns/da_qiang_skill.h"

#include "combat/healther_controller.h"
#include "config/unit_rows.h"
#include "engine/core/numbers.h"
#include "night/fight_manager.h"
#include "rules/game_utils.h"
#include "skills/zombies/skill_performance.h"

namespace velkaro {
namespace {

constexpr std::string_view kShedAnim = "小蟑螂抖落出现";
constexpr std::string_view kSmallIdleAnim = "小蟑螂待机";
constexpr std::string_view kSmallWalkAnim = "小蟑螂行走";
constexpr std::string_view kSmallAttackAnim = "小蟑螂攻击";
constexpr std::string_view kSmallDeathAnim = "小蟑螂死亡";
constexpr std::string_view kHatchStop = "init";
constexpr float kShakeSeconds = 1;
constexpr float kHatchSeconds = 0.5f;
constexpr Vec2 kThrow{1, 0};

}  // namespace

void DaQiangSkillHandler::OnInit(HealtherController& zombie) {
  // A copy, which sheds none of its own.
  if (zombie.GetHealther()->IsSkillInvalid()) return;
  zombie.AddEffectComponent<DaQiangSkillComponent>().Set(zombie, _zombieData,
                                                         ParseFloat(_zombieData.SkillParam0));
}

bool DaQiangSkillComponent::OnTriggerSkill() {
  _healtherController->SetStop(kSkillStop, true);
  // Nothing is shed without the animation, and as no routine will run, the stop is lifted here.
  if (!_healtherController->PlayTempAnim(kShedAnim)) {
    _healtherController->SetStop(kSkillStop, false);
    return true;
  }
  PlaySkillAudio(*_zombieData);
  StartRoutine(GenXiaoQiang());
  // Counted from the trigger, the first copy comes after 1 second and the second after 2.5, as
  // this routine starts at 1.5 and waits 1 more.
  After(kShakeSeconds + kHatchSeconds, [this] { StartRoutine(GenXiaoQiang()); });
  return true;
}

Routine DaQiangSkillComponent::GenXiaoQiang() {
  co_await Seconds(kShakeSeconds);
  // The roach may have gone during the wait.
  if (IsDoomed()) co_return;
  Fight().GenZombie(_zombieData->Id, 1, false,
                    std::make_shared<XiaoQiangCreator>(*_healtherController, *_zombieData));
  co_await Seconds(kHatchSeconds);
  if (!IsDoomed()) _healtherController->SetStop(kSkillStop, false);
}

// Place and facing are taken now, while the health, attack and defence are read from _zombie in
// OnInit. The shared pointer keeps that unit alive until then.
XiaoQiangCreator::XiaoQiangCreator(const HealtherController& bigRoach, const cfg::Zombie& zombieData)
    : _pos(bigRoach.Position()),
      _isLeft(bigRoach.IsRotateLeft()),
      _zombie(bigRoach.GetHealther()),
      _zombieData(zombieData) {}

bool XiaoQiangCreator::OnSetPosition(Object& copy) {
  // From x = 3, a roach that faces left throws its copy to 2, any other to 4.
  copy.SetPosition(_isLeft ? _pos - kThrow : _pos + kThrow);
  return true;
}

// The copy is of the same kind, so this must be set before DaQiangSkillHandler::OnInit sees it, or
// it would shed in turn.
void XiaoQiangCreator::OnPreInit(HealtherController& copy) { copy.GetHealther()->SetIsSkillInvalid(true); }

void XiaoQiangCreator::OnInit(HealtherController& copy) {
  const float ratio = ParseFloat(_zombieData.SkillParam1);
  Healther& unit = *copy.GetHealther();
  unit.SetInitHealth(GameUtils::PercentCal(_zombie->InitHealth(), ratio));
  // Follows the line above, so that the copy starts at its own full health.
  unit.SetHealth(unit.InitHealth());
  unit.SetAttack(GameUtils::PercentCal(_zombie->Attack(), ratio));
  unit.SetDefense(GameUtils::PercentCal(_zombie->Defense(), ratio));

  copy.SetIdleAnimName(kSmallIdleAnim);
  copy.SetMoveAnimName(kSmallWalkAnim);
  copy.SetAttackAnimName(kSmallAttackAnim);
  copy.SetDeadAnimName(kSmallDeathAnim);
  // Comes after the names, so that the idle it goes into is the small one.
  copy.SetToIdle();
  copy.StartRoutine(Init(copy));
}

// Runs on past the call that started it, so it is static and uses nothing of the creator.
Routine XiaoQiangCreator::Init(Ref<HealtherController> copy) {
  copy->GetHealther()->SetIsFight(false);
  copy->SetStop(kHatchStop, true);
  copy->Self().SetScale(0);
  co_await Seconds(kHatchSeconds);
  RejoinFight(*copy->GetHealther());
  copy->Self().SetScale(1);
  copy->SetStop(kHatchStop, false);
}

}  // namespace velkaro
