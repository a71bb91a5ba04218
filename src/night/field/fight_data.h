#pragma once

#include <optional>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object_pool.h"
#include "night/field/attr_tip.h"

namespace velkaro {

class Healther;
class HealtherController;

// The night's root. Whatever the battle puts on the field hangs under it, and goes with the settlement.
class FightData : public Behaviour {
 public:
  // Outside the game scene the first throws and the second is empty.
  static FightData& Instance() { return *Find(); }
  static Ref<FightData> Find();

  // For what must vanish as soon as the night is won.
  Object& FinishDestoryParent() const { return *_finishDestoryParent; }

  void ShowBlood(Vec2 position, bool isBig);
  void HideBlood(Object& splat);

  // A fighter shows its three newest tips, the newest lowest.
  void ShowAttrTip(AttrType attrType, const HealtherController& fighter, int value);
  static Vec2 AttrTipPos(const HealtherController& fighter);
  void AttrTipDestroyed(const AttrTip& tip);

  // Destroys all but `FinishDestoryParent` and what is in that.
  void ClearFightData();

  // The night screen's switch. The numbers show either way.
  bool IsShowDamageText = false;

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;

  Ref<Object> _finishDestoryParent;
  std::optional<ObjectPool> _bloodPool;
  // Oldest first.
  OrderedMap<std::shared_ptr<Healther>, std::vector<Ref<AttrTip>>> _mapHealthToAttrTips;
};

}  // namespace velkaro
