/*
 * Answers questions about an air-drop offer from its type and count alone: which icon and name it
 * has, whether the warehouse could hold it, and which materials it may contain. The items are
 * rolled only later, by KongTouFinishModal, so the room check has to hold for whatever that roll
 * may bring. MaterialRows serves both the check and the roll, which keeps the two in agreement.
 */
#include "ui/features/air_drops/kong_tou_item_data.h"

#include <algorithm>

#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/items/inventory_item.h"
#include "config/item_rows.h"
#include "config/tables.h"
#include "rules/ids.h"

namespace velkaro {
namespace {

constexpr TextId kCoins{"1395"};
constexpr TextId kWeapons{"659"};
constexpr TextId kElectricity{"air_drop.electricity"};
constexpr TextId kBioMaterials{"air_drop.bio_materials"};
constexpr TextId kWeaponMaterials{"air_drop.weapon_materials"};

std::string SupplyName(SupplyId supply) { return Translate(TextId{Tables().TbSupplies[supply.Key()].Name}); }

std::string Amount(const std::string& name, int count) { return fmt::format("{} x{}", name, count); }

}  // namespace

// Both kinds of material share one icon, so only the name tells them apart. A type that no case
// covers gets an empty string.
std::string KongTouItemData::Icon() const {
  switch (type) {
    case KongTouItemType::Food: return "121";
    case KongTouItemType::Water: return "138";
    case KongTouItemType::Coin: return "jinbi";
    case KongTouItemType::Energy: return "128";
    case KongTouItemType::Weapon: return "weapon";
    case KongTouItemType::ShengHuaMaterial:
    case KongTouItemType::WuQiMaterial: return "cl";
  }
  return {};
}

// The amount is part of the name, as in "Coins x200", so callers should not add it again.
std::string KongTouItemData::Name() const {
  switch (type) {
    case KongTouItemType::Food: return Amount(SupplyName(kFoodSupply), count);
    case KongTouItemType::Water: return Amount(SupplyName(kWaterSupply), count);
    case KongTouItemType::Coin: return Amount(Translate(kCoins), count);
    case KongTouItemType::Weapon: return Amount(Translate(kWeapons), count);
    case KongTouItemType::Energy: return Amount(Translate(kElectricity), count);
    case KongTouItemType::ShengHuaMaterial: return Amount(Translate(kBioMaterials), count);
    case KongTouItemType::WuQiMaterial: return Amount(Translate(kWeaponMaterials), count);
  }
  return {};
}

bool KongTouItemData::FitsInWarehouse() const {
  const Warehouse& warehouse = Camp().Warehouse();
  switch (type) {
    using enum KongTouItemType;
    case Food: return warehouse.HasRoomFor(*InventoryItem::GenFoodItem(), count);
    case Water: return warehouse.HasRoomFor(*InventoryItem::GenWaterItem(), count);
    // Coins and electricity go to the camp's own totals and take no room in the warehouse.
    case Coin:
    case Energy: return true;
    case Weapon: {
      // Which weapons will come is not known yet, so a bare item with nothing but its type set
      // stands for them all. The room for weapons must therefore not depend on id or level.
      InventoryItem anyWeapon;
      anyWeapon.Type = ItemType::Weapon;
      return warehouse.HasRoomFor(anyWeapon, count);
    }
    case ShengHuaMaterial:
    case WuQiMaterial: {
      // The draw may give any combination, such as three of one kind or one each of three, so room
      // is asked for any mix of count units. With no kinds left nothing will be drawn, and nothing
      // always fits.
      std::vector<ItemPtr> kinds;
      for (const cfg::CaiLiao* row : MaterialRows())
        kinds.push_back(InventoryItem::GetNewCaiLiaoItem(row->Id));
      return kinds.empty() || warehouse.HasRoomForAnyMix(kinds, count);
    }
  }
  return true;
}

// Offers of other types get an empty list. The pointers refer to table rows that the caller does
// not own.
std::vector<const cfg::CaiLiao*> KongTouItemData::MaterialRows() const {
  if (type != KongTouItemType::ShengHuaMaterial && type != KongTouItemType::WuQiMaterial) return {};
  // The table marks the two kinds by number: 0 for ShengHuaMaterial, 1 for WuQiMaterial.
  const int materialType = type == KongTouItemType::ShengHuaMaterial ? 0 : 1;
  // A vector of its own, so the filtering below leaves the full list untouched.
  std::vector<const cfg::CaiLiao*> rows = InventoryItem::CaiLiaoList();
  // What the run forbids never turns up at random.
  std::erase_if(rows, [materialType](const cfg::CaiLiao* row) {
    // A row is dropped if either test holds. For a ShengHuaMaterial offer, a row of type 1 goes at
    // once, and one of type 0 goes only if its id is among the forbidden items.
    return row->Type != materialType ||
           std::ranges::any_of(Camp().ForbidInventorys,
                               [row](const ItemPtr& item) { return item->Is(ItemType::CaiLiao, row->Id); });
  });
  return rows;
}

}  // namespace velkaro
