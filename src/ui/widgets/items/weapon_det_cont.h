#pragma once

#include <compare>
#include <string_view>

#include "ui/framework/base_ui.h"

namespace velkaro {

class InventoryItem;

// All about one weapon: the kit's `<WeaponCard>`.
class WeaponDetCont : public BaseUi {
 public:
  // With `cmpWeapon`, arrows show where `weapon` is better or worse than that.
  void SetData(const InventoryItem& weapon, const InventoryItem* cmpWeapon = nullptr);

 private:
  void ShowHead(const InventoryItem& weapon) const;
  void ShowStats(const InventoryItem& weapon) const;
  void ShowFeature(const InventoryItem& weapon) const;
  void ShowComparison(const InventoryItem& weapon, const InventoryItem& other) const;
  void ShowMark(std::string_view stat, std::strong_ordering merit) const;
};

}  // namespace velkaro
