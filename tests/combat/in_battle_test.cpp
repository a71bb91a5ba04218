/*
 * Plays short pieces of a real night, from the camp through to the fight, to check effects that
 * reach beyond a single unit: revival, a stun on a whole group, and disarming with its use of the
 * warehouse. Survivors are equipped in the camp first, then StartQuietNight opens a fight without
 * zombies, and only after that do the tests use the survivors' controllers.
 */
#include "camp/game_manager.h"
#include "camp/items/warehouse.h"
#include "combat/effects/effect_manager.h"
#include "combat/effects/effect_remove_weapon_modifier.h"
#include "combat/effects/effect_vertigo.h"
#include "combat/effects/target_providers.h"
#include "combat/healther_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/core/numbers.h"
#include "night/fight_manager.h"
#include "night/survivors/survivor_manager.h"
#include "support/battle_test.h"
#include "support/camp_fixture.h"

namespace velkaro {
namespace {

// The game's own survivors and zombies, on its own field.
class InBattleTest : public BattleTest {
 protected:
  // Looks up the front of the camp's list at each call, so a test that must follow one survivor
  // through its falls keeps the pointer.
  static SurvivorPtr Founder() { return Camp().Survivors().front(); }
  void StartQuietNight() {
    EnterCamp();
    BeginNight();
    StartFightWithoutZombies();
    Frames(2);
  }
};

TEST_F(InBattleTest, AdrenalineRaisesASurvivorWhereItFellOnceForEachCharge) {
  Founder()->AddSupplierEffect(SupplierEffect::CreateEffect(kAdrenaline), 2);
  StartQuietNight();
  const SurvivorPtr founder = Founder();
  const EventCount revivals(Game().OnSurvivorFuHuo);
  const EventCount deaths(Game().OnSurvivorDead);

  for (int charge = 1; charge <= 2; ++charge) {
    const Vec2 place = founder->Controller()->Position();
    founder->Controller()->Kill();
    WaitUntil([&] { return revivals() == charge; }, 5);
    // Revival restores 60 percent of the full health, rounded, and comes before the survivor is
    // back in the fight; hence the two separate waits.
    EXPECT_EQ(founder->Health(), RoundToInt(0.6f * static_cast<float>(founder->FinalInitHealth())));
    EXPECT_FALSE(founder->CheckIsFight());
    WaitUntil([&] { return founder->CheckIsFight(); }, 5);
    EXPECT_LT(Distance(founder->Controller()->Position(), place), 0.1f);
  }

  founder->Controller()->Kill();
  // The count stands at exactly 1 only if the two falls that ended in revival were not reported as
  // deaths.
  WaitUntil([&] { return deaths() == 1; }, 5);
  EXPECT_EQ(revivals(), 2);
  EXPECT_THAT(founder->SupplierEffects(), testing::IsEmpty());
}

TEST_F(InBattleTest, AGroupEffectHoldsTheZombiesOnTheFieldAndThoseThatFollow) {
  StartQuietNight();
  const auto early = SpawnZombie("2", {9, 4});
  EffectManager::Instance().AddEffect("stun",
                                      std::make_shared<TypeRangeTargetProvider>(HealtherType::kZombie, true),
                                      std::make_shared<EffectVertigo>(), 1);
  // This zombie appears after the effect was added, yet it is held too and let go with the other
  // when the one second is over.
  const auto late = SpawnZombie("2", {-9, 4});
  Wait(0.5f);
  EXPECT_TRUE(early->Controller()->IsStopMove() && late->Controller()->IsStopMove());
  Wait(0.6f);
  EXPECT_FALSE(early->Controller()->IsStopMove() || late->Controller()->IsStopMove());
}

TEST_F(InBattleTest, ADisarmedSurvivorShowsEmptyHandsAndGetsItsWeaponBackFromAFullWarehouse) {
  Founder()->SetWeapon(InventoryItem::GetNewWeaponItem(kPistol.Key()));
  Warehouse& warehouse = Camp().Warehouse();
  // Adds machetes until another one no longer opens a new slot.
  for (size_t slots = 0; slots != warehouse.ItemSlots().size();) {
    slots = warehouse.ItemSlots().size();
    warehouse.AddItem(InventoryItem::GetNewWeaponItem(kMachete.Key()), 1);
  }
  StartQuietNight();
  const ItemPtr pistol = Founder()->Weapon();
  const Skeleton& skin = *Founder()->Controller()->SkeletonAnimation();
  const auto armedLook = skin.Skins();

  EffectRemoveWeaponModifier::Disarm(*Founder(), 1);
  EXPECT_NE(skin.Skins(), armedLook);
  // Disarming empty hands again must not lose track of the pistol taken the first time.
  EffectRemoveWeaponModifier::Disarm(*Founder(), 1);
  Wait(1.1f);

  EXPECT_EQ(Founder()->Weapon(), pistol);
  EXPECT_EQ(skin.Skins(), armedLook);
}

TEST_F(InBattleTest, AHelperWhoLeavesDisarmedLeavesNoWeaponBehind) {
  StartQuietNight();
  const SurvivorPtr helper = SurvivorManager::Instance().AddHelpSurvivor(*Erect(kRadioStation), 1);
  // Read before the disarming, while the weapon is still in hand. The 60 seconds keep the effect
  // from ending by itself, so only the helper's departure can take the weapon out of the
  // warehouse.
  const std::string weaponId = helper->Weapon()->UniqueId;
  EffectRemoveWeaponModifier::Disarm(*helper, 60);
  EXPECT_EQ(Camp().Warehouse().findNumByIdVal(weaponId), 1);

  SurvivorManager::Instance().RemoveHelpSurvivor(helper);

  EXPECT_EQ(Camp().Warehouse().findNumByIdVal(weaponId), 0);
}

}  // namespace
}  // namespace velkaro
