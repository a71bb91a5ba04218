// The mutation lab and the weapon workshop, with their cards and pickers.
#include "playtest/gallery.h"
#include "ui/buildings/remake/build_sheng_hua_remake_modal.h"
#include "ui/buildings/remake/build_weapon_remake_modal.h"
#include "ui/buildings/remake/remake_catalogues.h"
#include "ui/buildings/remake/remake_pickers.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

// Both prefixes end in a slash, so a path below the modal's content can be appended as it is.
const std::string kLab = "BuildShengHuaRemakeModal/Content/";
const std::string kWorkshop = "BuildWeaponRemakeModal/Content/";

// Both buildings idle, with their subjects at home.
void EnterIdleCamp(Tour& tour) {
  tour.BootToTitle(tour.Options());
  StartLateRun();
  // Only survivors who are being mutated are sent home; other work is left alone. Without this
  // they would be missing from the lists of survivors in the house.
  for (const SurvivorPtr& survivor : Camp().Survivors()) {
    if (survivor->WorkState == SurvivorWorkStateEnum::SHENGHUA)
      survivor->WorkState = SurvivorWorkStateEnum::IN_HOUSE;
  }
  // Empties the job data of both buildings, so that their modals open on the first choice and not
  // on a job under way.
  Camp().ShengHuaBuild()->extFunData = {};
  Camp().WuQiBuild()->extFunData = {};
  tour.ContinueToDay();
}

// The panel of choices lies over the list and blocks it, so then only its own controls are checked.
void Shot(Tour& tour, const std::string& name) {
  // The shot is always of the topmost modal, and one must be open, since the result is
  // dereferenced unchecked.
  Object& modal = *Canvas().ActiveModal();
  // Some modals shown through here have no such panel, so the result is tested before IsActive is
  // called. A missing or hidden panel means the whole modal is checked.
  const Ref<Object> choose = modal.Find("Content/Choose");
  tour.Show(name, choose && choose->IsActive() ? &*choose : &modal);
}

// Closes only the top modal. One lying beneath becomes active again, which is why a tour can go on
// tapping the lab after a detail has been shown.
void ShowAndClose(Tour& tour, const std::string& name) {
  Shot(tour, name);
  Canvas().CloseModal();
}

// Returns the first match in the default order, so the choice is stable for a given run. Without
// one it throws, which stops the tour before it can open a modal with no subject.
SurvivorPtr SurvivorWhere(bool withMutation) {
  for (const SurvivorPtr& survivor : Camp().InHouseSurvivorsDefSort()) {
    if (survivor->HasShengHua() == withMutation) return survivor;
  }
  throw Error("No survivor at home {} a mutation", withMutation ? "with" : "without");
}

const GalleryTour kLabTour("remake-lab", [](Tour& tour) {
  EnterIdleCamp(tour);
  BuildShengHuaRemakeModal::Show();
  Shot(tour, "remake-lab-survivors");
  tour.Tap(kLab + "SurvivorList/Viewport/Content/#0/ChooseBtn");
  Shot(tour, "remake-lab-mutations");
  // Tapping the row itself opens the detail; the ChooseBtn inside the same row, tapped below,
  // makes the choice.
  tour.Tap(kLab + "Choose/ChooseShengHua/List/Viewport/Content/#1");
  ShowAndClose(tour, "remake-lab-mutation-detail");
  tour.Tap(kLab + "Choose/ChooseShengHua/List/Viewport/Content/#1/ChooseBtn");
  Shot(tour, "remake-lab-picked");
  tour.Tap(kLab + "Choose/ChooseShengHua/Det/CaiLiao");
  // The picker is now the active modal, so this shot shows the picker and not the lab beneath it.
  Shot(tour, "remake-lab-materials");
  tour.Tap("DuanZaoChooseCaiLiaoModal/Content/List/Viewport/Content/#0");
  Shot(tour, "remake-lab-ready");
  Canvas().CloseModal();

  // Naming the survivor skips the list. One who already has a mutation is needed, because the jobs
  // shown next are raising and erasing it.
  BuildShengHuaRemakeModal::Show().Set(SurvivorWhere(true));
  Shot(tour, "remake-lab-jobs");
  tour.Tap(kLab + "Choose/ChooseType/LevelUpBtn");
  Shot(tour, "remake-lab-level-up");
  // Goes back to the choice of jobs, where the next button lies.
  tour.Tap(kLab + "Choose/LevelUp/Back");
  tour.Tap(kLab + "Choose/ChooseType/CancelRemakeBtn");
  ShowAndClose(tour, "remake-lab-erase");

  BuildShengHuaListModal::Show();
  ShowAndClose(tour, "remake-lab-catalogue");
  // The result is given by hand, so no job has to be finished for this shot.
  BuildShengHuaDetModal::Show().Set({.id = 6, .level = 4});
  ShowAndClose(tour, "remake-lab-job-result");
});

const GalleryTour kWorkshopTour("remake-workshop", [](Tour& tour) {
  EnterIdleCamp(tour);
  BuildWeaponRemakeModal::Show();
  Shot(tour, "remake-workshop-weapons");
  // As in the lab, the row opens a look at the weapon and its ChooseBtn selects it.
  tour.Tap(kWorkshop + "WeaponList/Viewport/Content/#0");
  ShowAndClose(tour, "remake-workshop-look");
  tour.Tap(kWorkshop + "WeaponList/Viewport/Content/#0/ChooseBtn");
  Shot(tour, "remake-workshop-jobs");
  tour.Tap(kWorkshop + "Choose/ChooseType/Help");
  ShowAndClose(tour, "remake-workshop-help");
  tour.Tap(kWorkshop + "Choose/ChooseType/RemakeOtherBtn");
  Shot(tour, "remake-workshop-features");
  tour.Tap(kWorkshop + "Choose/ChooseFeature/List/Viewport/Content/#0");
  ShowAndClose(tour, "remake-workshop-feature-detail");
  tour.Tap(kWorkshop + "Choose/ChooseFeature/List/Viewport/Content/#0/ChooseBtn");
  tour.Tap(kWorkshop + "Choose/ChooseFeature/Det/CaiLiao");
  tour.Tap("DuanZaoChooseCaiLiaoModal/Content/List/Viewport/Content/#0");
  Shot(tour, "remake-workshop-ready");
  // Two steps back are needed: the first leaves the chosen feature for the list, the second leaves
  // the list for the choice of jobs.
  tour.Tap(kWorkshop + "Choose/ChooseFeature/Back");
  tour.Tap(kWorkshop + "Choose/ChooseFeature/Back");
  tour.Tap(kWorkshop + "Choose/ChooseType/LevelUpBtn");
  Shot(tour, "remake-workshop-level-up");
  tour.Tap(kWorkshop + "Choose/LevelUp/Back");
  tour.Tap(kWorkshop + "Choose/ChooseType/DuanZaoBtn");
  Shot(tour, "remake-workshop-second-weapon");
  Canvas().CloseModal();

  // This weapon and the next share the key "1" and differ in their second argument, 6 against 4.
  // They give the forge a known pair, whatever weapons the late run holds.
  const ItemPtr machete = InventoryItem::GetNewWeaponItem("1", 6);
  // Only the machete gets a feature; the other weapon is left as created.
  machete->FeatureInst = {.id = 4, .level = 3};
  Camp().Warehouse().AddItem(machete, 1);
  const ItemPtr other = InventoryItem::GetNewWeaponItem("1", 4);
  Camp().Warehouse().AddItem(other, 1);
  // Opens on the machete directly, so the forging does not depend on its place in the weapon list.
  BuildWeaponRemakeModal::Show().Set(machete);
  tour.Tap(kWorkshop + "Choose/ChooseType/DuanZaoBtn");
  tour.Tap(kWorkshop + "Choose/DuanZao/List/Viewport/Content/#0");
  Shot(tour, "remake-workshop-forge");
  tour.Tap(kWorkshop + "Choose/DuanZaoPreview/CaiLiao");
  tour.Tap("DuanZaoChooseCaiLiaoModal/Content/List/Viewport/Content/#0");
  ShowAndClose(tour, "remake-workshop-forge-ready");

  // This weapon is given no feature and is not put in the warehouse; the modal takes it straight
  // from the call.
  BuildWeaponRemakeModal::Show().Set(InventoryItem::GetNewWeaponItem("3", 2));
  ShowAndClose(tour, "remake-workshop-no-feature");
  BuildWeaponListModal::Show();
  ShowAndClose(tour, "remake-workshop-catalogue");
  // As the workshop's sheet shows a forging under way: what the two weapons above come out as.
  BuildWeaponLookModal::Show().Set(machete->DuanZaoItem(*other), {}).SetTitle(TextId("2586")).HideChooseBtn();
  ShowAndClose(tour, "remake-workshop-forge-result");
  // The tip for an empty list is set before Set hands over the materials, which are empty here, so
  // the tip is what the picker has to show.
  BuildWeaponDuanZaoChooseCaiLiaoModal::Show().SetEmptyTipId(TextId("2581")).Set(2, TextId("2579"), {});
  ShowAndClose(tour, "remake-workshop-no-materials");
  BuildWeaponDetModal::Show().Set({.id = 9, .level = 4});
  ShowAndClose(tour, "remake-workshop-feature");
});

}  // namespace
}  // namespace velkaro
