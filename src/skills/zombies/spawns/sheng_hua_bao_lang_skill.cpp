/*
 * A zombie starts at a random place, out of the fight until its first animation is over. When its
 * delay has run out it plays the skill animation, whose event calls Change: this makes a zombie of
 * a random kind on the spot and removes the old one. If the skill is suppressed at that time, the
 * change is put off.
 */
#include "skills/zombies/spawns/sheng_hua_bao_lang_skill.h"

#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "combat/healther_controller.h"
#include "config/unit_rows.h"
#include "engine/anim/skeleton.h"
#include "engine/core/numbers.h"
#include "night/fight_manager.h"
#include "night/zombies/zombie_kinds.h"
#include "skills/zombies/skill_performance.h"

namespace velkaro {
namespace {

constexpr std::string_view kWellUpAnim = "生成";

}  // namespace

void ShengHuaBaoLangSkillHandler::OnInit(HealtherController& zombie) {
  zombie.Self().SetPosition(FightManager::RandomPosInScreen());
  zombie.AddEffectComponent<ShengHuaBaoLangComponent>().TriggerSkill(zombie, _zombieData);
}

void ShengHuaBaoLangComponent::TriggerSkill(HealtherController& zombie, const cfg::Zombie& zombieData) {
  _healtherController = zombie;
  _zombieData = &zombieData;
  zombie.GetHealther()->SetIsFight(false);
  WhenOver(zombie, zombie.PlayTempAnim(kWellUpAnim),
           {&zombie, [&zombie] { RejoinFight(*zombie.GetHealther()); }});
  // The delay runs from here, not from the end of the welling up.
  After(ParseFloat(zombieData.SkillParam0), &ShengHuaBaoLangComponent::CheckTrigger);
}

void ShengHuaBaoLangComponent::OnPhysicsStep() {
  if (_isCheckTrigger) CheckTrigger();
}

void ShengHuaBaoLangComponent::CheckTrigger() {
  // A moment that comes while the component is disabled is remembered, and OnPhysicsStep tries
  // again. Once enabled, the check clears the flag, so the skill is not started twice.
  _isCheckTrigger = !IsEnabled();
  if (IsEnabled() && !IsDoomed()) TriggerSkillImpl();
}

void ShengHuaBaoLangComponent::TriggerSkillImpl() {
  HealtherController& zombie = *_healtherController;
  PlaySkillAudio(*_zombieData);
  // Holds back walking only, unlike the full stop in Perform.
  zombie.SetStopMove(kSkillStop, true);
  const AnimationEntryPtr melt = zombie.PlayTempAnim(kSkillAnim);
  if (melt) melt->OnEvent.Connect(this, &ShengHuaBaoLangComponent::Change);
  WhenOver(zombie, melt, {&zombie, [&zombie] { zombie.SetStopMove(kSkillStop, false); }});
}

void ShengHuaBaoLangComponent::Change() {
  const auto changeling = std::static_pointer_cast<ZombieInst>(_healtherController->GetHealther());
  const std::string kind = Camp().RandomZombieDataId({&changeling->DataId(), 1});
  // The new zombie is made before the old one goes, so the field is not without both in between.
  // It inherits the boss flag.
  Fight().GenZombie(kind, 1, changeling->IsBoss(),
                    std::make_shared<ShengHuaBaoLangZombieCreator>(_healtherController->Position()));
  // Being dead also keeps the action that WhenOver still holds from running.
  changeling->SetIsDead(true);
  _healtherController->Child(ZombieKinds::kBossMarker).SetActive(false);
  Fight().RemoveZombie(*changeling);
}

bool ShengHuaBaoLangComponent::ShengHuaBaoLangZombieCreator::OnSetPosition(Object& zombie) {
  zombie.SetPosition(_pos);
  return true;
}

void ShengHuaBaoLangComponent::ShengHuaBaoLangZombieCreator::OnInit(HealtherController& zombie) {
  zombie.DrillOut();
}

}  // namespace velkaro
