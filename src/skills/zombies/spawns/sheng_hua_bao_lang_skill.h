#pragma once

#include "combat/skills/healther_skill_component.h"
#include "engine/scene/behaviour.h"
#include "night/zombies/zombie_creator.h"
#include "skills/zombies/zombie_skill_handler.h"

namespace velkaro {

// The changeling (ShengHuaBaoLang) wells up anywhere on the screen, and after a while turns into another
// kind.
class ShengHuaBaoLangSkillHandler final : public ZombieSkillHandler {
 public:
  using ZombieSkillHandler::ZombieSkillHandler;

  void OnInit(HealtherController& zombie) override;
};

class ShengHuaBaoLangComponent final : public Behaviour, public IHealtherSkillComponent {
 public:
  void TriggerSkill(HealtherController& zombie, const cfg::Zombie& zombieData);
  void SetSkillInvalid(bool invalid) override { SetEnabled(!invalid); }

 private:
  // The new zombie digs itself out where the changeling stood.
  class ShengHuaBaoLangZombieCreator final : public IZombieCreator {
   public:
    explicit ShengHuaBaoLangZombieCreator(Vec2 pos) : _pos(pos) {}

    bool OnSetPosition(Object& zombie) override;
    void OnInit(HealtherController& zombie) override;

   private:
    Vec2 _pos;
  };

  void OnPhysicsStep() override;

  void CheckTrigger();
  void TriggerSkillImpl();
  void Change();

  Ref<HealtherController> _healtherController;
  const cfg::Zombie* _zombieData = nullptr;
  // Its time came while its skills were suppressed.
  bool _isCheckTrigger = false;
};

}  // namespace velkaro
