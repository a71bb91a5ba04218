#pragma once

#include "combat/healther_move.h"

namespace velkaro {

class ZombieInst;
class ZombiePrey;

// A zombie's walk: in every step it heads for the nearest of whatever its kind likes best.
class ZombieMove : public HealtherMove {
 public:
  explicit ZombieMove(ZombiePrey& prey);

  // Makes it lurch: it advances only between the "on" and "off" events of its walk animation.
  void SetMoveByEvent();
  // Sets its pace, which a run rule may quicken.
  void Init();

  float MoveSpeed() const override { return _healther->FinalMoveSpeed(); }
  float PaceFactor() const override { return _paceFactor; }
  void OnMoveAnimEvent(const std::string& eventName) override;

 protected:
  void OnPhysicsStep() override;

 private:
  const ZombieInst& Zombie() const;
  void GoForNearest();
  void GoForPeople();
  bool GoForBuilding();
  void CloseInOn(const HealtherController& target);

  Ref<ZombiePrey> _prey;
  bool _moveByEvent = false;
  float _paceFactor = 1;
};

}  // namespace velkaro
