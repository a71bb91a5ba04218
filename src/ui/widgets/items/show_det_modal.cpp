/*
 * Picks the sheet by item type: weapons get their own, without a count, coins open nothing, and
 * the rest share the inventory sheet.
 */
#include "ui/widgets/items/show_det_modal.h"

#include "camp/camp_manager.h"
#include "ui/framework/canvas_ui.h"
#include "ui/widgets/items/inventory_det_modal.h"
#include "ui/widgets/items/weapon_det_modal.h"

namespace velkaro {
namespace {

int ShownCount(const InventoryItem& item, bool showNum, int num) {
  // `num` is ignored here, and a real count of 0 can't be passed, since 0 asks for the stock.
  if (!showNum) return InventoryDetModal::kNoCount;
  return num != 0 ? num : Camp().Warehouse().Num(item.Type, item.ID);
}

}  // namespace

void ShowDetModal(const ItemPtr& item, bool showNum, int num) {
  if (item->Type == ItemType::Weapon) {
    WeaponDetModal::Show(item);
  } else if (item->Type != ItemType::JinBi) {
    Canvas().ShowModal<InventoryDetModal>().Set(item->Type, item->ID, ShownCount(*item, showNum, num));
  }
}

}  // namespace velkaro
