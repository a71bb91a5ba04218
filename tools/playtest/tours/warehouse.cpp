/*
 * Photographs the warehouse lists, the giving of supplies and the equipping of weapons. Each tour
 * begins with EnterDay, which fixes the number of survivors and the stock before the day opens.
 * GiveSupplies and EquipWeapons run once with one survivor and once with twenty, and put that
 * number in the picture names to keep the two sets apart. Modals pile up on the canvas, so every
 * flow has to close as many as it opened before the next one starts.
 */
#include "camp/supplies/supplier_effect.h"
#include "camp/survivors/survivor_inst.h"
#include "playtest/gallery.h"
#include "rules/ids.h"
#include "ui/framework/canvas_ui.h"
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
namespace {

// EnterDay goes round this list when it recruits, so its order decides who has which role.
constexpr RoleId kRoles[] = {kFarmerRole, kTeacherRole, kBuilderRole, kThiefRole, kSoldierRole, kDoctorRole};

// A first day with `survivors` at home, and supplies and weapons in store.
void EnterDay(Tour& tour, int survivors) {
  tour.BootToTitle(tour.Options());
  CampManager& camp = StartNewRun();
  while (std::ssize(camp.Survivors()) > survivors) camp.QuZhuSurvivor(camp.Survivors().back());
  // Counting starts at the present size, so only the missing survivors are recruited. The role
  // repeats every six and the second argument runs from 1 to 9: i = 8 gives the builder with 9,
  // and i = 9 gives the thief with 1.
  for (int i = std::ssize(camp.Survivors()); i < survivors; ++i)
    Recruit(kRoles[i % std::size(kRoles)], 1 + i % 9);
  for (const char* supply : {"3", "4", "9", "14"})
    camp.Warehouse().AddItem(InventoryItem::GetNewSuppliesItem(supply), 3);
  for (const char* kind : {"1", "3", "4", "6"})
    camp.Warehouse().AddItem(InventoryItem::GetNewWeaponItem(kind, 4), 1);
  tour.ContinueToDay();
}

// Returns the first slot with an item of the type, or null if there is none. The callers pass the
// result straight to a modal and ask for supplies, which EnterDay has put in store.
SlotPtr FirstSlot(ItemType type) {
  for (const SlotPtr& slot : Camp().Warehouse().ItemSlots()) {
    if (slot->Item()->Type == type) return slot;
  }
  return nullptr;
}

// There must be an active modal, as it is dereferenced for the picture. Only the top one is
// closed, and those beneath stay open.
void ShowAndClose(Tour& tour, const std::string& name) {
  tour.Show(name, &*Canvas().ActiveModal());
  Canvas().CloseModal();
}

const GalleryTour kLists("warehouse-lists", [](Tour& tour) {
  EnterDay(tour, 1);
  tour.Tap("DayPanel/Right/CangkuBtn");
  ShowAndClose(tour, "warehouse-supplies");
  tour.Tap("DayPanel/Right/CaiLiaoBtn");
  ShowAndClose(tour, "warehouse-materials-none");
  // The materials are added only after the picture of the list without them, and the list is then
  // opened anew to show them.
  for (const char* material : {"1", "2", "3", "4", "5"}) {
    Camp().Warehouse().AddItem(InventoryItem::GetNewCaiLiaoItem(material), 2);
  }
  tour.Tap("DayPanel/Right/CaiLiaoBtn");
  ShowAndClose(tour, "warehouse-materials");
  Canvas().ShowModal<InventoryUseAskModal>().SetOkTextId(TextId("690")).Set(FirstSlot(ItemType::Supplies));
  ShowAndClose(tour, "warehouse-use-ask");
  for (const PropId prop : {kSignalFlare, kFlashFreezer}) {
    Camp().Warehouse().AddItem(InventoryItem::GetNewPropItem(prop.Key()), 1);
    for (const SlotPtr& slot : Camp().Warehouse().ItemSlots()) {
      // The slot is searched for after the prop is added. A match is needed, because ShowAndClose
      // below expects the modal that is opened here.
      if (slot->Item()->Is(ItemType::Prop, prop.Key())) Canvas().ShowModal<InventoryUseAskModal>().Set(slot);
    }
    ShowAndClose(tour, fmt::format("warehouse-use-ask-prop-{}", prop.Key()));
  }
});

void GiveSupplies(Tour& tour, int survivors) {
  EnterDay(tour, survivors);
  const std::string prefix = fmt::format("supplies-{}", survivors);
  Canvas().ShowModal<SupplierUseModal>().SetData(FirstSlot(ItemType::Supplies));
  tour.Show(prefix + "-give-empty", &*Canvas().ActiveModal());
  // One survivor gives a single tap and twenty give two, so the loop never asks for more uses than
  // there are survivors.
  for (int i = 0; i < std::min(survivors, 2); ++i) {
    tour.Tap("SupplierUseModal/Content/SurvivorList/Viewport/Content/#0/Use");
    tour.Frames(2);
  }
  ShowAndClose(tour, prefix + "-give");

  // The same task from the other side: here the survivor is fixed and the item is chosen.
  Canvas().ShowModal<InventoryItemSurUseModal>().SetData(Camp().Survivors().front());
  tour.Tap("InventoryItemSurUseModal/Content/ItemPanel/ScrollView/Viewport/Content/#0/Add");
  tour.Frames(2);
  ShowAndClose(tour, prefix + "-survivor");
}

const GalleryTour kSupplies1("supplies-1", [](Tour& tour) { GiveSupplies(tour, 1); });
const GalleryTour kSupplies20("supplies-20", [](Tour& tour) {
  GiveSupplies(tour, 20);
  SurvivorInst& survivor = *Camp().Survivors().front();
  // Two more effects are given directly, without using up stock, and the loop then takes a picture
  // for each effect the survivor has. The names differ by the supply's key.
  survivor.AddSupplierEffect(SupplierEffect::CreateEffect(kAdrenaline), 1);
  survivor.AddSupplierEffect(SupplierEffect::CreateEffect(kBlackCoffee), 1);
  for (const SupplierEffectPtr& effect : survivor.SupplierEffects()) {
    Canvas().ShowModal<StatusInfoModal>().SetStatus(*effect);
    ShowAndClose(tour, fmt::format("supplies-status-{}", effect->SupplierId().Key()));
  }
});

// The list, the weapon's details and the choice of survivor open one on top of another.
// ShowAndClose removes the last, and the two CloseModal calls after it remove the others, so that
// the survivor's own weapons open on a clear screen.
void EquipWeapons(Tour& tour, int survivors) {
  EnterDay(tour, survivors);
  const std::string prefix = fmt::format("equip-{}", survivors);
  tour.Tap("DayPanel/Right/WeaponBtn");
  tour.Show(prefix + "-list", &*Canvas().ActiveModal());
  tour.Tap("WeaponModal/Content/ScrollBox/Viewport/Content/#0");
  tour.Show(prefix + "-weapon", &*Canvas().ActiveModal());
  tour.Tap("WeaponDetModal/Content/EquipBtn");
  tour.Show(prefix + "-give-empty", &*Canvas().ActiveModal());
  tour.Tap("SurvivorEquipModal/Content/SurvivorList/Viewport/Content/#0/Toggle");
  ShowAndClose(tour, prefix + "-give");
  Canvas().CloseModal();
  Canvas().CloseModal();

  const SurvivorPtr survivor = Camp().Survivors().front();
  Canvas().ShowModal<SurvivorEquipsModal>().SetData(survivor);
  tour.Show(prefix + "-own", &*Canvas().ActiveModal());
  tour.Tap("SurvivorEquipsModal/Content/Right/WeaponListContent/ScrollBox/Viewport/Content/#0");
  ShowAndClose(tour, prefix + "-own-picked");
}

const GalleryTour kEquip1("equip-1", [](Tour& tour) { EquipWeapons(tour, 1); });
const GalleryTour kEquip20("equip-20", [](Tour& tour) {
  EquipWeapons(tour, 20);
  // This weapon never enters the warehouse. It is made only for the modal, and its feature is set
  // before the modal receives it.
  const ItemPtr rifle = InventoryItem::GetNewWeaponItem("4", 7);
  rifle->FeatureInst = {.id = 9, .level = 3};
  Canvas().ShowModal<WeaponFeatureModal>().Set(rifle);
  ShowAndClose(tour, "equip-feature");
});

}  // namespace
}  // namespace velkaro
