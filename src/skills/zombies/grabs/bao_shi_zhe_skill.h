#pragma once

#include <optional>

#include "skills/zombies/grabs/grab_skill_component.h"

namespace velkaro {

// The glutton (BaoShiZhe) swallows its victim, who is out of the fight and slowly digested until it is spat
// out or the glutton dies.
class BaoShiZheSkillComponent final : public GrabSkillComponent {
 private:
  float TriggerRadius(const ZombieInst* zombie) const override;
  float AttackInterval(const ZombieInst* zombie) const override;
  float ContinueTime(const ZombieInst* zombie) const override;
  void Seize(HealtherController& zombie, HealtherController& victim) override;
  void Release() override;
  void OnInitTriggerAttack(ColliderTriggerAttacker& attacker) override;

  // The jaws close.
  void OnSkillKeyframe();

  Timer _bite;
  // Set while the victim is inside.
  std::optional<Vec2> _targetOriginScale;
};

class BaoShiZheSkillHandler final : public GrabSkillHandler<BaoShiZheSkillComponent> {
 public:
  void OnInit(HealtherController& zombie) override;
};

}  // namespace velkaro
