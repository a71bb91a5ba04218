#pragma once

#include "camp/items/inventory_item.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// The feature of a survivor's weapon, with the way to the workshop to rework it. Once it has been reworked
// this sheet has nothing left to say and goes.
class WeaponFeatureModal : public BaseUi {
 public:
  void Set(ItemPtr weaponInst);

 private:
  void OnCreate() override;
  void OnActiveModal() override;
  void Remake();

  ItemPtr _weaponInst;
  WeaponFeatureInst _oldFeature;
};

}  // namespace velkaro
