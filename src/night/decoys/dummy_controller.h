#pragma once

#include "combat/healther_controller.h"

namespace velkaro {

// A decoy as numbers, copied from a survivor.
class DummyHealther : public Healther, public HealtherSurvivorProtocol {
 public:
  DummyHealther(int attack, int defense, int health);
};

// A scarecrow that zombies take for a survivor. It neither moves nor strikes, and stands until it is torn
// down or the night is over.
class DummyController : public HealtherController {
 public:
  // Drops one into tonight's battle.
  static DummyController& Place(std::shared_ptr<DummyHealther> decoy, Vec2 position);

 protected:
  void OnStart() override;
  void OnHealthChange(int oldHealth, int newHealth, bool add) override;
  void OnPlayDeadAnim(Action complete) override;
  void OnDead() override;

 private:
  void PlayThenStand(std::string_view anim);
};

}  // namespace velkaro
