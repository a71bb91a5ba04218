#pragma once

#include <string_view>

#include "camp/items/inventory_item.h"
#include "rules/effect_hooks.h"
#include "rules/healther.h"

namespace velkaro {

// A shock knocks a survivor's weapon into the warehouse for a while, and its feature's skill with it.
class EffectRemoveWeaponModifier final : public EffectModifier {
 public:
  // Of the modifier, and of the source of the `DianJi` status that ends with it.
  static constexpr std::string_view kKey = "zs28";

  // A unit that is disarmed already only starts its time again.
  static void Disarm(Healther& unit, float seconds);

  void OnEffect(const std::string& key, Healther& unit) override;
  void OnRemoveEffect(const std::string& key, HealtherController& figure) override;

 private:
  // A second one under the key would hold no weapon to give back, so they are made only by `Disarm`.
  EffectRemoveWeaponModifier() = default;

  ItemPtr _backWeapon;
  SkillHandlerList _backSkillHandlers;
};

}  // namespace velkaro
