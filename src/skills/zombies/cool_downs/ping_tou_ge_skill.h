#pragma once

#include "combat/skills/cool_down_skill_component.h"
#include "rules/healther.h"
#include "skills/zombies/zombie_skill_handler.h"

namespace velkaro {

// The honey badger (PingTouGe) taunts the nearest survivor into fighting it for a while.
class PingTouGeSkillHandler final : public ZombieSkillHandler {
 public:
  using ZombieSkillHandler::ZombieSkillHandler;

  void OnInit(HealtherController& zombie) override;
};

class PingTouGeSkillComponent final : public CoolDownSkillComponent {
 private:
  void OnStart() override;
  void OnDestroy() override;
  bool OnTriggerSkill() override;

  void Taunt(HealtherController& victim);
  Routine MarkFinish(HealtherPtr target);
  void Release(Healther& target) const;

  // Kept apart from its figure, which may be gone before this is.
  HealtherPtr _badger;
  // The last one taunted.
  HealtherPtr _target;
  float _distanceLimit = 0;
};

}  // namespace velkaro
