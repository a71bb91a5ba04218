/*
 * Defines gallery tours that bring the day screen into chosen states and show it under fixed
 * names. Each tour boots to the title, then reaches the day either by tapping through a new game
 * or by ContinueToDay, so whatever the day must open with is written before that call. The late
 * day also changes some state afterwards and announces it by event.
 */
#include "app/event_center.h"
#include "app/persistent_data.h"
#include "camp/game_manager.h"
#include "config/global_keys.h"
#include "playtest/gallery.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

// Marks these guide hints as already seen, so that they do not come up in tours that call this
// before ContinueToDay. The hints tour marks SK_GuideBuild alone and leaves the others due.
void SkipHints() {
  for (const auto flag : {SK_GuideBuild, SK_GuideFight, SK_GuideZombie, SK_GuideNewSurvivor, SK_GuideTanSuo,
                          SK_GuideLaJi, SK_GuideGanRan})
    PersistentData::SetBool(flag, true);
}

// Every state that a building's row can be in.
void KeepBuildersBusy(CampManager& camp) {
  camp.HouseBuild()->isGlyTip = false;
  camp.YiLiaoShiBuild()->levelUpRemainDay = 2;
  camp.DiantaiBuild()->status = BuildStatus::Repairing;
  camp.DiantaiBuild()->repairRemainDay = 1;
  camp.FarmerBuild()->isBuildFinishTip = true;
  camp.WaterBuild()->isGlyTip = true;
  camp.SuSheBuild()->isRepairFinishTip = true;
  camp.WuQiBuild()->buildRemainDay = 3;
}

// By the one way a player comes to it: a first run, begun from the title.
const GalleryTour kArrival("day-arrival", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  tour.Tap("EnterPanel/Screen/NewGame");
  tour.Tap(tour.WaitFor("DifficultChooseModal/Content/OkBtn"));
  tour.Wait(2);
  tour.Tap("SelRoleTipPanel/OkBtn");
  tour.WaitFor("FaZheConfigModal/GuideStart");
  tour.Tap("FaZheConfigModal/OkBtn");
  tour.WaitForScene("Game");
  tour.Tap(tour.WaitFor("StartGamePanel/Start"));
  tour.Show("day-arrival");
});

// By the way a player comes back to a run: from the title, through the morning's card.
const GalleryTour kContinued("day-continued", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  SkipHints();
  StartLateRun();
  tour.ContinueToDay();
  tour.Show("day-continued");
});

const GalleryTour kFirstDays("day-first", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  tour.ContinueToDay();
  // Nine seconds beyond the configured delay, so that the end-of-day hint has had its time to come
  // up.
  tour.Show("day-first", nullptr, GlobalSeconds(kEndDayHintDelay) + 9);
  tour.Tap("DayPanel/Top/Info4");
  tour.Show("day-info-box");
  tour.Wait(2);
  tour.Tap("DayPanel/EndButton");
  tour.Show("day-end-alone");
});

const GalleryTour kHints("day-hints", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  PersistentData::SetBool(SK_GuideBuild, true);
  CampManager& camp = StartNewRun();
  for (int night = 0; night < 3; ++night) PassNight();
  // Set to the limit after three nights, so that the fourth is the one that works with this value.
  camp.newSurvivorP = Global(kVisitorDroughtLimit);
  PassNight();
  camp.AddNewZombieToStorage("3");
  const SurvivorPtr newcomer = Recruit(kDoctorRole);
  newcomer->ganRanDu = 0.6f;
  newcomer->isNew = true;
  tour.ContinueToDay(2);
  tour.Show("day-hints");
});

const GalleryTour kLateDay("day-late", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  SkipHints();
  CampManager& camp = StartLateRun();
  KeepBuildersBusy(camp);
  camp.ZombieEvent().type = ZombieEventTypeEnum::DOUBLE;
  camp.TradeEvent().hasTrader = true;
  camp.PropUseInsts().at(1)->RemainDay = 0;
  camp.Survivors().at(1)->ganRanDu = 1;
  tour.ContinueToDay();
  // The day is already open, so both amounts are written first and ReportClose is raised after
  // them. Camp() is asked again here instead of using the reference taken before ContinueToDay.
  Camp().farmerAddFood = 4;
  Camp().xiaoTouAddJinBi = 35;
  Events().ReportClose.Raise();
  Game().NotifyTanSuoStart(*Camp().TanSuo().Place(1));
  tour.Show("day-late");

  tour.Drag({160, 560}, {160, 960});
  tour.Drag(tour.At("DayPanel/Bottom/SurvivorPanel/SurvivorList/Viewport/Content/#5").Position(), {300, 100});
  tour.Show("day-late-scrolled", nullptr, 2);
  tour.Tap("DayPanel/ZombieDoubleBtn");
  tour.Show("day-special-night");
  tour.Key("escape");

  // The escape before this one leaves the special night's popup; this one reaches the day itself
  // and brings up the menu that holds ExitBtn.
  tour.Key("escape");
  tour.Show("day-menu");
  tour.Tap("ExitMobileModal/Content/ExitBtn");
  tour.Show("day-leave");
});

const GalleryTour kEndOfDay("day-end", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  SkipHints();
  const SurvivorList atHome = StartLateRun().InHouseSurvivors();
  int energy = SurvivorInst::kFullEnergy;
  // The exchange hands out the present value and lowers it for the next survivor: a full energy of
  // 100 would give 100, 84, 68 and so on, a different value for each.
  for (const SurvivorPtr& survivor : atHome) survivor->SetEnergy(std::exchange(energy, energy - 16));
  atHome.at(1)->SetWeapon(nullptr);
  atHome.at(2)->isLockRest = true;
  tour.ContinueToDay();
  tour.Tap("DayPanel/EndButton");
  tour.Show("day-end");
  tour.Tap("FightConfirmModal/Content/AutoRest");
  tour.Show("day-end-threshold");
  tour.Key("escape");
  tour.Tap("FightConfirmModal/Content/Help");
  tour.Show("day-end-help");
});

}  // namespace
}  // namespace velkaro
