#pragma once

#include "skills/zombies/zombie_skill_handler.h"

namespace velkaro {

// The gasbag (PangPang) blows up as it dies, and takes a share of the health of the people near it.
class PangPangSkillHandler final : public ZombieSkillHandler {
 public:
  using ZombieSkillHandler::ZombieSkillHandler;

  void OnInit(HealtherController& zombie) override;
  void OnDeadAnimEvent(HealtherController& zombie, std::string_view eventName) override;
};

}  // namespace velkaro
