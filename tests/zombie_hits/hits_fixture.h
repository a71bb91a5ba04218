#pragma once

#include "buildings/builds.h"
#include "night/survivors/survivor_fixture.h"
#include "rules/damage_context.h"

namespace velkaro {

// One survivor with a pistol who stands in the open and holds fire, and zombies that stay where they are put.
class ZombieHitsTest : public SurvivorTest {
 protected:
  using Status = EffectFightStatusEnum;
  static constexpr Vec2 kBeside = kField + Vec2(0.5f, 0);
  static constexpr Vec2 kAway{-7, 3};

  ZombieHitsTest() {
    Arm(kPistol);
    EnterFight();
    for (size_t i = 1; i < Camp().Survivors().size(); ++i) Pin(i, {-7, -4}, false);
    Pin(0, kField, false);
    Person()->SetInitHealth(1050);
    Person()->SetHealth(1050);
  }

  static void SetParam(std::string_view kind, int index, std::string_view value) {
    TablesUtil::SetCell("TbZombie", kind, fmt::format("SkillParam{}", index), std::string(value));
  }

  // Its ordinary attack is stopped unless it is allowed.
  ZombiePtr Put(std::string_view kind, Vec2 spot = kAway, bool mayAttack = false, bool isBoss = false) {
    TablesUtil::SetCell("TbZombie", kind, "MoveSpeed", "0");
    const ZombiePtr zombie = SpawnZombie(kind, spot, isBoss);
    zombie->Controller()->SetStopAttack("test", !mayAttack);
    zombie->SetInitHealth(1000);
    zombie->SetHealth(1000);
    return zombie;
  }

  // Gives the health that the victim loses.
  static int Hit(const HealtherPtr& from, const HealtherPtr& to, float damage = 0, bool misses = false) {
    const int before = to->Health();
    DamageContext hit(from, to, damage);
    hit.isMiss = misses;
    to->Controller()->OnDamage(hit);
    return before - to->Health();
  }
  // The same for a normal attack, against the defence.
  static int Blow(const HealtherPtr& from, const HealtherPtr& to, float attack) {
    const int before = to->Health();
    to->Controller()->OnDamage(from, attack);
    return before - to->Health();
  }

  static HealtherPtr House() { return Builds::Instance().Fighters().front(); }
  static int Lost() { return 1050 - Person()->Health(); }
  static bool IsStopped(const HealtherController& unit, const std::string& reason) {
    return unit.StopMoveKeys().contains(reason);
  }
  void WaitForStatus(Status status) {
    WaitUntil([&] { return Person()->HasFightStatus(status); }, 5, "the status");
  }
};

}  // namespace velkaro
