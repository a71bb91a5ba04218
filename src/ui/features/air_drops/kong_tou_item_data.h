#pragma once

#include <string>

namespace velkaro {

// The kinds of supply that an air-drop (KongTou) offers, in the order that it lists them.
enum class KongTouItemType { Food, Water, Coin, Energy, Weapon, ShengHuaMaterial, WuQiMaterial };

// One offer of an air-drop: so much of one kind. Energy is electricity.
struct KongTouItemData {
  // The picture's bare name under "InventoryIcon/".
  std::string Icon() const;
  // The translated name with the amount.
  std::string Name() const;
  // Whether the warehouse can take all of it. Weapons and materials are drawn only once it is claimed, so
  // each of their units is counted as a stack of its own.
  bool FitsInWarehouse() const;

  KongTouItemType type = KongTouItemType::Food;
  int count = 0;
};

}  // namespace velkaro
