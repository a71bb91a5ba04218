#pragma once

#include <string>

#include "combat/healther_attack_ai.h"
#include "engine/physics/collider.h"

namespace velkaro {

class InventoryItem;
class SurvivorController;
class SurvivorInst;
class Template;

// A survivor's attacks: a blow, a bullet or a fan of pellets, as the weapon has it and its skills dress it
// up.
class SurvivorAttackAI : public HealtherAttackAI, public TriggerListener {
 public:
  // Attacks now, if it is ready and a zombie is in reach.
  void CheckAttack();

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void OnAttackReady() override { CheckAttack(); }
  void OnAttack(const HealtherPtr& target) override;

  SurvivorController& Figure() const;
  void OnSurvivorWeaponChange(SurvivorInst& survivor);
  void PlayAttackSound(const InventoryItem* weapon) const;
  void Strike(Healther& target, const InventoryItem* weapon);
  void FlashBlade() const;
  bool IsFiredBySkill(Healther& target) const;
  void FireBullet(const HealtherPtr& target, const std::shared_ptr<InventoryItem>& weapon) const;
  void FirePellets(Vec2 targetPos, const std::shared_ptr<InventoryItem>& weapon) const;

  // What the skills have asked for. The last two are empty where none has.
  const Template* _bulletPrefab = nullptr;
  std::string _attackAnim;
  std::string _attackAudio;
};

}  // namespace velkaro
