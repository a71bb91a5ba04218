#pragma once

#include "skills/zombies/grabs/grab_skill_component.h"

namespace velkaro {

// The puzzler sends its victim a puzzle, which keeps them out of the fight and hurts if they fail it.
class Zombie29SkillComponent final : public GrabSkillComponent {
 private:
  float TriggerRadius(const ZombieInst* zombie) const override;
  float AttackInterval(const ZombieInst* zombie) const override;
  float ContinueTime(const ZombieInst* zombie) const override;
  void Seize(HealtherController& zombie, HealtherController& victim) override;
  void Release() override;

  // The envelope (XinFeng) flies over.
  void PlayXinFengAnim();

  // Rolled as the game begins, so killing the puzzler does not change it.
  bool _isSuccess = false;
};

using Zombie29SkillHandler = GrabSkillHandler<Zombie29SkillComponent>;

}  // namespace velkaro
