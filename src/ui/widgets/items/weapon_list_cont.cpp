/*
 * Lists the warehouse's weapons in the order chosen in a drop-down and raises OnWeaponClick with
 * the tapped item. UpdateList filters, sorts and shows them; it runs on enabling and whenever the
 * drop-down changes.
 */
#include "ui/widgets/items/weapon_list_cont.h"

#include <algorithm>

#include "app/audio_manager.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "engine/ui/dropdown.h"
#include "ui/widgets/items/item_slot_list_cont.h"

namespace velkaro {
namespace {

constexpr AudioId kOpenSortSound{"89"};
constexpr AudioId kSortSound{"90"};
constexpr AudioId kWeaponTapSound{"92"};

// As the drop-down lists them.
enum class Order { kOldestFirst, kNewestFirst, kHighestLevelFirst, kLowestLevelFirst };
// Must match Order entry by entry, because the drop-down's index is cast straight to it: index 2
// means highest level first.
constexpr TextId kOrderNames[] = {TextId{"688"}, TextId{"689"}, TextId{"705"}, TextId{"706"}};

// Sorts by time, then stably by level. Levels 3, 5, 3 from oldest to newest become 5, 3, 3 for
// highest first, with the older 3 ahead.
void Sort(std::vector<SlotPtr>& weapons, Order order) {
  const auto level = [](const SlotPtr& slot) { return slot->Item()->Level; };
  // Weapons of one level stay in this order.
  ItemSlotListCont::SortByTime(weapons, order != Order::kNewestFirst);
  if (order == Order::kHighestLevelFirst) std::ranges::stable_sort(weapons, std::greater(), level);
  if (order == Order::kLowestLevelFirst) std::ranges::stable_sort(weapons, std::less(), level);
}

}  // namespace

void WeaponListCont::UpdateList() {
  // A copy of the list, so filtering and sorting leave the warehouse's own order alone.
  std::vector<SlotPtr> weapons = Camp().Warehouse().ItemSlots();
  std::erase_if(weapons, [](const SlotPtr& slot) { return slot->Item()->Type != ItemType::Weapon; });
  Sort(weapons, static_cast<Order>(Get<Dropdown>("Sort").Index()));
  Get<ItemSlotListCont>("ScrollBox").ShowSlots(weapons, kWeaponTapSound);
}

void WeaponListCont::OnCreate() {
  AddEventListener("Sort").PlaySound(kOpenSortSound);
  Get<Dropdown>("Sort").OnChanged.Connect(this, [this] {
    PlayAudioEffect(kSortSound);
    UpdateList();
  });
  Get<ItemSlotListCont>("ScrollBox").SetClickAction({this, [this](const SlotPtr& slot) {
                                                       OnWeaponClick.Raise(slot->Item());
                                                     }});
}

void WeaponListCont::OnEnable() {
  std::vector<std::string> options;
  for (const TextId name : kOrderNames) options.push_back(Translate(name));
  Get<Dropdown>("Sort").SetOptions(std::move(options));
  // Comes after the options are set, since it reads the drop-down's index.
  UpdateList();
}

}  // namespace velkaro
