#pragma once

#include "night/hunter.h"
#include "night/survivors/survivor_moves.h"

namespace velkaro {

// A slain zombie that a weapon has raised to fight for the camp. The battle does not know of it: it has no
// skill, drops no chest and does not hold up the night's end.
class ZombieDummyController : public HunterController {
 public:
  // A plain zombie of this level climbs out of the ground, with a share of its health, attack and defence.
  static ZombieDummyController& Raise(Vec2 position, int level, float share);

 protected:
  void OnStart() override;
  void OnHealthChange(int oldHealth, int newHealth, bool add) override;
  void OnDead() override { Self().Destroy(); }
};

// It roams like a survivor, at a zombie's pace.
class ZombieDummyMove : public SurvivorAMove {
 public:
  float MoveSpeed() const override { return _healther->FinalMoveSpeed(); }
};

// Its bite.
class ZombieDummyAttackAI : public HunterAttackAI {
 protected:
  void OnAttack(const HealtherPtr& target) override;
};

}  // namespace velkaro
