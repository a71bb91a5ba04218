#pragma once

#include "skills/zombies/grabs/grab_skill_component.h"

namespace velkaro {

// The ice-cream man's long tongue (ChangeShe) pins its victim to the spot, who can still attack.
class ChangeSheSkillComponent final : public GrabSkillComponent {
 private:
  float TriggerRadius(const ZombieInst* zombie) const override;
  float AttackInterval(const ZombieInst* zombie) const override;
  float ContinueTime(const ZombieInst* zombie) const override;
  void Seize(HealtherController& zombie, HealtherController& victim) override;
  void Release() override;
  void OnPhysicsStep() override;

  void UpdateRotate(const HealtherController& target);
  // Draws the tongue (SheTou) that share of the way.
  void UpdateSheTou(float t);
  // The tongue has arrived, and coils (CanRao) round the victim.
  void StartCanRao();
  std::string TargetStopkey() const { return "cs-" + _holder->Id(); }

  Ref<Object> _sheTou;
  Tween _stretch;
  bool _isUpdateSheTou = false;
};

using ChangeSheSkillHandler = GrabSkillHandler<ChangeSheSkillComponent>;

}  // namespace velkaro
