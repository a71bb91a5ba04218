#include <algorithm>

#include "camp/camp_manager.h"
#include "camp/items/inventory_item.h"
#include "camp/items/item_slot.h"
#include "camp/zombies/zombie_event.h"
#include "config/tables.h"
#include "playtest/auto_errands.h"
#include "rules/ids.h"

namespace velkaro {
namespace {

constexpr int kByDay = 1;
// A prop's work runs behind a dialog for a few seconds.
constexpr float kPropWork = 6;

const std::string kDayList = "PropModal/Content/DayList/Viewport/Content";
const std::string kAsk = "InventoryUseAskModal/Content/OkBtn";

bool IsSpecialNight() { return Camp().ZombieEvent().type != ZombieEventTypeEnum::NO; }

bool Holds(PropId prop) { return Camp().Warehouse().Num(ItemType::Prop, prop.Key()) > 0; }

// The day props as the dialog lists them, the oldest first.
std::vector<SlotPtr> DayProps() {
  std::vector<SlotPtr> slots = Camp().Warehouse().ItemSlots();
  std::erase_if(slots, [](const SlotPtr& slot) {
    return slot->Item()->Type != ItemType::Prop || Tables().TbProp[slot->Item()->ID].UseRange != kByDay;
  });
  std::ranges::stable_sort(slots, std::less(), &ItemSlot::MinCreateTime);
  return slots;
}

// The best weapon carried at home, which takes the gunsmith's kit.
ItemPtr KitWeapon() {
  const SurvivorList fighters = FightersAtHome();
  const auto best =
      std::ranges::max_element(fighters, {}, [](const SurvivorPtr& s) { return WeaponWorth(*s); });
  return best == fighters.end() ? nullptr : (*best)->Weapon();
}

// Those that need no choice, or only the weapon: each when it pays. The camouflage net ends the day, so it
// waits for the last errand.
bool IsWorthUsingNow(PropId prop) {
  if (prop == kCropDuster || prop == kSalvagedBattery) return true;
  if (prop == kGunsmithsKit) return KitWeapon() != nullptr;
  if (prop == kSignalFlare) return !IsShortOfFood();
  if (prop == kDecoySiren) return IsSpecialNight();
  if (prop == kSignalBooster) {
    const BuildPtr radio = Camp().DiantaiBuild();
    return radio && radio->extFunData.isBuild;
  }
  return false;
}

// The weapon list of the gunsmith's kit: the warehouse's, then those carried, the higher levels first.
std::vector<ItemPtr> KitList() {
  std::vector<ItemPtr> weapons;
  for (const SlotPtr& slot : Camp().Warehouse().ItemSlots()) {
    if (slot->Item()->Type == ItemType::Weapon) weapons.push_back(slot->Item());
  }
  for (const SurvivorPtr& survivor : Camp().Survivors()) {
    if (survivor->HasWeapon()) weapons.push_back(survivor->Weapon());
  }
  std::ranges::stable_sort(weapons, std::greater{}, [](const ItemPtr& weapon) { return weapon->Level; });
  return weapons;
}

}  // namespace

bool AutoErrands::TapADayProp(PropId prop) {
  const std::vector<SlotPtr> slots = DayProps();
  const auto found =
      std::ranges::find_if(slots, [&](const SlotPtr& s) { return s->Item()->ID == prop.Key(); });
  if (found == slots.end() || !_hands.TapIfReady("DayPanel/Right/PropBtn")) return false;
  const std::vector<Ref<Object>> cells = ShownRows(_hands.Driver().At(kDayList));
  const auto index = static_cast<size_t>(found - slots.begin());
  return index < cells.size() && _hands.TapInList(*cells[index]) && _hands.TapIfReady(kAsk);
}

// One at a time, from the props dialog, until none is worth its use today.
void AutoErrands::UseTheDayProps() {
  if (_options.without == "props") return;
  for (int tries = 0; tries < 8; ++tries) {
    const std::vector<SlotPtr> slots = DayProps();
    const auto chosen = std::ranges::find_if(
        slots, [](const SlotPtr& slot) { return IsWorthUsingNow(PropId{slot->Item()->ID}); });
    if (chosen == slots.end()) return;
    const PropId prop{(*chosen)->Item()->ID};
    const int before = Camp().Warehouse().Num(ItemType::Prop, prop.Key());
    const ItemPtr weapon = prop == kGunsmithsKit ? KitWeapon() : nullptr;
    if (TapADayProp(prop)) {
      if (weapon) {
        const std::vector<ItemPtr> listed = KitList();
        const auto at = static_cast<size_t>(std::ranges::find(listed, weapon) - listed.begin());
        const std::vector<Ref<Object>> cells =
            ShownRows(_hands.Driver().At("Prop17UseModal/Content/List/Viewport/Content"));
        if (at < cells.size() && _hands.TapInList(*cells[at]))
          _hands.TapIfReady("Prop17UseModal/Content/Choose/OkBtn");
      }
      _hands.Driver().WaitUntil([this] { return _hands.TopName() != "ProgressModal"; }, kPropWork,
                                "the prop's work");
      if (prop == kSignalFlare) _hands.TapIfReady("SurvivorNewOneModal/Content/ReceiveBtn");
    }
    _hands.BackToTheDay();
    if (Camp().Warehouse().Num(ItemType::Prop, prop.Key()) >= before) return;
    ++uses["prop:" + std::string(prop.Key())];
  }
}

// A special night that no siren calls off is skipped under the camouflage net, as the day's last errand.
void AutoErrands::SkipASpecialNight() {
  if (_options.without == "props" || !IsSpecialNight() || Holds(kDecoySiren) || !Holds(kCamouflageNet))
    return;
  const int before = Camp().Warehouse().Num(ItemType::Prop, kCamouflageNet.Key());
  if (!TapADayProp(kCamouflageNet) || !_hands.TapIfReady("Dialog/Content/OkBtn"))
    return _hands.BackToTheDay();
  if (Camp().Warehouse().Num(ItemType::Prop, kCamouflageNet.Key()) < before)
    ++uses["prop:" + std::string(kCamouflageNet.Key())];
}

}  // namespace velkaro
