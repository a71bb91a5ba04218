/*
 * Defines gallery tours of the detail sheets for items and weapons, opened over a late day. Each
 * sheet is a modal filled by hand with a chosen item, shown, and closed before the next, so that
 * no sheet lies under another by accident.
 */
#include "playtest/gallery.h"
#include "rules/ids.h"
#include "ui/framework/canvas_ui.h"
#include "ui/widgets/items/inventory_det_modal.h"
#include "ui/widgets/items/weapon_det_modal.h"
#include "ui/widgets/survivor_det.h"

namespace velkaro {
namespace {

void EnterLateDay(Tour& tour) {
  tour.BootToTitle(tour.Options());
  StartLateRun();
  tour.ContinueToDay();
}

// Closes just the top modal; whatever was open beneath it stays.
void ShowAndClose(Tour& tour, const std::string& name) {
  tour.Show(name, &*Canvas().ActiveModal());
  Canvas().CloseModal();
}

const GalleryTour kItems("sheets-items", [](Tour& tour) {
  EnterLateDay(tour);
  Canvas().ShowModal<InventoryDetModal>().Set(ItemType::Supplies, "3", 12);
  ShowAndClose(tour, "sheets-supply");
  // The three sheets cover the cases of the count: 12 of the supply, none given for the prop, and
  // 0 of the material.
  Canvas().ShowModal<InventoryDetModal>().Set(ItemType::Prop, kCropDuster.Key(), InventoryDetModal::kNoCount);
  ShowAndClose(tour, "sheets-prop");
  Canvas().ShowModal<InventoryDetModal>().Set(ItemType::CaiLiao, "2", 0);
  ShowAndClose(tour, "sheets-material");
});

const GalleryTour kWeapons("sheets-weapons", [](Tour& tour) {
  EnterLateDay(tour);
  const ItemPtr bat = InventoryItem::GetNewWeaponItem("2", 12);
  bat->FeatureInst = {.id = 9, .level = 3};
  Canvas().ShowModal<WeaponDetModal>().SetData(bat, /*canEquip=*/true);
  tour.Show("sheets-weapon", &tour.At("WeaponDetModal"));
  tour.Tap("WeaponDetModal/Content/Head/JinZhanTip");
  ShowAndClose(tour, "sheets-melee");
  // ShowAndClose took away the melee tip; this closes the weapon sheet that it was opened from.
  Canvas().CloseModal();

  Canvas().ShowModal<SurvivorDet>("Prefabs/Game/UIView/SurvivorDet").SetSurvivor(Recruit(kFarmerRole));
  tour.Tap("SurvivorDet/Weapon");
  ShowAndClose(tour, "sheets-weapon-carried");
});

}  // namespace
}  // namespace velkaro
