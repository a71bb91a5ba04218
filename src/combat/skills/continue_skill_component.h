#pragma once

#include "engine/scene/behaviour.h"
#include "rules/healther.h"

namespace velkaro {

class ColliderTriggerAttacker;
class ZombieInst;

// A skill that goes off when a survivor or a decoy comes near, and then lasts a while: a tongue, a swallow.
// Its hooks get the skill's own unit, or null if that is no zombie.
class ContinueSkillComponent : public Behaviour {
 public:
  void Set(HealtherController& healtherController);

 protected:
  // Calls `OnSkillFinish`, whether or not the skill is at work.
  void OnDestroy() override;

  // World units.
  virtual float TriggerRadius(const ZombieInst* zombie) const = 0;
  // Seconds from one start to the next, and from a start to its finish.
  virtual float AttackInterval(const ZombieInst* zombie) const = 0;
  virtual float ContinueTime(const ZombieInst* zombie) const = 0;
  virtual void OnTrigger(ZombieInst* zombie, const HealtherPtr& target) = 0;
  // For a skill that seizes other layers, or not just anybody.
  virtual void OnInitTriggerAttack(ColliderTriggerAttacker&) {}
  virtual void OnSkillFinish() = 0;

  Ref<HealtherController> _healtherController;
  float _attackInterval = 0;
  HealtherPtr _target;
  // Set at each start; the skill clears it.
  bool _isTrigger = false;
  // The pending calls of `OnSkillFinish`, for a skill that counts its time from a later moment.
  Timer _finishTimer;

 private:
  void Trigger(const HealtherPtr& target);
  ZombieInst* Zombie() const;
};

}  // namespace velkaro
