#include <algorithm>
#include <array>
#include <set>

#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/items/inventory_item.h"
#include "camp/items/item_slot.h"
#include "config/global_keys.h"
#include "config/item_rows.h"
#include "config/tables.h"
#include "engine/ui/label.h"
#include "playtest/auto_errands.h"
#include "rules/ids.h"
#include "ui/widgets/items/item_slot_list_cont.h"

namespace velkaro {
namespace {

// A drink is given to one who has this much room for what it restores.
constexpr int kTiredBelow = SurvivorInst::kFullEnergy - 40;
// An antiviral is given from this much infection on.
constexpr float kInfectedFrom = 0.4f;
// Days of food and water that the camp would keep.
constexpr int kDaysOfFood = 3;

const std::string kWeaponList =
    "SurvivorEquipsModal/Content/Right/WeaponListContent/ScrollBox/Viewport/Content";
const std::string kCandidates = "SupplierUseModal/Content/SurvivorList/Viewport/Content";

// The text of the label of that name below the row, or empty.
std::string LabelBelow(const Object& row, std::string_view name) {
  const Ref<Object> label = FindBelow(row, name);
  return label && label->Has<Label>() ? label->Get<Label>().Text() : "";
}

// Zombies that a late camp's fighters fell in a minute on a field kept at thirty, all of them carrying one
// kind of weapon at level 1 and at level 25 (see docs/balance.md, "Weapons on the field"). The kind counts
// for more than the damage a second (the shotgun, with the most, fells the fewest), and twenty-four levels at
// most double what a kind fells.
struct FieldFelled {
  int kind;
  double atFirst;
  double atTwentyFifth;
};
constexpr std::array kFelledOnTheField{
    FieldFelled{1, 67.8, 93.2},    // machete
    FieldFelled{2, 72.6, 95.1},    // nail bat
    FieldFelled{3, 107.4, 170.0},  // pistol
    FieldFelled{4, 133.1, 203.5},  // assault rifle
    FieldFelled{5, 80.8, 161.9},   // crossbow
    FieldFelled{6, 149.0, 187.4},  // SMG
    FieldFelled{7, 66.1, 129.8},   // sniper rifle
    FieldFelled{8, 51.5, 97.6},    // shotgun
};

double FelledOnTheField(int kind, int level) {
  const auto* row = std::ranges::find(kFelledOnTheField, kind, &FieldFelled::kind);
  // A kind never played on the field counts as the first.
  if (row == kFelledOnTheField.end()) row = kFelledOnTheField.begin();
  // On the line through the two, past level 25 too.
  const double share = (std::max(level, 1) - 1) / 24.0;
  return row->atFirst + (row->atTwentyFifth - row->atFirst) * share;
}

}  // namespace

double WeaponWorth(const InventoryItem& weapon) {
  const cfg::Weapon& row = weapon.WeaponData();
  // A feature counts for what it adds to the damage a second, its quicker attacks as much as the damage they
  // would add.
  const WeaponFeatureInst& feature = weapon.FeatureInst;
  float cut = 0;
  if (feature.Is(FeatureId::kAccelerator)) cut = Global(kAcceleratorIntervalCut, feature.level);
  if (feature.Is(FeatureId::kHeavyRepeater)) cut = Global(kRepeaterIntervalCut, feature.level);
  const double bare = std::max(1.0, row.AttackDamage + row.AttackGrowth * (weapon.Level - 1.0));
  const double featured = weapon.WeaponAttack(false) / bare / std::max(0.01, 1 - static_cast<double>(cut));
  return FelledOnTheField(row.WeaponType, weapon.Level) * featured;
}

double WeaponWorth(const SurvivorInst& survivor) {
  const ItemPtr weapon = survivor.Weapon();
  return weapon ? WeaponWorth(*weapon) : 0;
}

SurvivorList FightersAtHome() {
  SurvivorList fighters;
  for (const SurvivorPtr& survivor : Camp().Survivors()) {
    if (survivor->IsInHouse() && !survivor->IsDead()) fighters.push_back(survivor);
  }
  std::ranges::stable_sort(fighters, std::less(), [](const SurvivorPtr& s) { return WeaponWorth(*s); });
  return fighters;
}

SurvivorList WeaponBearersAtHome() {
  SurvivorList bearers = FightersAtHome();
  // A juggernaut fights bare-handed, and its sheet refuses a weapon.
  std::erase_if(bearers, [](const SurvivorPtr& s) { return s->ShengHua().Is(MutationId::kJuggernaut); });
  return bearers;
}

std::vector<ItemPtr> StoredWeaponsBestFirst() {
  std::vector<ItemPtr> weapons;
  for (const SlotPtr& slot : Camp().Warehouse().ItemSlots()) {
    if (slot->Item()->Type == ItemType::Weapon) weapons.push_back(slot->Item());
  }
  std::ranges::stable_sort(weapons, std::greater(), [](const ItemPtr& w) { return WeaponWorth(*w); });
  return weapons;
}

bool IsShortOfFood() {
  const int mouths = static_cast<int>(Camp().Survivors().size());
  const Warehouse& warehouse = Camp().Warehouse();
  return std::min(warehouse.FoodNum(), warehouse.WaterNum()) < kDaysOfFood * mouths;
}

// The worst armed fighter takes the best weapon in the warehouse while it is better than theirs, from their
// sheet: its weapon button, the weapon in the list, and the button that equips it.
void AutoErrands::EquipTheFighters() {
  std::set<std::string> refused;
  for (int round = 0; round < 8; ++round) {
    const std::vector<ItemPtr> weapons = StoredWeaponsBestFirst();
    if (weapons.empty()) return;
    SurvivorList fighters = WeaponBearersAtHome();
    std::erase_if(fighters, [&](const SurvivorPtr& s) { return refused.contains(s->Id()); });
    if (fighters.empty() || WeaponWorth(*weapons.front()) <= WeaponWorth(*fighters.front())) return;
    const SurvivorPtr fighter = fighters.front();
    const ItemPtr weapon = weapons.front();
    refused.insert(fighter->Id());
    // Whatever the last round left open.
    _hands.BackToTheDay();
    if (!_hands.OpenSurvivor(fighter->Id()) ||
        !_hands.TapIfReady("SurvivorDetModal/Content/WuqiInfo/EquipBtn"))
      continue;
    // The list shows the warehouse's weapons, the oldest first.
    std::vector<SlotPtr> slots = Camp().Warehouse().ItemSlots();
    std::erase_if(slots, [](const SlotPtr& slot) { return slot->Item()->Type != ItemType::Weapon; });
    ItemSlotListCont::SortByTime(slots, true);
    const auto slot = std::ranges::find_if(slots, [&](const SlotPtr& s) { return *s->Item() == *weapon; });
    const std::vector<Ref<Object>> rows = ShownRows(_hands.Driver().At(kWeaponList));
    const auto index = static_cast<size_t>(slot - slots.begin());
    if (slot == slots.end() || index >= rows.size()) continue;
    if (!_hands.TapInList(*rows[index], AutoHands::kBeat)) continue;
    _hands.TapIfReady("SurvivorEquipsModal/Content/EquipBtn");
    _hands.BackToTheDay();
    if (fighter->Weapon() && *fighter->Weapon() == *weapon) {
      refused.erase(fighter->Id());
      ++uses["equip:" + weapon->ID];
    }
  }
}

// An energy drink for each who is tired, and an antiviral for each who is badly infected, while they last.
void AutoErrands::HandOutSupplies() {
  SurvivorList tired;
  SurvivorList infected;
  for (const SurvivorPtr& survivor : Camp().InHouseSurvivorsDefSort()) {
    if (survivor->Energy() <= kTiredBelow) tired.push_back(survivor);
    if (survivor->ganRanDu >= kInfectedFrom) infected.push_back(survivor);
  }
  if (!tired.empty()) Run("hand out energy drinks", [&] { HandOut(kEnergyDrink.Key(), tired); });
  if (!infected.empty()) Run("hand out antivirals", [&] { HandOut(kAntiviral.Key(), infected); });
}

// From the warehouse: the supply's cell, the question, and each receiver's button.
void AutoErrands::HandOut(std::string_view supply, const SurvivorList& receivers) {
  const int stock = Camp().Warehouse().Num(ItemType::Supplies, supply);
  if (stock <= 0) return;
  if (!_hands.TapIfReady("DayPanel/Right/CangkuBtn")) return;
  const std::string name = Translate(TextId{Tables().TbSupplies[supply].Name});
  const Object& list = _hands.Driver().At("InventoryListModal/Content/ScrollBox/Viewport/Content");
  for (const Ref<Object>& row : ShownRows(list)) {
    if (LabelBelow(*row, "Name") != name) continue;
    _hands.TapInList(*row);
    break;
  }
  if (!_hands.TapIfReady("InventoryUseAskModal/Content/OkBtn")) return;
  int given = 0;
  for (const SurvivorPtr& receiver : receivers) {
    if (given >= stock) break;
    for (const Ref<Object>& row : ShownRows(_hands.Driver().At(kCandidates))) {
      if (LabelBelow(*row, "NickName") != receiver->NickNameLocalization()) continue;
      const Ref<Object> use = FindBelow(*row, "Use");
      if (use && _hands.TapInList(*use, AutoHands::kBeat)) ++given;
      break;
    }
  }
  if (given > 0) _hands.TapIfReady("SupplierUseModal/Content/OkButton");
}

}  // namespace velkaro
