#pragma once

#include "skills/zombies/grabs/grab_skill_component.h"

namespace velkaro {

// The octopus (ZhangYu) wraps its tentacles round the first building that it reaches, and crushes it until
// one of them is done for. It has no second go, even if another octopus was there first.
class ZhangYuSkillComponent final : public GrabSkillComponent {
 private:
  float TriggerRadius(const ZombieInst* zombie) const override;
  float AttackInterval(const ZombieInst* zombie) const override;
  float ContinueTime(const ZombieInst* zombie) const override;
  void Seize(HealtherController& zombie, HealtherController& victim) override;
  void Release() override;
  void OnInitTriggerAttack(ColliderTriggerAttacker& attacker) override;
  void OnPhysicsStep() override;

  void KeepPose();
  // With only octopuses left and nobody to kill them, they must go on crushing or the night would never end.
  void BreakStalemate();
  void StartCrushing();
  void TriggerDamage();

  Timer _crush;
};

using ZhangYuSkillHandler = GrabSkillHandler<ZhangYuSkillComponent>;

}  // namespace velkaro
