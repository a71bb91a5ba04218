#pragma once

#include "camp/game_manager.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/anim/skeleton.h"
#include "night/fight_manager.h"
#include "night/survivors/survivor_controller.h"
#include "night/survivors/survivor_manager.h"
#include "support/battle_test.h"

namespace velkaro {

// A fight with nobody in it but the survivors and whatever a test puts up for them to hit.
class SurvivorTest : public BattleTest {
 protected:
  static constexpr int kEndlessHealth = 1'000'000;
  // Open ground, far from the house.
  static constexpr Vec2 kField{6, 0};

  static SurvivorPtr Person(size_t index = 0) { return Camp().Survivors().at(index); }
  static SurvivorController& Figure(size_t index = 0) { return *SurvivorController::Of(*Person(index)); }
  static std::string Anim(size_t index = 0) { return Figure(index).SkeletonAnimation()->Current()->Name(); }

  static void Arm(WeaponId weaponId, std::optional<FeatureId> feature = {}, size_t index = 0) {
    const ItemPtr weapon = InventoryItem::GetNewWeaponItem(weaponId.Key());
    if (feature) weapon->FeatureInst = {static_cast<int>(*feature), 1};
    Person(index)->SetWeapon(weapon);
  }

  // Past the opening stroll.
  void EnterFight() {
    EnterCamp();
    BeginNight();
    StartFightWithoutZombies();
    Wait(GlobalSeconds(kStrollIntoFightTime) + 0.1f);
  }

  // The survivor stays on the spot, and attacks only if allowed.
  static void Pin(size_t index, Vec2 position, bool mayAttack = true) {
    Figure(index).Self().SetPosition(position);
    Figure(index).SetStopMove("test", true);
    Figure(index).SetStopAttack("test", !mayAttack);
  }

  // A zombie that stands still, has no defence and does not die.
  ZombiePtr PutTarget(Vec2 position, bool isBoss = false) {
    const ZombiePtr zombie = SpawnZombie(kPlainZombie.Key(), position, isBoss);
    zombie->Controller()->SetStop("test", true);
    zombie->SetDefense(0);
    zombie->SetInitHealth(kEndlessHealth);
    zombie->SetHealth(kEndlessHealth);
    return zombie;
  }
  static int Wounds(const ZombiePtr& zombie) { return kEndlessHealth - zombie->Health(); }
};

}  // namespace velkaro
