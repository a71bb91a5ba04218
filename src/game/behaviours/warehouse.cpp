/*
 * Registers the stock list and the dialogs for using supplies, equipping survivors and looking at
 * weapons.
 */
#include "engine/scene/template.h"
#include "game/behaviours.h"
#include "ui/widgets/items/inventory_item_sur_use_modal.h"
#include "ui/widgets/items/inventory_list_modal.h"
#include "ui/widgets/items/inventory_use_ask_modal.h"
#include "ui/widgets/items/status_info_modal.h"
#include "ui/widgets/items/supplier_use_modal.h"
#include "ui/widgets/items/survivor_equip_modal.h"
#include "ui/widgets/items/survivor_equips_modal.h"
#include "ui/widgets/items/weapon_feature_modal.h"
#include "ui/widgets/items/weapon_modal.h"

namespace velkaro {

// The item and weapon detail modals, InventoryDetModal and WeaponDetModal, are registered with the
// camp widgets, so don't add them again here.
void RegisterWarehouseBehaviours() {
  RegisterBehaviours<InventoryListModal, InventoryUseAskModal, SupplierUseModal>();
  RegisterBehaviours<InventoryItemSurUseModal, StatusInfoModal>();
  RegisterBehaviours<SurvivorEquipModal, SurvivorEquipsModal>();
  RegisterBehaviours<WeaponModal, WeaponFeatureModal>();
}

}  // namespace velkaro
