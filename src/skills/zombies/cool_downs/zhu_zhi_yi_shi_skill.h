#pragma once

#include "combat/skills/cool_down_skill_component.h"
#include "skills/zombies/zombie_skill_handler.h"

namespace velkaro {

// The physician (ZhuZhiYiShi) heals the zombies around it now and then, but never itself.
class ZhuZhiYiShiSkillHandler final : public ZombieSkillHandler {
 public:
  using ZombieSkillHandler::ZombieSkillHandler;

  void OnInit(HealtherController& zombie) override;
};

class ZhuZhiYiShiSkillComponent final : public CoolDownSkillComponent {
 private:
  bool OnTriggerSkill() override;
};

}  // namespace velkaro
