#pragma once

#include "combat/skills/cool_down_skill_component.h"
#include "skills/zombies/zombie_skill_handler.h"

namespace velkaro {

// The bugler (ChuiHaoRen) sounds a call now and then that speeds up the zombies around it, itself included.
class ChuiHaoRenSkillHandler final : public ZombieSkillHandler {
 public:
  using ZombieSkillHandler::ZombieSkillHandler;

  void OnInit(HealtherController& zombie) override;
};

class ChuiHaoRenSkillComponent final : public CoolDownSkillComponent {
 private:
  bool OnTriggerSkill() override;
  void AddBuff();
};

}  // namespace velkaro
