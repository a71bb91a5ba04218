#pragma once

#include "combat/skills/healther_skill_component.h"
#include "engine/scene/behaviour.h"
#include "rules/effect_hooks.h"
#include "skills/zombies/zombie_skill_handler.h"

namespace velkaro {

// Bloody Mary (XueXingMaLi) runs and strikes in a frenzy while any survivor is badly hurt.
class XueXingMaLiSkillHandler final : public ZombieSkillHandler {
 public:
  using ZombieSkillHandler::ZombieSkillHandler;

  void OnInit(HealtherController& zombie) override;
};

class XueXingMaLiComponent final : public Behaviour, public IHealtherSkillComponent {
 public:
  void Set(HealtherController& zombie, const cfg::Zombie& zombieData);
  // Meanwhile she stays as she is, calm or not.
  void SetSkillInvalid(bool invalid) override { SetEnabled(!invalid); }

 private:
  void OnPhysicsStep() override;

  bool IsAnySurvivorWeak() const;
  void EnterFrenzy();
  void LeaveFrenzy();

  Ref<HealtherController> _healtherController;
  const cfg::Zombie* _zombieData = nullptr;
  float _healthPct = 0;
  bool _isSkilling = false;
};

// The frenzy's attack cool-down, in place of the table's, and its pace, which holds through whatever else
// speeds or slows her meanwhile.
class XueXinMaLiEffectModifier final : public EffectModifier {
 public:
  XueXinMaLiEffectModifier(float time, float paceFactor) : _time(time), _paceFactor(paceFactor) {}

  void OnModifyAttackCd(Healther&, FloatNumeric& seconds) override;
  void OnModifyMoveSpeed(Healther&, FloatNumeric& speed) override;

 private:
  float _time;
  float _paceFactor;
};

}  // namespace velkaro
