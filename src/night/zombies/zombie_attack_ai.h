#pragma once

#include "combat/healther_attack_ai.h"
#include "engine/physics/collider.h"

namespace velkaro {

class ZombieInst;

// A zombie's attack: it picks among those in reach as its kind prefers, and bites, spits or screams.
class ZombieAttackAI : public HealtherAttackAI, public TriggerListener {
 public:
  // Attacks if it is ready and somebody suitable is in reach.
  void CheckAttack();
  // Whether a survivor or a decoy is in reach, in the fight or not.
  bool HasSurvivor() const;
  // The building that came into reach first, or null.
  HealtherPtr HouseTarget() const;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 protected:
  void Init() override;
  void OnStart() override { CheckAttack(); }
  void OnAttackReady() override { CheckAttack(); }
  void OnAttack(const HealtherPtr& target) override;

 private:
  using Filter = bool (*)(const Healther&);

  ZombieInst& Zombie() const;
  HealtherPtr ChooseTarget() const;
  HealtherPtr NearestFighting(Filter suits) const;

  void Shoot(const HealtherPtr& target, AnimationEntry* swing);
  void Fire(const std::string& bulletPath, const HealtherPtr& target);
  void HitArea(AnimationEntry* swing);
  void ShowAreaEffect(const std::string& path, float radius);
  void HitAllWithin(float radius, size_t limit);
  void Strike(const HealtherPtr& target, AnimationEntry* swing);
  void StandStillDuring(AnimationEntry& swing);
  void TriggerDamage(const HealtherPtr& target);
  void Hit(HealtherController& victim);
  void TellSkills(HealtherController& target);
};

}  // namespace velkaro
