#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"

namespace velkaro {

class Chest;
class SurvivorInst;

// The rows of `TbZhanShu`.
inline constexpr int kInfirmaryTactic = 1;
inline constexpr int kOpenChestTactic = 2;
inline constexpr int kGuardChestTactic = 3;
inline constexpr int kGroupMoveTactic = 4;
inline constexpr int kBossFocusTactic = 5;

// Where a survivor goes to be healed in mid-fight. On a night that has one, it hangs under the night's root.
class HealingStation : public Behaviour {
 public:
  virtual void Enter(SurvivorInst& survivor) = 0;
  virtual void Exit(SurvivorInst& survivor) = 0;
};

// Carries out the tactics (ZhanShu) that send a survivor somewhere, and sounds them all. One for each night.
class ZhanShuManager : public Behaviour {
 public:
  // In the order of their posting.
  std::vector<std::shared_ptr<SurvivorInst>> GuardsOf(const Chest& chest) const;

 private:
  struct Post {
    std::shared_ptr<SurvivorInst> guard;
    Ref<Chest> chest;
  };

  void OnCreate() override;
  void OnSurvivorZhanShuChange(SurvivorInst& survivor, int tacticId, bool executeCommand);
  void OnChestFinish(Chest& chest);
  void Give(SurvivorInst& survivor, int tacticId, bool executeCommand);
  void Take(SurvivorInst& survivor, int tacticId);
  void PostGuard(SurvivorInst& survivor);
  void RelieveGuard(SurvivorInst& survivor);

  std::vector<Post> _posts;
};

}  // namespace velkaro
