#pragma once

#include <vector>

#include "night/dogs/camp_dog.h"

namespace velkaro {

class Chest;

enum class DogHelpStatus { Idle, OpenChest, RepairBuildMoving, RepairBuild };

// The logistics dog. It never fights: at night it opens chests and, while there are none, mends buildings.
// It finishes one job before it looks for the next.
class DogHelpController final : public CampDog {
 public:
  DogHelpStatus Status() const { return _status; }

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnGameStart() override;
  void OnGameEnd() override;

  bool IsFree() const { return _status == DogHelpStatus::Idle && !_isFightEnd; }
  // Looks for the next job.
  void SetIdle();
  // These give the seconds that it takes.
  float Unpack();
  float PackUp();

  bool IsSentTo(const Chest& chest) const;
  void OnChestDrop(Chest& chest);
  void OpenChest(Chest& chest);
  void OnChestOpened(Chest& chest);
  void OnChestFinish(Chest& chest);
  void OnChestOpenInterrupt(Chest& chest, Healther& opener);
  Routine OpenChestFinish();

  void OnBuildTakeDamage();
  void RepairBuild(HealtherPtr building);
  void EndRepairWalk();
  Routine Repair(HealtherPtr building);

  DogHelpStatus _status = DogHelpStatus::Idle;
  Ref<Chest> _openChest;
  HealtherPtr _targetBuildHealth;
  // Those that it was called away from tonight, and leaves alone.
  std::vector<Ref<Chest>> _interceptChests;
  bool _isFightEnd = false;
};

}  // namespace velkaro
