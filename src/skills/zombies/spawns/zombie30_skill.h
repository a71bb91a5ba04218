#pragma once

#include <string_view>
#include <vector>

#include "skills/zombies/zombie_skill_handler.h"

namespace velkaro {

// Three Hearts rises again at full health until its last heart has burst.
class Zombie30SkillHandler final : public ZombieSkillHandler {
 public:
  explicit Zombie30SkillHandler(const cfg::Zombie& zombieData);

  void OnInit(HealtherController& zombie) override;
  void OnPrepareDead(HealtherController& zombie) override;

 private:
  void PlayBurst(HealtherController& zombie);
  void BurstNextHeart(HealtherController& zombie);
  void Rise(HealtherController& zombie);
  void LoseHeart(HealtherController& zombie, std::string_view slot);
  void HideLostHearts(HealtherController& zombie) const;

  int _remainLive;
  std::vector<std::string_view> _lostHearts;
};

}  // namespace velkaro
