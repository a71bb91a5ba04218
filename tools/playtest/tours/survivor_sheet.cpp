// The sheet of one survivor, with and without its actions, and the dialogs that start from it.
#include "camp/camp_manager.h"
#include "driver/prepared_runs.h"
#include "playtest/gallery.h"
#include "ui/framework/canvas_ui.h"
#include "ui/widgets/survivors/survivor_det_modal.h"
#include "ui/widgets/talnet_trigger_modal.h"

namespace velkaro {
namespace {

// The late run is started after the title is up and before the day opens, so the day that
// ContinueToDay shows is the one StartLateRun prepared.
void EnterLateDay(Tour& tour) {
  tour.BootToTitle(tour.Options());
  StartLateRun();
  tour.ContinueToDay();
}

// The busiest of the late run's survivors: a mutation, a weapon with a feature, supplies at work.
SurvivorPtr Busiest() {
  // The search begins with the first survivor, so the list must not be empty: front() has no
  // result to give on an empty one.
  SurvivorPtr busiest = Camp().Survivors().front();
  // A mutation counts 2, a weapon with a feature 2, each supply effect 1 and being at home 1. With
  // a mutation, a featured weapon and three effects, a survivor at home scores 2 + 2 + 3 + 1 = 8.
  // The weapon is tested before its feature, because a survivor may carry none.
  const auto score = [](const SurvivorInst& survivor) {
    return (survivor.HasShengHua() ? 2 : 0) + (survivor.Weapon() && survivor.Weapon()->HasFeature() ? 2 : 0) +
           static_cast<int>(survivor.SupplierEffects().size()) + (survivor.IsInHouse() ? 1 : 0);
  };
  for (const SurvivorPtr& survivor : Camp().Survivors()) {
    // The comparison is strict, so on equal scores the survivor who comes first in the list is
    // kept.
    if (!survivor->IsDead() && score(*survivor) > score(*busiest)) busiest = survivor;
  }
  return busiest;
}

const GalleryTour kSheet("survivor-sheet", [](Tour& tour) {
  EnterLateDay(tour);
  SurvivorDetModal::Show(Busiest(), true);
  tour.Show("survivor-sheet", &tour.At("SurvivorDetModal"));
  // Both taps act on the sheet that is still open, so the next picture shows the same survivor
  // after the two changes.
  tour.Tap("SurvivorDetModal/Content/AttrInfo/NengLi/SwitchToBasic");
  tour.Tap("SurvivorDetModal/Content/Head/Energy");
  tour.Show("survivor-sheet-basic", &tour.At("SurvivorDetModal"));
  Canvas().CloseModal();

  for (const SurvivorPtr& survivor : Camp().Survivors()) {
    // The first survivor with a mutation is enough. If nobody has one, the loop runs out and this
    // picture is left out without an error.
    if (!survivor->HasShengHua()) continue;
    SurvivorDetModal::Show(survivor, true);
    tour.Show("survivor-sheet-mutated", &tour.At("SurvivorDetModal"));
    Canvas().CloseModal();
    break;
  }

  for (const SurvivorPtr& survivor : Camp().Survivors()) {
    if (survivor->IsInHouse()) continue;
    SurvivorDetModal::Show(survivor, false);
    tour.Show("survivor-sheet-away", &tour.At("SurvivorDetModal"));
    Canvas().CloseModal();
    break;
  }
  // The late run must hold at least one dead survivor, since front() is taken without a check.
  SurvivorDetModal::Show(Camp().DeadSurvivors().front(), false);
  tour.Show("survivor-sheet-dead", &tour.At("SurvivorDetModal"));
  Canvas().CloseModal();

  for (const SurvivorPtr& survivor : Camp().Survivors()) {
    if (!survivor->IsGly()) continue;
    // The fields are written before the sheet opens, so that it is built from the new state. They
    // are not put back, and the survivor keeps them for the rest of the tour.
    survivor->ganRanDu = 1;
    survivor->WorkState = SurvivorWorkStateEnum::ZhiLiao;
    SurvivorDetModal::Show(survivor, true);
    tour.Tap("SurvivorDetModal/Content/Gly");
    tour.Show("survivor-sheet-administrator", &tour.At("SurvivorDetModal"));
    Canvas().CloseModal();
    break;
  }
  // The farmer's talent has the longest description, and a high level makes it longer.
  const SurvivorPtr farmer = Recruit(kFarmerRole);
  farmer->OccupationLevel = 10;
  SurvivorDetModal::Show(farmer, true);
  tour.Show("survivor-sheet-new", &tour.At("SurvivorDetModal"));
  // This opens the confirmation and the tour ends on it, so nobody is actually expelled.
  tour.Tap("SurvivorDetModal/Content/quZhu");
  tour.Show("survivor-expel", &tour.At("QuzhuConfirmModal"));
});

const GalleryTour kTalents("survivor-talents", [](Tour& tour) {
  EnterLateDay(tour);
  tour.Tap("DayPanel/TalentBtn");
  tour.Show("survivor-talents", &tour.At("TalentModal"));
  tour.Tap("TalentModal/Content/List/Viewport/Content/" + Camp().Survivors().front()->RoleId().String());
  tour.Show("survivor-talent", &tour.At("TalentDetModal"));
  // The detail has to go before the next tap, which is aimed at the list beneath it.
  tour.Tap("TalentDetModal/Content/Close");
  tour.Tap("TalentModal/Content/List/Viewport/Content/" + kAuctioneerRole.String());
  tour.Show("survivor-talent-unused", &tour.At("TalentDetModal"));
});

// The day with the founder alone, and with a crowd of twenty who mostly share one occupation.
const GalleryTour kCounts("survivor-counts", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  StartNewRun();
  tour.ContinueToDay();
  tour.Show("survivor-counts-one");
  tour.Tap("DayPanel/Bottom/SurvivorPanel/SurvivorList/Viewport/Content/#0");
  tour.Show("survivor-counts-one-sheet", &tour.At("SurvivorDetModal"));
  Canvas().CloseModal();

  // The list's size before each recruit picks the role. From one survivor up to twenty, the sizes
  // 4, 8, 12 and 16 give four doctors and the other fifteen recruits are soldiers. The loop ends
  // only because each recruit joins the list.
  while (Camp().Survivors().size() < 20)
    Recruit(Camp().Survivors().size() % 4 == 0 ? kDoctorRole : kSoldierRole, 6);
  tour.Frames(2);
  tour.Show("survivor-counts-twenty");
  tour.Tap("DayPanel/TalentBtn");
  tour.Tap("TalentModal/Content/List/Viewport/Content/" + kSoldierRole.String());
  tour.Show("survivor-counts-twenty-talent", &tour.At("TalentDetModal"));
  // Rows count from #0, so this is the fifteenth, and the fifteen recruited soldiers are enough to
  // fill it.
  tour.Tap("TalentDetModal/Content/SurvivorList/Viewport/Content/#14");
  tour.Show("survivor-counts-twenty-sheet", &tour.At("SurvivorDetModal"));
});

const GalleryTour kTalentBonus("survivor-talent-bonus", [](Tour& tour) {
  EnterLateDay(tour);
  TalnetTriggerModal::Show(
      kSoldierRole, [] { return std::string("41"); }, [] { return std::string("47"); });
  tour.Show("survivor-talent-bonus", &tour.At("TalnetTriggerModal"));
});

}  // namespace
}  // namespace velkaro
