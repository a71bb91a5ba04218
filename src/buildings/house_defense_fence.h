#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"

namespace velkaro {

class Healther;
class HealtherController;

// The unseen box around the main house. The defenders go for the zombies inside it first.
class HouseDefenseFence : public Behaviour, public TriggerListener {
 public:
  // Outside the game scene the first throws and the second is empty.
  static HouseDefenseFence& Instance() { return *Find(); }
  static Ref<HouseDefenseFence> Find();

  // In the order of their entry.
  std::vector<std::shared_ptr<Healther>> RoundHealthers() const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // Figures, not units: one that is still being set up gets its unit later.
  std::vector<Ref<HealtherController>> _inside;
};

}  // namespace velkaro
