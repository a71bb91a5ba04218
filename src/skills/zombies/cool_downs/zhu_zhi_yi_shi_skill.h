#pragma once

#include <memory>

#include "combat/skills/cool_down_skill_component.h"
#include "rules/effect_hooks.h"
#include "skills/zombies/zombie_skill_handler.h"

namespace velkaro {

class Healther;

// The physician (ZhuZhiYiShi) heals the zombies around it now and then, but never itself. Physicians' heals
// do not add up: a zombie that one of them has healed takes no other's heal until that one's cool-down has
// passed. Otherwise a crowd of physicians healed each other faster than any defence could wound them, and
// their night never ended.
class ZhuZhiYiShiSkillHandler final : public ZombieSkillHandler {
 public:
  using ZombieSkillHandler::ZombieSkillHandler;

  void OnInit(HealtherController& zombie) override;
};

class ZhuZhiYiShiSkillComponent final : public CoolDownSkillComponent {
 private:
  bool OnTriggerSkill() override;
  bool MayHeal(const Healther& patient) const;

  // The mark that this physician leaves on those it heals, for as long as its cool-down.
  std::shared_ptr<EffectModifier> _care = std::make_shared<EffectModifier>();
};

}  // namespace velkaro
