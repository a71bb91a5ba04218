/*
 * Keeps the dog in a loop of jobs through the night. Game events hand work to a free dog, and
 * _status keeps a busy one from taking a second job. A chest job waits for the chest's own events,
 * while a repair begins as a walk that is checked on each physics step and goes on as the Repair
 * routine. Both routines end in SetIdle, which looks for a chest first and for a damaged building
 * after that.
 */
#include "night/dogs/dog_help_controller.h"

#include "buildings/builds.h"
#include "camp/game_manager.h"
#include "config/global_keys.h"
#include "engine/anim/skeleton.h"
#include "engine/core/numbers.h"
#include "engine/render/sprite.h"
#include "night/chests/chest.h"
#include "night/fight_manager.h"
#include "night/walkers/camp_walk.h"
#include "rules/game_utils.h"

namespace velkaro {
namespace {

constexpr std::string_view kToolboxAnim = "open";
constexpr std::string_view kRepairAnim = "fix";
constexpr std::string_view kRepairErrand = "def";
constexpr std::string_view kRepairLine = "repair";
constexpr std::string_view kRepairStop = "repair";
constexpr std::string_view kPackingStop = "unopen";

constexpr float kRepairReach = 0.7f;
// Of the building's maximum health, each second.
constexpr float kRepairShare = 0.1f;

bool IsDamaged(const HealtherPtr& building) {
  // Repair counts on the controller test here, since it adds health through the controller right
  // after this has returned true.
  return building->Controller() && building->Health() < building->FinalInitHealth();
}

// With nobody left to kill the zombies, mending faster than they bite would keep the night from ever ending.
bool HasDefenders() {
  const FightManager* fight = FightManager::Instance();
  return fight &&
         std::ranges::any_of(fight->ZombieTargets(), [](const HealtherPtr& unit) { return !unit->IsDead(); });
}

}  // namespace

void DogHelpController::OnStart() {
  CampDog::OnStart();
  GameManager& game = Game();
  game.OnChestDrop.Connect(this, &DogHelpController::OnChestDrop);
  game.OnChestFinish.Connect(this, &DogHelpController::OnChestFinish);
  game.OnChestOpenIntercept.Connect(this, &DogHelpController::OnChestOpenInterrupt);
  game.OnChestOpened.Connect(this, &DogHelpController::OnChestOpened);
  game.OnBuildTakeDamage.Connect(this, &DogHelpController::OnBuildTakeDamage);
}

void DogHelpController::OnGameStart() {
  _isFightEnd = false;
  ChangeMove<DogHelpNightMove>();
}

void DogHelpController::OnGameEnd() {
  _isFightEnd = true;
  RemoveIndicateLine(kRepairLine);
  ClearEffect();
  CampDog::OnGameEnd();
  _interceptChests.clear();
  // A Repair that is still running sees Idle at its next check, leaves its loop and packs up. The
  // SetIdle at its end then finds the fight over and seeks no new job.
  _status = DogHelpStatus::Idle;
}

void DogHelpController::SetIdle() {
  // Must come before the search, because OnBuildTakeDamage does nothing for a dog that is not
  // free.
  _status = DogHelpStatus::Idle;
  const FightManager* fight = FightManager::Instance();
  if (_isFightEnd || !fight) return;
  if (const Ref<Chest> chest = fight->RandomNearestIdleChest(*_healther, _interceptChests)) {
    OpenChest(*chest);
  } else {
    OnBuildTakeDamage();
  }
}

float DogHelpController::Unpack() {
  SetToIdle();
  const AnimationEntryPtr opening = PlayTempAnim(kToolboxAnim);
  // Without the animation there is nothing to wait for, and callers skip the pause on 0.
  if (!opening) return 0;
  SkeletonAnimation()->Queue(kRepairAnim, true);
  return opening->Length();
}

float DogHelpController::PackUp() {
  // The toolbox may be opening still.
  SetToIdle();
  const AnimationEntryPtr closing = PlayTempAnim(kToolboxAnim);
  if (!closing) return 0;
  // The opening animation also serves for closing, played backwards.
  closing->reversed = true;
  return closing->Length();
}

// --- Chests ---

bool DogHelpController::IsSentTo(const Chest& chest) const {
  return _status == DogHelpStatus::OpenChest && _openChest.Get() == &chest;
}

void DogHelpController::OnChestDrop(Chest& chest) {
  if (IsFree()) OpenChest(chest);
}

void DogHelpController::OpenChest(Chest& chest) {
  _openChest = chest;
  _status = DogHelpStatus::OpenChest;
  chest.SetMoveSurvivor(*this);
}

void DogHelpController::OnChestOpened(Chest& chest) {
  if (!IsSentTo(chest)) return;
  // With the chest forgotten, a later finish event for it is ignored. The status stays OpenChest,
  // so the dog takes no new job until it has packed up.
  _openChest = nullptr;
  StartRoutine(OpenChestFinish());
}

void DogHelpController::OnChestFinish(Chest& chest) {
  if (!IsSentTo(chest)) return;
  SetToIdle();
  SetIdle();
}

void DogHelpController::OnChestOpenInterrupt(Chest& chest, Healther& opener) {
  if (&opener != _healther.get()) return;
  // A chest that kept waiting for the dog would later end whatever errand it is on by then. Calling it off
  // for good leads back here.
  if (chest.NowSurvivorController() == this) return chest.Stop(*this);
  // Noted before SetIdle searches again, or the dog could be sent straight back to the chest it
  // was just called away from.
  _interceptChests.emplace_back(chest);
  SetToIdle();
  SetIdle();
}

Routine DogHelpController::OpenChestFinish() {
  SetStop(kPackingStop, true);
  if (const float seconds = PackUp(); seconds > 0) co_await Seconds(seconds);
  SetStop(kPackingStop, false);
  SetIdle();
}

// --- Repairs ---

void DogHelpController::OnBuildTakeDamage() {
  // Serves both as the handler for damage and as SetIdle's search for a repair. The damage event
  // names no building, so the nearest damaged one is chosen, which need not be the one just hit.
  if (!IsFree()) return;
  const HealtherPtr nearest = GameUtils::FindMinDistance(
      Builds::Instance().Fighters(), Position(),
      [](const HealtherPtr& building) { return building->Controller()->Position(); }, IsDamaged);
  if (nearest) RepairBuild(nearest);
}

void DogHelpController::RepairBuild(HealtherPtr building) {
  if (building->IsDead()) return;
  // The parameter is empty after this move, so the lines below go through the field.
  _targetBuildHealth = std::move(building);
  _status = DogHelpStatus::RepairBuildMoving;
  if (const Ref<Sprite> line = AddIndicateLine(kRepairLine, "Prefabs/Game/Survivor/ChestLine")) {
    // The setting is a transparency and the colour takes an opacity: 0.3 gives an alpha of 0.7.
    line->SetColor(kWhite.WithAlpha(1 - Global(kErrandLineTransparency)));
  }
  ForceMoveTo(_targetBuildHealth->Controller()->Position(), false, kRepairErrand);
  SetStopControlMove(kChestErrand, true);
}

void DogHelpController::OnPhysicsStep() {
  CampDog::OnPhysicsStep();
  if (_status != DogHelpStatus::RepairBuildMoving) return;
  // The building may be lost while the dog is on its way. The walk is then called off and another
  // job sought.
  if (!_targetBuildHealth->HasTransform()) {
    EndRepairWalk();
    SetIdle();
  } else if (Distance(Position(), _targetBuildHealth->Controller()->Position()) < kRepairReach) {
    // Changed before the routine starts, so that the next physics step does not start a second
    // Repair.
    _status = DogHelpStatus::RepairBuild;
    StartRoutine(Repair(_targetBuildHealth));
  }
}

void DogHelpController::EndRepairWalk() {
  SetForceMoveFinish();
  RemoveIndicateLine(kRepairLine);
  SetStopControlMove(kChestErrand, false);
}

// The building is held by value, so it outlives the pauses below even if the field is given
// another one.
Routine DogHelpController::Repair(HealtherPtr building) {
  EndRepairWalk();
  SetStop(kRepairStop, true);
  if (const float seconds = Unpack(); seconds > 0) co_await Seconds(seconds);
  // Mending stops when the building is dead, when it is whole again, or when the end of the fight
  // has set the dog to Idle.
  while (!building->IsDead() && _status != DogHelpStatus::Idle && IsDamaged(building)) {
    if (HasDefenders()) {
      // A building with a maximum of 250 gains 25 on each pass. From 130, and unhurt meanwhile, it
      // is whole after five passes. Without defenders the dog stays and checks again each second.
      building->Controller()->AddHealth(
          RoundToInt(static_cast<float>(building->FinalInitHealth()) * kRepairShare));
    }
    co_await Seconds(1);
  }
  if (const float seconds = PackUp(); seconds > 0) co_await Seconds(seconds);
  SetStop(kRepairStop, false);
  SetIdle();
}

}  // namespace velkaro
