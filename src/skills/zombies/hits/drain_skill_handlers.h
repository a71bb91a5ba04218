#pragma once

#include "skills/zombies/zombie_skill_handler.h"

namespace velkaro {

// Each hit that does not miss, even a blocked one, lowers one of the victim's saved numbers for good, though
// never below 1.
class DrainSkillHandler : public ZombieSkillHandler {
 public:
  using ZombieSkillHandler::ZombieSkillHandler;

  void OnCauseDamage(DamageContext& hit) final;

 private:
  // Survivors, unless the kind says otherwise.
  virtual bool CanDrain(const Healther& victim) const;
  virtual void Drain(HealtherController& victim, int amount) const = 0;
};

// The bighead (DaTouGuai) drains maximum health.
class DaTouGuaiSkillHandler final : public DrainSkillHandler {
 public:
  using DrainSkillHandler::DrainSkillHandler;

 private:
  void Drain(HealtherController& victim, int amount) const override;
};

// The killer bee (ShaRenFeng) drains attack.
class ShaRenFengSkillHandler final : public DrainSkillHandler {
 public:
  using DrainSkillHandler::DrainSkillHandler;

 private:
  void Drain(HealtherController& victim, int amount) const override;
};

// The screaming chicken (JianJiaoJi) drains defence.
class JianJiaoJiSkillHandler final : public DrainSkillHandler {
 public:
  using DrainSkillHandler::DrainSkillHandler;

 private:
  void Drain(HealtherController& victim, int amount) const override;
};

// Sledge (ChuiGe) drains a building's durability.
class ChuiGeSkillHandler final : public DrainSkillHandler {
 public:
  using DrainSkillHandler::DrainSkillHandler;

 private:
  bool CanDrain(const Healther& victim) const override;
  void Drain(HealtherController& victim, int amount) const override;
};

}  // namespace velkaro
