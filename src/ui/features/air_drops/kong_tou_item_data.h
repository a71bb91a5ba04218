#pragma once

#include <string>
#include <vector>

#include "config/rows_fwd.h"

namespace velkaro {

// The kinds of supply that an air-drop (KongTou) offers, in the order that it lists them.
enum class KongTouItemType { Food, Water, Coin, Energy, Weapon, ShengHuaMaterial, WuQiMaterial };

// One offer of an air-drop: so much of one kind. Energy is electricity.
struct KongTouItemData {
  // The picture's bare name under "InventoryIcon/".
  std::string Icon() const;
  // The translated name with the amount.
  std::string Name() const;
  // Whether the warehouse can take all of it. Weapons and materials are drawn only once it is claimed: each
  // weapon is a stack of its own, and the materials are counted as the least lucky draw would be stored.
  bool FitsInWarehouse() const;
  // The materials that a material offer draws its units from; none for any other offer.
  std::vector<const cfg::CaiLiao*> MaterialRows() const;

  KongTouItemType type = KongTouItemType::Food;
  int count = 0;
};

}  // namespace velkaro
