#pragma once

#include "engine/core/math.h"
#include "night/zombies/zombie_creator.h"
#include "skills/zombies/zombie_skill_handler.h"

namespace velkaro {

// The lump (RouLiu) bursts into plain zombies as it dies.
class RouLiuSkillHandler final : public ZombieSkillHandler {
 public:
  using ZombieSkillHandler::ZombieSkillHandler;

  void OnDeadAnimEvent(HealtherController& zombie, std::string_view eventName) override;
};

// They dig themselves out beside it: the first on its right, the others on its left.
class RouLiuZombieCreator final : public IZombieCreator {
 public:
  explicit RouLiuZombieCreator(Vec2 center) : _center(center) {}

  bool OnSetPosition(Object& zombie) override;
  void OnInit(HealtherController& zombie) override;

 private:
  Vec2 _center;
  bool _isLeft = false;
};

}  // namespace velkaro
