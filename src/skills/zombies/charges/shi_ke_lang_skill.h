#pragma once

#include "combat/skills/healther_skill_component.h"
#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"
#include "skills/zombies/zombie_skill_handler.h"

namespace velkaro {

// The dung beetle (ShiKeLang) blows itself up on the first building that it touches.
class ShiKeLangSkillHandler final : public HealtherSkillHandler {
 public:
  void OnInit(HealtherController& zombie) override;
};

class ShiKeLangSkillComponent final : public Behaviour,
                                      public TriggerListener,
                                      public IHealtherSkillComponent {
 public:
  void Set(HealtherController& beetle);
  void SetSkillInvalid(bool invalid) override { SetEnabled(!invalid); }

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

  void TriggerDamage();
  void Perish();

  Ref<HealtherController> _healtherController;
  bool _isFuseLit = false;
  // The blast has been dealt.
  bool _isDamage = false;
};

}  // namespace velkaro
