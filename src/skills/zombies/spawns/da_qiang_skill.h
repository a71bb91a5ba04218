#pragma once

#include "combat/skills/cool_down_skill_component.h"
#include "night/zombies/zombie_creator.h"
#include "rules/healther.h"
#include "skills/zombies/zombie_skill_handler.h"

namespace velkaro {

// The big roach (DaQiang) sheds two small copies of itself now and then.
class DaQiangSkillHandler final : public ZombieSkillHandler {
 public:
  using ZombieSkillHandler::ZombieSkillHandler;

  void OnInit(HealtherController& zombie) override;
};

class DaQiangSkillComponent final : public CoolDownSkillComponent {
 private:
  bool OnTriggerSkill() override;
  Routine GenXiaoQiang();
};

// Makes a small roach (XiaoQiang) in front of the big one, with a share of its strength and no skill.
class XiaoQiangCreator final : public IZombieCreator {
 public:
  XiaoQiangCreator(const HealtherController& bigRoach, const cfg::Zombie& zombieData);

  bool OnSetPosition(Object& copy) override;
  void OnPreInit(HealtherController& copy) override;
  void OnInit(HealtherController& copy) override;

 private:
  // Keeps the copy unseen and out of the fight until it has hatched.
  static Routine Init(Ref<HealtherController> copy);

  Vec2 _pos;
  bool _isLeft;
  HealtherPtr _zombie;
  const cfg::Zombie& _zombieData;
};

}  // namespace velkaro
