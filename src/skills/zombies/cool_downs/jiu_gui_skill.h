#pragma once

#include <string>
#include <vector>

#include "combat/skills/cool_down_skill_component.h"
#include "engine/physics/collider.h"
#include "skills/zombies/zombie_skill_handler.h"

namespace velkaro {

// The drunkard (JiuGui) throws up a puddle now and then.
class JiuGuiSkillHandler final : public ZombieSkillHandler {
 public:
  using ZombieSkillHandler::ZombieSkillHandler;

  void OnInit(HealtherController& zombie) override;
};

class JiuGuiSkillComponent final : public CoolDownSkillComponent {
 private:
  bool OnTriggerSkill() override;
  void MakePuddle();
};

// The puddle of vomit (OuTu), which slows whoever stands in it. It outlasts its maker.
class JiuGuiOuTuRegionComponent final : public Behaviour, public TriggerListener {
 public:
  void Set(const HealtherController& drunkard);

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnDestroy() override;

  void RemoveEffect(HealtherController& unit) const;
  void PlayDisappare();

  // In the order of their coming.
  std::vector<Ref<HealtherController>> _targetControllers;
  std::string _drunkardId;
  float _targetMoveSpeedPercent = 1;
};

}  // namespace velkaro
