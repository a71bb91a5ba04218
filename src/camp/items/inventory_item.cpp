/*
 * Makes the camp's items from table rows, draws random ones, works out a weapon's attack and
 * forging, and checks items read from a save. The factories meet in `NewItem`, which builds the
 * unique id that decides what stacks: kind and row for most kinds, with a fresh GUID behind it for
 * weapons. Text ids are copied into the item, while price, icon and parameters are looked up again
 * by `ID` when asked for. After loading, `Validate` rebuilds the id by the same rule and compares,
 * so the factories and the check have to change together. The random draws by row read the live
 * run and throw without one.
 */
#include "camp/items/inventory_item.h"

#include <algorithm>

#include "app/random_streams.h"
#include "camp/camp_manager.h"
#include "camp/save_checks.h"
#include "camp/survivors/survivor_inst.h"
#include "camp/traits/trait_level.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "engine/io/json_archive.h"
#include "rules/float_numeric.h"
#include "rules/healther_skill_factory.h"
#include "rules/param_show.h"
#include "rules/run_rules.h"
#include "rules/table_helper.h"

namespace velkaro {
namespace {

constexpr std::string_view kCoins = "jinbi";  // their unique id and their icon
constexpr TextId kCoinsName{"1395"};
constexpr std::string_view kUsableSubType = "2";

// The unique id is still empty here, so `IsItem` is false until the caller has set it.
ItemPtr NewItem(ItemType type) {
  auto item = std::make_shared<InventoryItem>();
  item->Type = type;
  item->CreateTime = Clock().UnixSeconds();
  return item;
}

// Kind "Food" and row "1" give "Food_1", the form of the ids in `ItemIdVal`. The result is stored
// in saves and compared by `Validate`, so another format would make stored items fail to load.
std::string StackId(ItemType type, std::string_view tableId) {
  return fmt::format("{}_{}", EnumName(type), tableId);
}

ItemPtr NewItem(ItemType type, const auto& row) {
  ItemPtr item = NewItem(type);
  item->UniqueId = StackId(type, row.Id);
  item->ID = row.Id;
  item->Name = row.Name;
  item->Intro = row.Intro;
  return item;
}

// Food and water have their rows in the supplies table but are a kind of their own, so the row
// decides the type and not the table.
ItemType SupplyType(std::string_view tableId) {
  return tableId == kFoodSupply || tableId == kWaterSupply ? ItemType::Food : ItemType::Supplies;
}

// A row is let through when `IsOpen` is 0; another value keeps it out, as does an empty name.
constexpr auto kCanBeFound = [](const auto& row) { return !row.Name.empty() && row.IsOpen == 0; };

// Takes the rows by value, so that striking out the forbidden ones touches this draw alone. A row
// is forbidden by kind and id together, since two tables may use the same id.
std::string RandomAllowedId(ItemType type, auto rows) {
  std::erase_if(rows, [&](const auto* row) {
    return std::ranges::any_of(Camp().ForbidInventorys,
                               [&](const ItemPtr& forbidden) { return forbidden->Is(type, row->Id); });
  });
  return Random().Pick(rows)->Id;
}

}  // namespace

std::string_view EnumName(ItemType type) {
  switch (type) {
    case ItemType::Food: return "Food";
    case ItemType::Supplies: return "Supplies";
    case ItemType::JinBi: return "JinBi";
    case ItemType::Weapon: return "Weapon";
    case ItemType::Prop: return "Prop";
    case ItemType::CaiLiao: return "CaiLiao";
  }
  // A number outside the enum, such as 7, matches no case and ends up here.
  throw Error("{} is no kind of item", static_cast<int>(type));
}

// The item may come out as `Food`, depending on the row. `Effect` is filled in here and by no
// other factory.
ItemPtr InventoryItem::GetNewSuppliesItem(std::string_view tableId) {
  const cfg::Supplies& row = Tables().TbSupplies[tableId];
  ItemPtr item = NewItem(SupplyType(tableId), row);
  item->Effect = row.Effect;
  return item;
}

ItemPtr InventoryItem::GetNewPropItem(std::string_view tableId) {
  return NewItem(ItemType::Prop, Tables().TbProp[tableId]);
}

ItemPtr InventoryItem::GetNewCaiLiaoItem(std::string_view tableId) {
  return NewItem(ItemType::CaiLiao, Tables().TbCaiLiao[tableId]);
}

// The GUID goes behind the usual id, as in "Weapon_3_" and then the GUID. Two weapons of one row
// thus never compare equal, while `Validate` can still tell the row from the front part.
ItemPtr InventoryItem::GetNewWeaponItem(std::string_view tableId, int level) {
  ItemPtr weapon = NewItem(ItemType::Weapon, Tables().TbWeapon[tableId]);
  weapon->UniqueId += "_" + NewGuid();
  weapon->Level = level;
  return weapon;
}

ItemPtr InventoryItem::GenFoodItem() { return GetNewSuppliesItem(kFoodSupply.Key()); }

ItemPtr InventoryItem::GenWaterItem() { return GetNewSuppliesItem(kWaterSupply.Key()); }

// Coins have no table row, so `ID` stays empty and the row lookups must not be used on them.
ItemPtr InventoryItem::GenJinbiItem() {
  ItemPtr coins = NewItem(ItemType::JinBi);
  coins->UniqueId = kCoins;
  coins->Name = kCoinsName.Key();
  return coins;
}

// Asking for `Supplies` with the row of food or water still gives an item of type `Food`, because
// `SupplyType` has the last word.
ItemPtr InventoryItem::GenItem(ItemType type, std::string_view tableId) {
  switch (type) {
    case ItemType::Supplies: return GetNewSuppliesItem(tableId);
    case ItemType::Weapon: return GetNewWeaponItem(tableId);
    case ItemType::Prop: return GetNewPropItem(tableId);
    case ItemType::CaiLiao: return GetNewCaiLiaoItem(tableId);
    default: return nullptr;
  }
}

std::vector<const cfg::Supplies*> InventoryItem::SuppliesList() {
  return TableHelper::RowsWhere(Tables().TbSupplies, [](const cfg::Supplies& row) {
    return row.SubType == kUsableSubType && kCanBeFound(row);
  });
}

std::vector<const cfg::Prop*> InventoryItem::PropList() {
  return TableHelper::RowsWhere(Tables().TbProp, kCanBeFound);
}

std::vector<const cfg::CaiLiao*> InventoryItem::CaiLiaoList() {
  return TableHelper::RowsWhere(Tables().TbCaiLiao, kCanBeFound);
}

std::string InventoryItem::RandomSupplierId() { return RandomAllowedId(ItemType::Supplies, SuppliesList()); }

std::string InventoryItem::RandomPropId() { return RandomAllowedId(ItemType::Prop, PropList()); }

std::string InventoryItem::RandomCaiLiaoId() { return RandomAllowedId(ItemType::CaiLiao, CaiLiaoList()); }

// Goes by the weapons unlocked for the run's `OpenFaZheIds`; the list of forbidden items is not
// consulted here, unlike in the three draws above.
std::string InventoryItem::RandomWeaponId() {
  return Random().Pick(GameUtils::UnlockWeaponIds(Camp().OpenFaZheIds));
}

ItemPtr InventoryItem::GenRandomItem(ItemType type) {
  switch (type) {
    case ItemType::Food: return Streams().Default().Range(0, 2) == 0 ? GenFoodItem() : GenWaterItem();
    case ItemType::Supplies: return GetNewSuppliesItem(RandomSupplierId());
    case ItemType::Weapon: return GetNewWeaponItem(RandomWeaponId());
    case ItemType::Prop: return GetNewPropItem(RandomPropId());
    case ItemType::CaiLiao: return GetNewCaiLiaoItem(RandomCaiLiaoId());
    default: return GenJinbiItem();
  }
}

// This and the next three look up `ID` without a glance at `Type`, so the caller has to pick the
// one that fits the item's kind.
const cfg::Supplies& InventoryItem::SuppliesData() const { return Tables().TbSupplies[ID]; }

const cfg::Prop& InventoryItem::PropData() const { return Tables().TbProp[ID]; }

const cfg::CaiLiao& InventoryItem::CaiLiaoData() const { return Tables().TbCaiLiao[ID]; }

const cfg::Weapon& InventoryItem::WeaponData() const { return Tables().TbWeapon[ID]; }

// The supplies table holds its price as text, hence the parsing. Coins have no row and so no price
// to ask for.
float InventoryItem::Price() const {
  switch (Type) {
    case ItemType::Food:
    case ItemType::Supplies: return ParseFloat(SuppliesData().Price);
    case ItemType::Prop: return static_cast<float>(PropData().Price);
    case ItemType::CaiLiao: return static_cast<float>(CaiLiaoData().Price);
    default: return static_cast<float>(WeaponData().Price);
  }
}

// Food gets an empty text although its row lies in the same table as the other supplies.
std::string InventoryItem::Param0() const {
  if (Type == ItemType::Prop) return PropData().Param0;
  return Type == ItemType::Supplies ? SuppliesData().Param0 : "";
}

std::string InventoryItem::Param1() const {
  if (Type == ItemType::Prop) return PropData().Param1;
  return Type == ItemType::Supplies ? SuppliesData().Param1 : "";
}

// `Validate` relies on the lookup made here to find out whether the row exists, so a kind with a
// table must go on reading its row.
std::string InventoryItem::Icon() const {
  switch (Type) {
    case ItemType::Food:
    case ItemType::Supplies: return SuppliesData().Icon;
    case ItemType::JinBi: return std::string(kCoins);
    case ItemType::Weapon: return WeaponData().Icon;
    case ItemType::Prop: return PropData().Icon;
    case ItemType::CaiLiao: return CaiLiaoData().Icon;
  }
  return {};
}

FormatArgs InventoryItem::ParamsShow() const {
  switch (Type) {
    case ItemType::Food:
    case ItemType::Supplies: return GameUtils::ParamsShow(SuppliesData());
    case ItemType::Prop: return GameUtils::ParamsShow(PropData());
    case ItemType::CaiLiao: return TableHelper::DescParams(CaiLiaoData());
    // Weapons and coins get two empty texts, as `Param0` and `Param1` have nothing for them.
    default: return {Param0(), Param1()};
  }
}

int InventoryItem::WeaponAttack(int level, bool fromSurvivorShow) const {
  const cfg::Weapon& row = WeaponData();
  // Level 1 has the bare damage, and each further level adds the growth once: damage 10 and growth
  // 3 give 10 + 3 * 4 = 22 at level 5. The product is taken in 64 bits and then clamped, so that a
  // huge level cannot overflow.
  const int base = SaturateToInt(row.AttackDamage + row.AttackGrowth * (int64_t{level} - 1));
  const auto skill = HealtherSkillFactory::CreateWeaponFeatureSkill(FeatureInst);
  // Without a skill for the feature the whole number goes out as it is; otherwise both hooks
  // change the same value, which is rounded once at the end.
  if (!skill) return base;
  FloatNumeric attack(static_cast<float>(base));
  skill->OnModifyWeaponAttack(*this, attack);
  skill->OnModifyWeaponAttack2(*this, attack, fromSurvivorShow);
  return RoundToInt(attack.Update());
}

// Made through the factory for the sake of a new unique id, which also gives the copy its own
// creation time.
ItemPtr InventoryItem::Copy() const {
  ItemPtr copy = GetNewWeaponItem(ID, Level);
  copy->FeatureInst = FeatureInst;
  return copy;
}

ItemPtr InventoryItem::DuanZaoItem(const InventoryItem& other) const {
  const auto [lower, higher] = std::minmax(Level, other.Level);
  // The higher level counts in full and the lower one by its share. With a share of 0.5, levels 3
  // and 6 make 7.5, which is floored to 7 before `RaisedLevel` sees it.
  const float level = Global(kForgingLevelShare) * static_cast<float>(lower) + static_cast<float>(higher);
  // The feature's level is compared first and the weapon's level breaks a tie: feature 2 on a
  // level 1 weapon beats feature 1 on a level 9 weapon. If both are equal, this weapon's feature
  // stays.
  const bool otherIsBetter =
      std::pair(other.FeatureInst.level, other.Level) > std::pair(FeatureInst.level, Level);
  // The row is this weapon's, so swapping the two can give another kind. Neither of them is
  // changed or used up here.
  ItemPtr forged = GetNewWeaponItem(ID, RaisedLevel(FloorToInt(level)));
  forged->FeatureInst = other.HasFeature() && otherIsBetter ? other.FeatureInst : FeatureInst;
  return forged;
}

// Only works the feature out; the weapon keeps its own until the caller assigns the result.
WeaponFeatureInst InventoryItem::NextWeaponFeature(int featureId) const {
  return NextTrait(FeatureInst, featureId, Global(kFeatureChangeLevelShare));
}

std::shared_ptr<SurvivorInst> InventoryItem::EquipSurvivor() const {
  for (const auto& survivor : Camp().Survivors()) {
    // Equality goes by unique id, so the carrier is found even if the survivor holds another
    // object for the same weapon.
    if (survivor->HasWeapon() && *survivor->Weapon() == *this) return survivor;
  }
  return nullptr;
}

// The quoted names are the keys in stored runs. A member can be renamed freely, but a changed key
// no longer matches older saves.
void InventoryItem::Serialize(JsonArchive& archive) {
  archive.Field("UniqueId", UniqueId);
  archive.Field("ID", ID);
  archive.Field("Type", Type);
  archive.Field("Name", Name);
  archive.Field("Intro", Intro);
  archive.Field("Effect", Effect);
  archive.Field("Level", Level);
  archive.Field("FeatureInst", FeatureInst);
  archive.Field("CreateTime", CreateTime);
  archive.KeepUnknown(newerFields);
}

void InventoryItem::Validate() const {
  FeatureInst.Validate();
  // Blank records and coins leave before the lookups below, since neither has a row.
  if (UniqueId.empty() || (Type == ItemType::JinBi && UniqueId == kCoins)) return;
  const std::string stackId = StackId(Type, ID);
  // The underscore behind the row matters: without it "Weapon_31_" and its GUID would pass for row
  // 3.
  const bool idFits = Type == ItemType::Weapon ? UniqueId.starts_with(stackId + "_") : UniqueId == stackId;
  const bool isSupply = Type == ItemType::Food || Type == ItemType::Supplies;
  // An id can fit its type while the type is wrong for the row, as when food's row is stored under
  // `Supplies`; the last test catches that. Coins get this far only with a foreign unique id.
  if (!idFits || Type == ItemType::JinBi || (isSupply && Type != SupplyType(ID))) {
    throw Error("\"{}\" is not an item", UniqueId);
  }
  if (Type == ItemType::Weapon) RequireLevel("A weapon's level", Level);
  // Looks its row up.
  Icon();
}

// Stricter than the member function, which lets a blank record pass.
void ValidateItem(const ItemPtr& item) {
  if (!IsItem(item)) throw Error("An item is missing");
  item->Validate();
}

void ValidateWeapon(const ItemPtr& item) {
  ValidateItem(item);
  if (item->Type != ItemType::Weapon) throw Error("\"{}\" is not a weapon", item->UniqueId);
}

}  // namespace velkaro
