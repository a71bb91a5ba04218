#pragma once

#include <vector>

#include "camp/items/inventory_item.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// A weapon as the workshop shows it: picture, level, feature and who carries it.
class BuildWeaponRemakeView : public BaseUi {
 public:
  // `carried` are the weapons that count as carried in this dialog.
  void Set(ItemPtr weapon, const std::vector<ItemPtr>& carried);

 private:
  void OnCreate() override;

  ItemPtr _weapon;
};

// Among the weapons, by unique id.
bool IsAmong(const InventoryItem& weapon, const std::vector<ItemPtr>& weapons);

}  // namespace velkaro
