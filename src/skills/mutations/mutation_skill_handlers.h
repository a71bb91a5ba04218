#pragma once

#include "camp/traits/sheng_hua_inst.h"
#include "combat/skills/jin_zhan_skill_handler.h"
#include "rules/healther_skill_handler.h"

// What the mutations (ShengHua) do at night. Each has one number, which its level sets.
namespace velkaro {

class ShengHua5SkillComponent;

class MutationSkillHandler : public HealtherSkillHandler {
 public:
  explicit MutationSkillHandler(const ShengHuaInst& mutation) : _shengHuaInst(mutation) {}

 protected:
  const ShengHuaInst _shengHuaInst;
};

// The vampire (XiXue) is healed by a share of the damage that zombies take from them.
class XiXueSkillHandler final : public MutationSkillHandler {
 public:
  using MutationSkillHandler::MutationSkillHandler;
  void OnCauseDamageAfter(DamageContext& hit, int damage) override;
};

// The plaguebearer poisons whatever they hit.
class ShengHua2SkillHandler final : public MutationSkillHandler {
 public:
  using MutationSkillHandler::MutationSkillHandler;
  void OnCauseDamageAfter(DamageContext& hit, int damage) override;
};

// The juggernaut blocks and breaks armour, whatever the weapon.
class ShengHua3SkillHandler final : public JinZhanSkillHandler {};

// The revenant leaves a tombstone, and rises from it.
class ShengHua4SkillHandler final : public MutationSkillHandler {
 public:
  using MutationSkillHandler::MutationSkillHandler;
  void OnPrepareDead(HealtherController& survivor) override;
};

// The night fiend's attack grows all night.
class ShengHua5SkillHandler final : public MutationSkillHandler {
 public:
  using MutationSkillHandler::MutationSkillHandler;
  void OnInit(HealtherController& survivor) override;
  float OnModifyAttack(HealtherController&, float attack) override;

 private:
  Ref<ShengHua5SkillComponent> _shengHua5SkillComponent;
};

// The ghoul gains maximum health for good with every kill.
class ShengHua6SkillHandler final : public MutationSkillHandler {
 public:
  using MutationSkillHandler::MutationSkillHandler;
  void OnKill(DamageContext& hit) override;
};

// The carapace gains defence for good with every wound.
class ShengHua7SkillHandler final : public MutationSkillHandler {
 public:
  using MutationSkillHandler::MutationSkillHandler;
  void OnDamageAfter(DamageContext& hit) override;
};

}  // namespace velkaro
