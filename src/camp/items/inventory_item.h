#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "camp/items/item_type.h"
#include "camp/traits/weapon_feature_inst.h"
#include "config/rows_fwd.h"
#include "engine/core/strings.h"
#include "engine/io/newer_fields.h"

namespace velkaro {

class InventoryItem;
class SurvivorInst;

using ItemPtr = std::shared_ptr<InventoryItem>;

// The unique ids of the two things that the camp lives on.
namespace ItemIdVal {
inline constexpr std::string_view Food = "Food_1";
inline constexpr std::string_view Water = "Food_13";
}  // namespace ItemIdVal

// "Weapon", "CaiLiao", ...
std::string_view EnumName(ItemType type);

// Anything that the camp can own or trade. Items with the same unique id stack, and no two weapons have one.
class InventoryItem {
 public:
  // These throw when the table has no such row.
  static ItemPtr GetNewSuppliesItem(std::string_view tableId);
  static ItemPtr GetNewPropItem(std::string_view tableId);
  static ItemPtr GetNewCaiLiaoItem(std::string_view tableId);
  static ItemPtr GetNewWeaponItem(std::string_view tableId, int level = 1);
  static ItemPtr GenFoodItem();
  static ItemPtr GenWaterItem();
  static ItemPtr GenJinbiItem();
  // Null for food and coins.
  static ItemPtr GenItem(ItemType type, std::string_view tableId);

  // The rows that can be found or bought.
  static std::vector<const cfg::Supplies*> SuppliesList();
  static std::vector<const cfg::Prop*> PropList();
  static std::vector<const cfg::CaiLiao*> CaiLiaoList();
  // One of those that this run has not forbidden.
  static std::string RandomSupplierId();
  static std::string RandomPropId();
  static std::string RandomCaiLiaoId();
  // One of those that this run's rules have unlocked.
  static std::string RandomWeaponId();
  // A new item of a kind by the draws above, or coins. Food is water half the time, and a weapon is of
  // level 1.
  static ItemPtr GenRandomItem(ItemType type);

  const cfg::Supplies& SuppliesData() const;
  const cfg::Prop& PropData() const;
  const cfg::CaiLiao& CaiLiaoData() const;
  const cfg::Weapon& WeaponData() const;

  bool Is(ItemType type, std::string_view tableId) const { return Type == type && ID == tableId; }
  bool operator==(const InventoryItem& other) const { return UniqueId == other.UniqueId; }

  // The table's price, before a trader has had a say.
  float Price() const;
  // Empty for all but props and usable supplies.
  std::string Param0() const;
  std::string Param1() const;
  // The picture's bare name; `TableHelper::InventoryIcon` makes it a path.
  std::string Icon() const;
  // For its description.
  FormatArgs ParamsShow() const;

  // Weapons
  bool HasFeature() const { return FeatureInst.IsSet(); }
  // `fromSurvivorShow` is set when the value goes into a survivor's own attack.
  int WeaponAttack(bool fromSurvivorShow) const { return WeaponAttack(Level, fromSurvivorShow); }
  int WeaponAttack(int level, bool fromSurvivorShow) const;
  // Another weapon just like this one.
  ItemPtr Copy() const;
  // What forging the two would give: a weapon of this kind, with the better feature.
  ItemPtr DuanZaoItem(const InventoryItem& other) const;
  // What the workshop would make of its feature.
  WeaponFeatureInst NextWeaponFeature(int featureId) const;
  // The living survivor who carries it, or null.
  std::shared_ptr<SurvivorInst> EquipSurvivor() const;

  void Serialize(JsonArchive& archive);
  // Throws when a stored item is none that the game could have made. A blank record passes.
  void Validate() const;

  std::string UniqueId;
  std::string ID;  // the row in its kind's table; empty for coins
  ItemType Type = ItemType::Food;
  // Text ids
  std::string Name;
  std::string Intro;
  std::string Effect;
  int Level = 0;  // weapons only
  WeaponFeatureInst FeatureInst;
  int64_t CreateTime = 0;  // Unix seconds
  NewerFields newerFields;
};

// False for no item, which is null until it is saved and comes back as a blank record.
inline bool IsItem(const ItemPtr& item) { return item && !item->UniqueId.empty(); }
// Throws unless a stored item is there and sound.
void ValidateItem(const ItemPtr& item);
void ValidateWeapon(const ItemPtr& item);

}  // namespace velkaro
