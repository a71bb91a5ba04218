#pragma once

#include "camp/items/inventory_item.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// The warehouse's weapons in an order that the player picks: the kit's `<WeaponList>`. It fills itself
// whenever it is shown, and leaves the "new" marks for its owner to clear.
class WeaponListCont : public BaseUi {
 public:
  void UpdateList();

  Signal<ItemPtr> OnWeaponClick;

 private:
  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace velkaro
