/*
 * Plays nights through the tour driver and takes named shots of them: a first night with its
 * guide, a late battle, a night under the no-orders rule, the summary, and a night skipped by day.
 * A tour boots to the title, prepares the run and continues to a day before it enters the night,
 * so rules, globals and flags are in place by then. Controls are found by path, so a tap depends
 * on the screen that the step before it left open.
 */
#include "app/persistent_data.h"
#include "app/translation.h"
#include "buildings/build_controller.h"
#include "buildings/builds.h"
#include "camp/game_manager.h"
#include "camp/rewards/reward_manager.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/ui/label.h"
#include "night/chests/zhan_shu_manager.h"
#include "night/fight_manager.h"
#include "night/survivors/survivor_manager.h"
#include "playtest/gallery.h"
#include "rules/ids.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

// The status is filed under the source "tour", and the notice is sent by hand afterwards so that
// the interface hears of the change.
void AddStatus(Healther& unit, EffectFightStatusEnum status) {
  unit.AddFightStatus(status, "tour");
  Game().NotifySurvivorFightStatusChange(unit, true);
}

// The event type and the extra teacher belong to the run, so they are set before it is continued.
// The guide flag is set before the night begins; without it the guide's modals would stand in the
// way of the taps, as the first-night tour shows.
void BeginLateNight(Tour& tour) {
  tour.BootToTitle(tour.Options());
  StartLateRun().ZombieEvent().type = ZombieEventTypeEnum::TIDE;
  Recruit(kTeacherRole, 8);
  PersistentData::SetBool(kNightGuideDoneKey, true);
  tour.ContinueToDay(2);
  tour.GoIntoTheNight();
}

// Reads survivors 0 and 2 by plain index, so at least three must be at home. The troubles are
// spread over two survivors and a building to put several states into one shot.
void ShowTroubles() {
  const SurvivorList survivors = Camp().InHouseSurvivors();
  survivors[0]->AddZhanShu(kGroupMoveTactic, true);
  AddStatus(*survivors[0], EffectFightStatusEnum::LiuXue);
  AddStatus(*survivors[2], EffectFightStatusEnum::JianSu);
  // Health drops to a quarter of the final maximum, so 100 becomes 25. The notice follows the
  // write because its listeners should read the new value.
  survivors[2]->SetHealth(survivors[2]->FinalInitHealth() / 4);
  Game().NotifySurvivorHealthChange(*survivors[2]);
  AddStatus(*Builds::Instance().Controller(*Camp().YiLiaoShiBuild())->GetHealther(),
            EffectFightStatusEnum::DingShen);
  SurvivorManager::Instance().AddHelpSurvivor(*Camp().DiantaiBuild(), 0);
  // Only the notice is raised here; this function spawns no boss.
  Game().NotifyGenZombieBoss();
}

const GalleryTour kFirstNight("night-first", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  tour.ContinueToDay();
  // Both globals are given as text and must be changed before the night starts. The short night
  // brings the summary within the 120 allowed further down.
  SetGlobal(kTacticHintDelay, "1");
  SetGlobal(kNightLength, "8");
  tour.GoIntoTheNight();
  // The number of guide pages is not fixed here: the loop taps on until no modal is left,
  // numbering the shots from 1.
  for (int step = 1; velkaro::Canvas().HasModal(); ++step) {
    tour.Show("night-first-guide-" + std::to_string(step), nullptr, 4.5f);
    tour.Tap("GuidePanel/ShowPanel/NextButton");
  }
  tour.Show("night-first-countdown", nullptr, 1.6f);
  tour.WaitFor("NightPanel/EnterTip2");
  tour.Show("night-first-fight", nullptr, 0.2f);
  tour.Show("night-first-hints", nullptr, 4);
  tour.WaitFor("NightEndModal2", 120);
  tour.Show("night-first-summary", nullptr, 2);
});

const GalleryTour kConsole("night-screen", [](Tour& tour) {
  BeginLateNight(tour);
  tour.Wait(7);
  tour.Tap("NightPanel/BuildList/1");
  // The object passed as second argument narrows the check to the open panel, as other controls
  // may lie beneath it.
  tour.Show("night-screen-skill", &tour.At("NightPanel/BuildUse"));
  tour.Tap("NightPanel/BuildUse/Mask/Content/UseBtn");
  tour.Wait(3);
  // Added only after the skill has been used, so the earlier shots show the screen without these
  // troubles.
  ShowTroubles();
  tour.TapWorld({-4.5f, -1});
  tour.Show("night-screen-battle");
  tour.Tap("NightPanel/PropList/Viewport/Content/#1");
  tour.Show("night-screen-prop", &tour.At("NightPanel/PropUse"));
  tour.Key("escape");
  tour.Wait(2);
  tour.Tap("NightPanel/SurvivorList/Viewport/Content/Wrap/#0");
  tour.Wait(0.5f);
  tour.Hover("NightPanel/ZhanShu/Mask/Content/List/#0");
  tour.Show("night-screen-tactics", &tour.At("NightPanel/ZhanShu"));
  tour.TapWorld({0, 3});
  tour.Wait(0.5f);
  tour.Tap("NightPanel/BuildList/2");
  // The hint is switched on directly, since the guide that would bring it up is marked as done.
  tour.At("NightPanel/GuidePause").SetActive(true);
  tour.Show("night-screen-refusal");
  tour.Key("escape");
  tour.Show("night-screen-paused");
  tour.Tap("NightPanel/ExitBtn/Image");
  tour.Show("night-screen-leave");
});

const GalleryTour kNoOrders("night-no-orders", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  // The rule is added to the run before the night is passed, so it is already in force when day 3
  // is continued.
  StartNewRun().OpenFaZheIds.push_back(static_cast<int>(RuleId::kNoOrders));
  PassNight();
  PersistentData::SetBool(kNightGuideDoneKey, true);
  tour.ContinueToDay(3);
  tour.GoIntoTheNight();
  tour.Wait(6);
  tour.Tap("NightPanel/SurvivorList/Viewport/Content/Wrap/#0");
  tour.Show("night-no-orders", &tour.At("NightPanel/ZhanShu"));
});

const GalleryTour kSummary("night-summary", [](Tour& tour) {
  BeginLateNight(tour);
  const SurvivorList survivors = Camp().InHouseSurvivors();
  // The two are marked dead directly, without a fight, and given infection values 0 and 1 so that
  // the summary meets both cases. Indexes 1 and 2 need at least three survivors at home.
  for (const int fallen : {1, 2}) survivors[fallen]->SetIsDead(true);
  survivors[1]->ganRanDu = 0;
  survivors[2]->ganRanDu = 1;
  for (int chest = 0; chest < 5; ++chest) Game().Rewards().GenerateRewardItem();
  // Comes last, since the deaths and the five rewards must be in place before the night runs to
  // its end.
  Fight().SetGenZombieFinish();
  tour.Show("night-summary", nullptr, 6);
  tour.Tap("NightEndModal2/Content/Bottom/AdBtn");
  tour.Show("night-summary-offer");
});

// As a player comes to it: the camouflage net spread by day.
const GalleryTour kSkipped("night-skipped", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  tour.ContinueToDay();
  // The net must be in the warehouse before the bag is opened, because the cells are searched for
  // it below.
  Camp().Warehouse().AddItem(InventoryItem::GetNewPropItem(kCamouflageNet.Key()), 1);
  tour.Tap("DayPanel/Right/PropBtn");
  tour.Frames();
  // Cells are matched by their visible name, so the net's name goes through the same translation
  // as the label and the search holds in any language.
  const std::string net = Translate(TextId{Tables().TbProp[kCamouflageNet.Key()].Name});
  for (const Ref<Object>& cell : tour.At("PropModal/Content/DayList/Viewport/Content").Children()) {
    // Cells awaiting removal can still be among the children. They are passed over first, so their
    // Name child is never read.
    if (cell->IsDoomed() || cell->Child("Name").Get<Label>().Text() != net) continue;
    tour.Tap(*cell);
    // Stops at the first match, before the list is read again after the tap. Without a match
    // nothing is tapped, and the modal expected next does not open.
    break;
  }
  tour.Tap("InventoryUseAskModal/Content/OkBtn");
  tour.Tap("Dialog/Content/OkBtn");
  tour.WaitFor("FinishDayModal");
  tour.Show("night-skipped", nullptr, 3.5f);
});

}  // namespace
}  // namespace velkaro
