/*
 * Draws items, weapons, rewards, experience and coins with one template by showing and hiding its
 * parts. The item, experience and coin paths go through ShowAmount, which sets the icon and swaps
 * the level badge for the count, and a weapon swaps them back afterwards. A survivor reward uses
 * ShowSurvivor instead. Only the reward overload adds a tap, through the listener kept in
 * _rewardTap.
 */
#include "ui/widgets/items/item_slot_item_cont.h"

#include "camp/camp_manager.h"
#include "camp/rewards/reward_item.h"
#include "engine/anim/skeleton.h"
#include "engine/ui/image.h"
#include "night/survivors/survivor_skin.h"
#include "rules/table_helper.h"
#include "ui/widgets/items/show_det_modal.h"
#include "ui/widgets/survivors/survivor_det_modal.h"

namespace velkaro {
namespace {

constexpr std::string_view kExperienceIcon = "exp";
constexpr std::string_view kCoinsIcon = "jinbi";

}  // namespace

void ItemSlotItemCont::SetItemSlot(const ItemSlot& itemSlot) { SetItem(*itemSlot.Item(), itemSlot.Num()); }

void ItemSlotItemCont::SetItem(const InventoryItem& item, int num) {
  SetLabel("Name", TextId(item.Name));
  ShowAmount(item.Icon(), num);
  // The weapon's changes must follow ShowAmount, which hides the level and shows the count and
  // would undo them.
  if (item.Type != ItemType::Weapon) return;
  SetShown("NumBg", false);
  SetShown("LevelBg", true);
  SetLabel("LevelBg/Num", fmt::format("Lv.{}", item.Level));
}

void ItemSlotItemCont::SetItem(const RewardItem& rewardItem, bool showNum, int num) {
  // A cell can be filled again, so the earlier reward's handler goes first; otherwise a tap would
  // still open the old reward. Experience and coins add no new one.
  if (_rewardTap) _rewardTap->RemoveHandlers(this);
  switch (rewardItem.rewardType) {
    case RewardType::Inventory:
      if (!_rewardTap) _rewardTap = AddEventListener(Self());
      // The lambda holds copies, since rewardItem is only a reference and the tap comes later. The
      // num passed on here is for the sheet: a reward of 3 with num 10 shows 3 on the cell and
      // hands 10 to ShowDetModal.
      _rewardTap->OnClick(
          this, [item = rewardItem.inventoryItem, showNum, num] { ShowDetModal(item, showNum, num); });
      return SetItem(*rewardItem.inventoryItem, rewardItem.num);
    case RewardType::Survivor:
      if (!_rewardTap) _rewardTap = AddEventListener(Self());
      _rewardTap->OnClick(this,
                          [survivor = rewardItem.survivor] { SurvivorDetModal::Show(survivor, false); });
      return ShowSurvivor(*rewardItem.survivor);
    case RewardType::Exp: return SetExp(rewardItem.num);
    case RewardType::JinBi: return SetJinBi(rewardItem.num);
  }
}

void ItemSlotItemCont::SetExp(int exp) {
  // There is no inventory item behind experience, so there is no name to show.
  SetShown("Name", false);
  ShowAmount(kExperienceIcon, exp);
  Get<Image>("NumBg").SetEnabled(true);
}

void ItemSlotItemCont::SetJinBi(int num) {
  SetShown("Name", false);
  ShowAmount(kCoinsIcon, num);
}

void ItemSlotItemCont::SetItemInWarehouse(ItemType itemType, std::string_view dataId) {
  const ItemPtr item = InventoryItem::GenItem(itemType, dataId);
  // Stops here with the id and the kind in the message, because the next line dereferences the
  // item.
  if (!item) throw Error("There is no table for the item {} of kind {}", dataId, EnumName(itemType));
  SetItem(*item, Camp().Warehouse().Num(itemType, dataId));
}

void ItemSlotItemCont::ShowAmount(std::string_view icon, int num) const {
  SetImage("Icon", TableHelper::InventoryIcon(icon));
  SetShown("LevelBg", false);
  SetShown("NumBg", true);
  SetLabel("NumBg/Num", num);
}

void ItemSlotItemCont::ShowSurvivor(const SurvivorInst& survivor) const {
  SetShown("Mask", true);
  SetSkin(Get<Skeleton>("Mask/Skin"), survivor);
  for (const char* part : {"Name", "Icon", "NumBg", "LevelBg"}) SetShown(part, false);
}

}  // namespace velkaro
