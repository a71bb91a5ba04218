/*
 * Pictures the dialogs for a building's administrator, its projects and its yields, and the
 * infirmary at work during a night. Each tour boots afresh into a late run, then changes fields of
 * the camp's buildings to bring up one state after another. Dialogs open through ShowModal, a
 * building's handler or a tap, and are mostly pictured as the canvas's active modal. Steps within
 * a tour build on each other, so their order matters.
 */
#include "buildings/yi_liao_shi_fight_mono.h"
#include "camp/builds/build_handler_factory.h"
#include "config/global_keys.h"
#include "night/chests/zhan_shu_manager.h"
#include "playtest/gallery.h"
#include "rules/ids.h"
#include "ui/buildings/projects/build_ext_fun_dialogs.h"
#include "ui/buildings/staff/build_gly_modal.h"
#include "ui/buildings/yields/farm_dialogs.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

void EnterLateDay(Tour& tour) {
  tour.BootToTitle(tour.Options());
  StartLateRun();
  tour.ContinueToDay();
}

// Long enough for a blinking progress line to be back in full.
constexpr float kBlinkSettle = 1.45f;

// Takes whatever dialog is active, so the caller names no path. It closes one dialog only: where
// two are stacked, the lower one stays open for the next step.
void ShowAndClose(Tour& tour, const std::string& name, float settle = 0.6f) {
  tour.Show(name, &*Canvas().ActiveModal(), settle);
  Canvas().CloseModal();
}

// Takes the route of the building's own handler, so the project data held in the building at that
// moment settles which dialog appears. Callers set `extFunData` first.
void ClickProject(BuildId kind) {
  const BuildPtr build = Camp().FindBuild(kind);
  BuildHandlerFactory::CreateHandler(kind)->OnClickExtFunBtn(*build);
}

const GalleryTour kAdministrators("buildings-staff", [](Tour& tour) {
  EnterLateDay(tour);
  const BuildPtr dormitory = Camp().SuSheBuild();
  // Clears whoever the late run may have appointed, so that the first picture shows the post
  // vacant.
  dormitory->glyId.clear();
  Canvas().ShowModal<BuildGlyModal>().Set(dormitory);
  tour.Show("buildings-staff-empty", &*Canvas().ActiveModal());
  tour.Tap("BuildGlyModal/Content/SurvivorList/Viewport/Content/" + Camp().Survivors().front()->Id() +
           "/AddBtn");
  tour.Show("buildings-staff-chosen", &*Canvas().ActiveModal());
  // Entered before OkBtn is tapped, so the tap's handler already finds the dormitory in this list.
  Camp().AdLookedBuildGlyIds.push_back(dormitory->id);
  tour.Tap("BuildGlyModal/Content/Right/Now/OkBtn");
  tour.Show("buildings-staff-appointed", &*Canvas().ActiveModal());
  // Looked up anew after the appointment: the first row now need not be the survivor chosen above.
  const auto& rows = tour.At("BuildGlyModal/Content/SurvivorList/Viewport/Content").Children();
  tour.Tap(*rows.front()->Find("AddBtn"));
  tour.Show("buildings-staff-switch", &*Canvas().ActiveModal());
  tour.Tap("BuildGlyModal/Content/Help");
  ShowAndClose(tour, "buildings-staff-help");
});

const GalleryTour kProjects("buildings-projects", [](Tour& tour) {
  EnterLateDay(tour);
  const BuildPtr radio = Camp().FindBuild(kRadioStation);
  const BuildPtr infirmary = Camp().YiLiaoShiBuild();
  // Copies, not references, since both fields are emptied below and then filled again from these.
  // The progress pictures rely on the late run having both projects under way.
  const ExtFunData radioProject = radio->extFunData;
  const ExtFunData research = infirmary->extFunData;

  radio->extFunData = {};
  ClickProject(kRadioStation);
  ShowAndClose(tour, "buildings-transmitter-confirm");
  radio->extFunData = radioProject;
  ClickProject(kRadioStation);
  ShowAndClose(tour, "buildings-transmitter-progress", kBlinkSettle);

  infirmary->extFunData = {};
  ClickProject(kInfirmary);
  ShowAndClose(tour, "buildings-antibody-confirm");
  infirmary->extFunData = research;
  // Has to follow the assignment above, which would overwrite it with the saved value.
  infirmary->extFunData.isStartRemainDay = false;
  ClickProject(kInfirmary);
  tour.Show("buildings-antibody-progress", &*Canvas().ActiveModal(), kBlinkSettle);
  tour.Tap("BuildKangTiProcessModal/Content/ShiYanBtn");
  tour.Show("buildings-trial-choose", &*Canvas().ActiveModal());
  const auto& volunteers = tour.At("BuildRenTiShiYanModal/Content/SurvivorList/Viewport/Content").Children();
  tour.Tap(*volunteers.front()->Find("Toggle"));
  tour.Show("buildings-trial-chosen", &*Canvas().ActiveModal());
  tour.Tap("BuildRenTiShiYanModal/Content/StartBtn");
  // The trial's dialog is gone by now and the progress dialog beneath it is active again. This
  // button opens a further dialog on top, which ShowAndClose closes, and the last CloseModal then
  // closes the progress dialog.
  tour.Tap("BuildKangTiProcessModal/Content/ShiYaningBtn");
  ShowAndClose(tour, "buildings-trial-running");
  Canvas().CloseModal();
});

const GalleryTour kYields("buildings-yields", [](Tour& tour) {
  EnterLateDay(tour);
  Canvas().ShowModal<BuildFarmerConfirmModal>();
  ShowAndClose(tour, "buildings-farm-sow");
  Canvas().ShowModal<BuildFarmerFinishModal>();
  ShowAndClose(tour, "buildings-farm-harvest");
  Canvas().ShowModal<BuildSuSheTipModal>();
  ShowAndClose(tour, "buildings-dormitory");
});

const GalleryTour kHealingStation("buildings-station", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  StartLateRun();
  const SurvivorPtr administrator = Camp().InHouseSurvivors().front();
  // The first survivor in the house runs the infirmary and the last one becomes the patient
  // further down, so the house must hold at least two for them to be different people.
  Camp().YiLiaoShiBuild()->glyId = administrator->Id();
  tour.EnterCamp();
  // A night that nobody comes to.
  SetGlobal(kZombieBatchMin, "0");
  SetGlobal(kZombieBatchLimit, "0");
  tour.BeginNight();
  tour.StartFight();
  // The tactic is given only once the stroll into the fight is over, with 0.1 to spare.
  tour.Wait(GlobalSeconds(kStrollIntoFightTime) + 0.1f);
  Camp().InHouseSurvivors().back()->AddZhanShu(kInfirmaryTactic, true);
  tour.Wait(0.5f);
  tour.Show("buildings-station-moving");
  tour.WaitUntil(
      [] {
        // Instance() may be null, so it is tested before the status is read, and a missing station
        // just prolongs the wait.
        const YiLiaoShiFightMono* station = YiLiaoShiFightMono::Instance();
        return station && station->Status() == YiLiaoShiStatus::ZhiLiao;
      },
      30, "the patient to arrive");
  tour.Show("buildings-station-inside");
});

}  // namespace
}  // namespace velkaro
