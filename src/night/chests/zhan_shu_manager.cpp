/*
 * Turns changes in a survivor's tactics into orders on the field, and takes those orders back when
 * the tactic goes. Guard duty is recorded here as posts that pair a survivor with a chest, while
 * opening and healing are handed on to the chest or the station. Removing a tactic from here comes
 * back through the same change event, so the cleaning up is done in `Take` whoever removed it.
 */
#include "night/chests/zhan_shu_manager.h"

#include "app/audio_manager.h"
#include "camp/game_manager.h"
#include "camp/survivors/survivor_inst.h"
#include "night/chests/chest.h"
#include "night/field/fight_data.h"
#include "night/fight_manager.h"
#include "night/survivors/survivor_base_move.h"
#include "night/survivors/survivor_controller.h"
#include "rules/game_utils.h"

namespace velkaro {
namespace {

constexpr AudioId kGivenSound{"517"};
constexpr AudioId kTakenSound{"518"};
constexpr float kGuardRadius = 2;

// Null when the station has not opened yet, or has closed for the night.
Ref<HealingStation> FindStation() {
  const Ref<HealingStation> station = FightData::Instance().Self().TryGetInChildren<HealingStation>();
  return station && !station->IsDoomed() ? station : nullptr;
}

// Null during the opening stroll, and for a survivor who has left the field.
SurvivorBaseMove* FightMoveOf(const SurvivorInst& survivor) {
  const SurvivorController* actor = SurvivorController::Of(survivor);
  return actor ? actor->FightMove() : nullptr;
}

void SendToChest(const SurvivorInst& survivor) {
  HealtherController* actor = survivor.Controller();
  if (!actor) return;
  if (const Ref<Chest> chest = Fight().RandomNearestIdleChest(survivor)) chest->SetMoveSurvivor(*actor);
}

void RecallFromChest(const SurvivorInst& survivor) {
  const HealtherController* actor = survivor.Controller();
  if (!actor) return;
  // A chest ignores a unit that is not its own, so asking them all needs no record of who went
  // where. It also ignores one whose opening it has just called off, which ends the round trip
  // when the chest itself drops the tactic.
  for (const Ref<Chest>& chest : Fight().AllChests()) chest->Stop(*actor);
}

}  // namespace

void ZhanShuManager::OnCreate() {
  Game().OnSurvivorZhanShuChange.Connect(this, &ZhanShuManager::OnSurvivorZhanShuChange);
  Game().OnChestFinish.Connect(this, &ZhanShuManager::OnChestFinish);
}

SurvivorList ZhanShuManager::GuardsOf(const Chest& chest) const {
  SurvivorList guards;
  for (const Post& post : _posts) {
    if (post.chest == &chest) guards.push_back(post.guard);
  }
  return guards;
}

void ZhanShuManager::OnSurvivorZhanShuChange(SurvivorInst& survivor, int tacticId, bool executeCommand) {
  // The event does not say whether the tactic came or went; the survivor's list, already changed
  // by now, tells.
  if (std::ranges::count(survivor.ZhanShuIds(), tacticId) > 0) {
    Give(survivor, tacticId, executeCommand);
  } else {
    Take(survivor, tacticId);
  }
}

void ZhanShuManager::OnChestFinish(Chest& chest) {
  // `GuardsOf` returns a copy, which matters here: removing the tactic leads to `RelieveGuard`,
  // which erases from `_posts` while this loop is still running.
  for (const SurvivorPtr& guard : GuardsOf(chest)) guard->RemoveZhanShu(kGuardChestTactic);
}

void ZhanShuManager::Give(SurvivorInst& survivor, int tacticId, bool executeCommand) {
  PlayAudioEffect(kGivenSound);
  if (tacticId == kGuardChestTactic) {
    PostGuard(survivor);
  } else if (tacticId == kOpenChestTactic && executeCommand) {
    // A chest that has already been given its survivor adds this tactic with `executeCommand`
    // false. Acting on it regardless would send the survivor off to a second chest.
    SendToChest(survivor);
  } else if (tacticId == kInfirmaryTactic) {
    // The station opens with the fight, but the tactic can be given during the countdown before it.
    if (const Ref<HealingStation> station = FindStation()) {
      station->Enter(survivor);
    } else {
      // This runs `Take` in turn, which again finds no station and so has nobody to let out.
      survivor.RemoveZhanShu(kInfirmaryTactic);
    }
  }
}

void ZhanShuManager::Take(SurvivorInst& survivor, int tacticId) {
  PlayAudioEffect(kTakenSound);
  if (tacticId == kGuardChestTactic) {
    RelieveGuard(survivor);
  } else if (tacticId == kOpenChestTactic) {
    RecallFromChest(survivor);
  } else if (tacticId == kInfirmaryTactic) {
    if (const Ref<HealingStation> station = FindStation()) station->Exit(survivor);
  }
}

void ZhanShuManager::PostGuard(SurvivorInst& survivor) {
  std::vector<Ref<Chest>> chests = Fight().AllChests();
  std::erase_if(chests, [](const Ref<Chest>& chest) { return chest->IsTakenByDog(); });
  if (chests.empty()) return;
  // Spreads the guards evenly. With 1, 0 and 0 guards on three chests the second is chosen, since
  // the first of equals wins.
  const Ref<Chest> chest =
      std::ranges::min(chests, {}, [this](const Ref<Chest>& each) { return GuardsOf(*each).size(); });
  _posts.push_back({survivor.Shared(), chest});
  // The post above stands even without a fight move, so the survivor still counts as a guard when
  // the next one is placed.
  if (SurvivorBaseMove* move = FightMoveOf(survivor)) {
    // The function may be called after the chest has gone; its reference is then empty and the
    // target falls back to the origin.
    move->TargetPosCustomFunc = [chest] {
      return chest ? GameUtils::RandomPosInCircle(chest->Position(), kGuardRadius) : Vec2(0);
    };
  }
}

void ZhanShuManager::RelieveGuard(SurvivorInst& survivor) {
  if (SurvivorBaseMove* move = FightMoveOf(survivor)) move->TargetPosCustomFunc = nullptr;
  // Does nothing for a survivor who got no post because there was no chest to guard.
  std::erase_if(_posts, [&](const Post& post) { return post.guard.get() == &survivor; });
}

}  // namespace velkaro
