/*
 * Registers the item, weapon and survivor widgets that camp screens are put together from, and the
 * guide's views.
 */
#include "engine/scene/template.h"
#include "game/behaviours.h"
#include "ui/day/guide/auto_guide_views.h"
#include "ui/day/guide/guide_panel.h"
#include "ui/widgets/items/add_reduce_num_view.h"
#include "ui/widgets/items/inventory_det_modal.h"
#include "ui/widgets/items/item_slot_item_cont.h"
#include "ui/widgets/items/item_slot_list_cont.h"
#include "ui/widgets/items/sheng_hua_cont.h"
#include "ui/widgets/items/weapon_det_cont.h"
#include "ui/widgets/items/weapon_det_modal.h"
#include "ui/widgets/items/weapon_list_cont.h"
#include "ui/widgets/survivors/energy_conts.h"
#include "ui/widgets/survivors/simple_survivor_list_cont.h"
#include "ui/widgets/survivors/survivor_equip_choose_item.h"
#include "ui/widgets/survivors/survivor_live_dead_cont.h"
#include "ui/widgets/survivors/survivor_middle_cont.h"

namespace velkaro {

// The small parts and the modals they lead to are registered side by side, since a template may
// name either kind.
void RegisterCampWidgetBehaviours() {
  RegisterBehaviours<AddReduceNumView, ItemSlotItemCont, ItemSlotListCont>();
  RegisterBehaviours<ShengHuaCont, WeaponDetCont, WeaponListCont>();
  // InventoryDetModal also serves the handbook, which opens it when an unlocked supply or prop is
  // tapped, so it is needed even with no run going on.
  RegisterBehaviours<InventoryDetModal, WeaponDetModal, WeaponJinZhanTipModal>();
  RegisterBehaviours<EnergyCont, SurvivorEnergyStatusCont, SimpleSurvivorListCont>();
  RegisterBehaviours<SurvivorEquipChooseItem, SurvivorLiveDeadCont, SurvivorMiddleCont>();
  RegisterBehaviours<AutoFinishGuideView, AutoShowGuideView, GuidePanel>();
}

}  // namespace velkaro
