#pragma once

#include <map>
#include <vector>

#include "engine/physics/collider.h"
#include "rules/healther.h"
#include "skills/weapons/weapon_feature_skill_handler.h"

namespace velkaro {

// The slice of ground that one breath of fire covers.
struct FlameCone {
  bool Contains(Vec2 point) const;

  Vec2 tip{0};
  Vec2 direction{0};
  float radius = 0;
  // Its whole width, in degrees.
  float angle = 0;
};

// Dragon's Breath: in place of pellets, a cone of fire that leaves the ground burning.
class Id17WeaponFeatureSkillHandler final : public WeaponFeatureSkillHandler {
 public:
  explicit Id17WeaponFeatureSkillHandler(const WeaponFeatureInst& feature)
      : WeaponFeatureSkillHandler(feature, {.skin = "15"}) {}

  void OnModifyWeaponAttack2(const InventoryItem&, FloatNumeric& attack, bool fromSurvivorShow) override;
  bool OnFire(HealtherController& controller, Healther& from, Healther& to) override;
};

// The jets of flame, which stay on the muzzle while the gun kicks.
class Id17FixFirePosComponent : public Behaviour {
 public:
  void Breathe(HealtherController& controller, const FlameCone& cone);

 private:
  void OnPhysicsStep() override;

  std::vector<Ref<Object>> _fireObjs;
  Ref<HealtherController> _healtherController;
};

// The burning ground. It hurts a zombie for each whole second that it stays there.
class Id17FireRegion : public Behaviour, public TriggerListener {
 public:
  void Set(HealtherPtr shooter, const FlameCone& cone);

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override { _burning.erase(&other); }

  void Burn(const Ref<HealtherController>& zombie) const;

  HealtherPtr _survivorInst;
  // By the zombie's body.
  std::map<const Collider*, Timer> _burning;
};

}  // namespace velkaro
