/*
 * Takes shots of the screens that report results: the news, the rations, and the loss of a night
 * up to the final score. News and rations are reached by continuing a run from the title, so the
 * camp has to be prepared beforehand. The loss tour forces two defeats in a row: the first leads
 * through an ad to a retry, the second to the end. Some later shots alter a modal that is already
 * open instead of reaching its state through play.
 */
#include "camp/game_manager.h"
#include "config/global.h"
#include "config/global_keys.h"
#include "playtest/gallery.h"
#include "ui/framework/canvas_ui.h"
#include "ui/night/results/fail_end_modal.h"
#include "ui/night/results/fail_modal.h"

namespace velkaro {
namespace {

void EnterLateCamp(Tour& tour) {
  tour.BootToTitle(tour.Options());
  StartLateRun();
  tour.EnterCamp();
}

// By the way a player comes to it: the run is saved with these reports and continued from the title.
void ShowNews(Tour& tour, const std::string& name, std::vector<ReportInst> reports) {
  // Replaces the camp's reports before continuing, since the news modal is filled from them.
  Camp().Reports = std::move(reports);
  tour.ContinueToNews();
  tour.Show(name, &tour.At("ZiMuModal"), 8);
}

const GalleryTour kNews("results-news", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  // A copy, because ShowNews writes the camp's own list.
  const std::vector<ReportInst> firstNews = StartNewRun().Reports;
  ShowNews(tour, "results-news-first", firstNews);

  tour.BootToTitle(tour.Options());
  StartLateRun();
  // The failed trial's report reads the subject's infection after the trial has raised it.
  Camp().Survivors().front()->ganRanDu += Global(kHumanTrialInfection);
  using enum ReportId;
  // The text beside each report names its subject: a survivor's id, a building or a kind of
  // zombie, and nothing where none is needed. The late run must contain a dead survivor, as
  // front() is called unchecked.
  ShowNews(tour, "results-news-late",
           {{kSurvivorDied, Camp().DeadSurvivors().front()->Id()},
            {kTrialFailed, Camp().Survivors().front()->Id()},
            {kUpgraded, kFarm.String()},
            {kRemakeDone, {}},
            {kNewZombie, "12"},
            {kSpecialNight, {}}});
  // Eight reports of the same sort make a list long enough to scroll.
  std::vector<ReportInst> newcomers;
  for (const char* kind : {"7", "9", "10", "11", "13", "17", "24", "30"})
    newcomers.push_back({kNewZombie, kind});
  ShowNews(tour, "results-news-scrolled", newcomers);
});

const GalleryTour kRations("results-rations", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  tour.ContinueToRations();
  tour.Show("results-rations-first", &tour.At("ZiMuFenPeiModal"), 6);
  tour.Tap("ZiMuFenPeiModal/Content/OkBtn");

  tour.BootToTitle(tour.Options());
  StartLateRun();
  tour.ContinueToRations();
  // Held across the taps below, so the modal must stay open until the shot after them.
  const Object& rations = tour.At("ZiMuFenPeiModal");
  // Survivors 0 and 2 are tapped once, 1 and 3 twice, which shows single and double taps for food
  // as well as water.
  for (const char* button : {"#0/Food", "#1/Food", "#1/Food", "#2/Water", "#3/Water", "#3/Water"})
    tour.Tap(std::string("ZiMuFenPeiModal/Content/List/Viewport/Content/") + button);
  tour.Show("results-rations", &rations);
  tour.Tap("ZiMuFenPeiModal/Content/Tip/Image");
  tour.Show("results-rations-help", &tour.At("ZiMuHelpModal"));
});

// Declares the game lost and then shows the modal itself. The nine seconds let it play out before
// its buttons are tapped.
void LoseNight(Tour& tour) {
  Game().FailGame(FailEnum::Camp);
  Canvas().ShowModal<FailModal>();
  tour.Wait(9);
}

const GalleryTour kLoss("results-loss", [](Tour& tour) {
  EnterLateCamp(tour);
  tour.BeginNight();
  tour.StartFightWithoutZombies();
  LoseNight(tour);
  tour.Show("results-loss", &tour.At("FailModal"));
  tour.Tap("FailModal/ButtonW/AgainButton");
  tour.Tap("DialogAd/Content/OkBtn");
  // The ad has to be watched to the end before the retry modal can appear.
  tour.WatchAd();
  tour.Show("results-retry", &tour.At("AgainTipModal"));
  tour.Tap("AgainTipModal/StartButton");
  tour.Show("results-countdown", &tour.At("AgainTipModal"), 2.6f);
  // Lets the countdown run out, so the second defeat falls in the resumed night.
  tour.Wait(1);

  LoseNight(tour);
  tour.Show("results-loss-second", &tour.At("FailModal"));
  // Changes the modal that is already open, so no third defeat is needed to show a loss by rule.
  tour.At("FailModal").Get<FailModal>().SetFailByFaZhe();
  tour.Show("results-loss-rule", &tour.At("FailModal"));
  tour.Tap("FailModal/ButtonW/EndButton");
  tour.Show("results-score", &tour.At("FailEndModal"), 7);
  // Refills the open score as a won run, again without playing one.
  tour.At("FailEndModal").Get<FailEndModal>().Set(nullptr, /*fromPass=*/true);
  tour.Show("results-score-won", &tour.At("FailEndModal"));
});

}  // namespace
}  // namespace velkaro
