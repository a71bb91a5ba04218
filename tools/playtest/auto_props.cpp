#include <algorithm>

#include "camp/camp_manager.h"
#include "camp/items/inventory_item.h"
#include "camp/items/item_slot.h"
#include "camp/zombies/zombie_event.h"
#include "config/item_rows.h"
#include "night/fight_manager.h"
#include "playtest/auto_errands.h"
#include "rules/ids.h"
#include "ui/night/night_props.h"

namespace velkaro {
namespace {

// A prop is worth its price when this many zombies are on the field at once.
constexpr size_t kCrowd = 14;
// Props used on one night, and on a special one.
constexpr int kPerNight = 1;
constexpr int kPerSpecialNight = 2;

const std::string kProps = "NightPanel/PropList/Viewport/Content";
const std::string kUse = "NightPanel/PropUse/Mask/Content/UseBtn";

// Some skill of a building is cooling down, which the jump leads end.
bool IsAnySkillCooling(const AutoHands& hands) {
  const Ref<Object> panel = hands.Driver().Find("NightPanel");
  const Ref<Object> list = panel ? FindBelow(*panel, "BuildList") : nullptr;
  if (!list) return false;
  return std::ranges::any_of(list->Children(), [](const Ref<Object>& item) {
    const Ref<Object> cooling = item->IsActive() ? item->Find("Content/Cooling") : nullptr;
    return cooling && cooling->IsActiveSelf();
  });
}

}  // namespace

// The oldest prop that fits the moment, from its cell in the list and the popup's button.
void AutoErrands::UseANightProp() {
  if (_options.without == "props") return;
  if (_propNight != Camp().Day()) {
    _propNight = Camp().Day();
    _propsTonight = 0;
  }
  const FightManager* fight = FightManager::Instance();
  const bool special = Camp().ZombieEvent().type != ZombieEventTypeEnum::NO;
  if (!fight || _propsTonight >= (special ? kPerSpecialNight : kPerNight) || fight->Zombies().size() < kCrowd)
    return;
  const std::vector<SlotPtr> slots = NightProps::Slots();
  const bool cooling = IsAnySkillCooling(_hands);
  const auto fits = [&](const SlotPtr& slot) { return slot->Item()->ID != kJumpLeads.Key() || cooling; };
  const auto chosen = std::ranges::find_if(slots, fits);
  if (chosen == slots.end()) return;
  const std::vector<Ref<Object>> cells = ShownRows(_hands.Driver().At(kProps));
  const auto index = static_cast<size_t>(chosen - slots.begin());
  if (index >= cells.size() || !_hands.TapInList(*cells[index], AutoHands::kBeat)) return;
  const std::string prop = (*chosen)->Item()->ID;
  _hands.Driver().WaitUntil([&] { return _hands.IsReady(kUse); }, 3, "the prop's button");
  if (!_hands.TapIfReady(kUse, AutoHands::kBeat)) return;
  ++_propsTonight;
  ++uses["prop:" + prop];
}

}  // namespace velkaro
