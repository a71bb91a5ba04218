/*
 * Pictures the dialogs about buildings in three tours: the detail sheets, the upgrade and
 * electricity dialogs, and the way from the list of buildings to a plot. The first two enter a
 * late run and write the wanted state straight into the camp before they open a dialog. The third
 * starts a new run and gets from dialog to dialog by taps, so it depends on the game's own
 * handlers.
 */
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "config/tables.h"
#include "playtest/gallery.h"
#include "rules/ids.h"
#include "ui/buildings/build_choose_modal.h"
#include "ui/buildings/build_det_modal.h"
#include "ui/buildings/build_electric_use_modal.h"
#include "ui/buildings/build_list_modal.h"
#include "ui/buildings/build_upgrade_modal.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

void EnterLateDay(Tour& tour) {
  tour.BootToTitle(tour.Options());
  StartLateRun();
  tour.ContinueToDay();
}

// Closes the sheet after the picture, so that the next call finds no earlier sheet still open.
void ShowSheet(Tour& tour, BuildId kind, const std::string& name) {
  BuildDetModal::Show(Camp().FindBuild(kind), false);
  tour.Show(name, &tour.At("BuildDetModal"));
  Canvas().CloseModal();
}

const GalleryTour kSheets("build-sheets", [](Tour& tour) {
  EnterLateDay(tour);
  Camp().SetElectric(3.5f);
  ShowSheet(tour, kMainHouse, "build-sheet-house");
  ShowSheet(tour, kTurret, "build-sheet-fallen");
  ShowSheet(tour, kInfirmary, "build-sheet-infirmary");
  ShowSheet(tour, kPowerRoom, "build-sheet-power");
  ShowSheet(tour, kFarm, "build-sheet-farm");
  ShowSheet(tour, kMutationLab, "build-sheet-lab");
  ShowSheet(tour, kWeaponWorkshop, "build-sheet-workshop");
  // The states below are written after the other sheets are done. The turret is pictured twice,
  // first as the late run left it, so setting its repair any earlier would spoil
  // "build-sheet-fallen".
  Camp().FindBuild(kDormitory)->levelUpRemainDay = 2;
  ShowSheet(tour, kDormitory, "build-sheet-upgrading");
  Camp().FindBuild(kTurret)->status = BuildStatus::Repairing;
  Camp().FindBuild(kTurret)->repairRemainDay = 3;
  ShowSheet(tour, kTurret, "build-sheet-repairing");
});

const GalleryTour kWork("build-work", [](Tour& tour) {
  EnterLateDay(tour);
  Camp().SetElectric(3.5f);
  const BuildPtr house = Camp().HouseBuild();
  Canvas().ShowModal<BuildUpgradeModal>().SetBuild(house);
  tour.Show("build-upgrade", &tour.At("BuildUpgradeModal"));
  Canvas().CloseModal();
  BuildElectricUseModal::Open(Camp().FindBuild(kMutationLab), ElectricUseType::ShengHua);
  tour.Show("build-electricity", &tour.At("BuildElectricUseModal"));
  Canvas().CloseModal();
});

const GalleryTour kPlacing("build-placing", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  StartNewRun();
  // Given before the day opens, so the list of buildings already finds the 500 coins there.
  Camp().Coins().ModifyCoins(500);
  tour.ContinueToDay();
  Canvas().ShowModal<BuildListModal>();
  tour.Show("build-list", &tour.At("BuildListModal"));
  // The tap on this row has to open BuildChooseModal, which the next line looks up. Neither dialog
  // is closed, as the tour ends on them.
  tour.Tap("BuildListModal/Content/List/Viewport/Content/2/BuildBtn");
  tour.Show("build-choose", &tour.At("BuildChooseModal"));
  tour.Tap("BuildChooseModal/List/3");
  tour.Show("build-choose-plot", &tour.At("BuildChooseModal"));
});

}  // namespace
}  // namespace velkaro
