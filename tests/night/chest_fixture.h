/*
 * Puts up a night in which chests can be tried out undisturbed. The constructor fills the camp up
 * to three survivors and sets the chest globals before the night begins, then starts the fight and
 * waits out the stroll, so that a test begins with survivors who can be sent.
 */
#pragma once

#include "combat/healther_controller.h"
#include "night/chests/chest.h"
#include "night/chests/zhan_shu_manager.h"
#include "night/fight_manager.h"
#include "support/field_test.h"

namespace velkaro {

// A night without zombies, whose three survivors are past their opening stroll.
class ChestNightTest : public FieldTest {
 protected:
  static constexpr Vec2 kEast{6.5f, 0};
  static constexpr Vec2 kWest{-6.5f, 0};

  ChestNightTest() {
    while (Camp().Survivors().size() < 3) Recruit(kSoldierRole);
    SetGlobal(kChestLifetime, "20");
    // Milliseconds, unlike the lifetime above it: an opening takes 3 s.
    SetGlobal(kChestOpenTime, "3000");
    EnterCamp();
    BeginNight();
    StartFightWithoutZombies();
    Wait(GlobalSeconds(kStrollIntoFightTime) + 0.1f);
  }

  static SurvivorInst& Survivor(size_t index) { return *Camp().Survivors().at(index); }
  static HealtherController& Actor(size_t index) { return *Survivor(index).Controller(); }
  static bool IsFree(const HealtherController& unit) {
    return !unit.IsStopMove() && !unit.IsStopControlMove() && !unit.IsForceMoving() &&
           !unit.HasIndicateLine("chest");
  }
  void WaitForStatus(const Chest& chest, ChestStatus status) {
    WaitUntil([&] { return chest.Status() == status; }, 15, "the chest's status");
  }
};

}  // namespace velkaro
