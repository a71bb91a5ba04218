/*
 * Scores a run from its counters, books it and plays the score in. The figures come through
 * `Run()`, from the camp given to `Set` or else from the live one. `Set`, `OnStart` and `Confirm`
 * all ask for the booking, and `_isBooked` lets one of them through. `BookWin` needs no modal and
 * so passes that flag by.
 */
#include "ui/night/results/fail_end_modal.h"

#include <algorithm>

#include "app/audio_manager.h"
#include "app/scenes.h"
#include "app/time_scale.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/lifetime/stat_data.h"
#include "config/global_keys.h"
#include "engine/anim/tween.h"
#include "engine/ui/widget.h"
#include "rules/my_util.h"
#include "rules/run_rules.h"
#include "ui/framework/effects/anim_helper.h"
#include "ui/framework/effects/text_number_roll_to_anim.h"

namespace velkaro {
namespace {

constexpr TextId kDays{"2070"};
constexpr TextId kSurvivors{"2072"};
constexpr TextId kKills{"2074"};
constexpr TextId kBuildingLevels{"2076"};
constexpr TextId kTransmitter{"2078"};
constexpr TextId kAntibody{"2080"};
constexpr TextId kBaseScore{"2082"};
constexpr TextId kFactor{"2084"};
constexpr AudioId kConfirmSound{"316"};
constexpr AudioId kFigureSound{"448"};
constexpr AudioId kRollSound{"449"};
constexpr std::string_view kRollLoop = "Score";

constexpr float kMaskSeconds = 1;
constexpr float kTitleSeconds = 0.3f;
constexpr float kNameSeconds = 0.5f;
constexpr float kPauseBeforeFigures = 0.2f;
constexpr float kFigureSeconds = 0.15f;
constexpr float kPauseAroundScore = 0.3f;
constexpr float kScoreSeconds = 0.3f;
constexpr float kRollSeconds = 1.5f;
constexpr float kButtonSeconds = 0.5f;

std::string Progress(int percent) { return fmt::format("{}%", std::max(percent, 0)); }

// The count is widened before the multiplication, so a large count times its weight is worked out
// in 64 bits. `BaseScoreOf` adds up in 64 bits too and narrows once, at the end, where a sum too
// large for an int is capped.
int64_t Points(int count, IntKey weight) { return int64_t{count} * Global(weight); }

int BaseScoreOf(const CampManager& run) {
  return SaturateToInt(
      Points(run.Day(), kScorePerDay) + Points(run.killZombieCounter, kScorePerKill) +
      Points(run.survivorCounter, kScorePerSurvivor) + Points(run.BuildTotalLevel(), kScorePerBuildingLevel) +
      Points(run.DiantaiProgress(), kScorePerRadioPercent) +
      Points(run.YiLiaoShiProgress(), kScorePerAntibodyPercent) + Points(run.killBossCounter, kScorePerBoss));
}

float FaZheFactorOf(const CampManager& run) {
  return GameUtils::FaZheFactor(run.difficultId, run.OpenFaZheIds);
}

// Rounds down: a base of 1001 at a factor of 1.5 gives 1501.5, booked and shown as 1501.
int FinalScoreOf(const CampManager& run) {
  return FloorToInt(FaZheFactorOf(run) * static_cast<float>(BaseScoreOf(run)));
}

}  // namespace

// The camp is stored before `Book()`, which reads it through `Run()`. Any case but a won live run
// is booked here at once.
void FailEndModal::Set(std::shared_ptr<const CampManager> campManager, bool fromPass) {
  _campManager = std::move(campManager);
  SetShown("BgSuccess", fromPass);
  SetShown("BgFail", !fromPass);
  // The live run's win was booked as it was reached.
  if (fromPass && !_campManager) _isBooked = true;
  Book();
}

// Being static, this cannot set a modal's `_isBooked`; `Set` with a null camp and `fromPass` does
// that later, which keeps the win from being booked twice. The pass is recorded first, because
// `Book` ends by resetting the game data.
void FailEndModal::BookWin(bool perfect) {
  const CampManager& run = Camp();
  Stats().RecordPass(run.Day(), perfect);
  Book(run);
}

int FailEndModal::BaseScore() const { return BaseScoreOf(Run()); }

float FailEndModal::FaZheFactor() const { return FaZheFactorOf(Run()); }

int FailEndModal::FinalScore() const { return FinalScoreOf(Run()); }

void FailEndModal::OnCreate() { AddEventListener("OkBtn").OnClick(this, &FailEndModal::Confirm); }

void FailEndModal::OnStart() {
  // Books the live run when the modal was opened without `Set`; after `Set` the flag is up and
  // this does nothing.
  Book();
  ShowFigures();
  Reveal();
}

const CampManager& FailEndModal::Run() const { return _campManager ? *_campManager : Camp(); }

void FailEndModal::ShowFigures() const {
  const CampManager& run = Run();
  SetLabel("List/1/Left/Value", {kDays, {run.Day()}});
  SetLabel("List/1/Right/Value", {kSurvivors, {run.survivorCounter}});
  SetLabel("List/2/Left/Value", {kKills, {run.killZombieCounter}});
  SetLabel("List/2/Right/Value", {kBuildingLevels, {run.BuildTotalLevel()}});
  SetLabel("List/3/Left/Value", {kTransmitter, {Progress(run.DiantaiProgress())}});
  SetLabel("List/3/Right/Value", {kAntibody, {Progress(run.YiLiaoShiProgress())}});
  SetLabel("List/4/Left/Value", {kBaseScore, {BaseScore()}});
  SetLabel("List/4/Right/Value", {kFactor, {MyUtil::ToPercentShow2(FaZheFactor())}});
  SetLabel("Score/Value", 0);
  SetLabelArgs("Tip", {run.RewardFaZhePoint()});
}

// Everything hangs on one timeline in real time. The mask takes 1 second, title and names run to
// 1.5, and the figures start at 1.7. With eight cells they end at 2.9, the score starts to roll at
// 3.5, and its sound stops at 5.0, before the tip and the button fade in.
void FailEndModal::Reveal() {
  const Sequence reveal(this);
  Get<Widget>("Mask").SetOpacity(1);
  reveal.Append(AnimHelper::MyFadeOut(Child("Mask"), kMaskSeconds))
      .Append(AnimHelper::MyWipeRight(Child("Title"), kTitleSeconds))
      .Join(AnimHelper::MyWipeRight(Child("Line1"), kNameSeconds))
      .Join(AnimHelper::MyWipeRight(Child("Line2"), kNameSeconds));
  RevealRows(reveal);
  reveal.AppendInterval(kPauseAroundScore)
      .Append(AnimHelper::MyWipeUp(Child("Score"), kScoreSeconds))
      .AppendCallback(this, [this] { RollScore(); })
      .AppendInterval(kRollSeconds)
      .AppendCallback(this, [] { Audio().StopAudioEffectLoop(kRollLoop); })
      .AppendInterval(kPauseAroundScore)
      .Append(AnimHelper::MyFadeIn(Child("Tip"), kButtonSeconds))
      .Join(AnimHelper::MyFadeIn(Child("OkBtn"), kButtonSeconds))
      .RealTime();
}

// The names come in with the title, and then the figures one by one.
void FailEndModal::RevealRows(const Sequence& reveal) {
  // Cells go left then right, row by row, which is the order in which the figures appear. Two
  // passes are needed: a joined tween starts with the last appended step, so all the names must be
  // joined before the pause is appended.
  std::vector<Ref<Object>> cells;
  for (const Ref<Object>& row : Child("List").Children())
    cells.insert(cells.end(), {row->Child("Left"), row->Child("Right")});

  for (const Ref<Object>& cell : cells)
    reveal.Join(AnimHelper::MyWipeRight(cell->Child("Name"), kNameSeconds));
  reveal.AppendInterval(kPauseBeforeFigures);
  for (const Ref<Object>& cell : cells) {
    const Tween wipe = AnimHelper::MyWipeRight(cell->Child("Value"), kFigureSeconds);
    reveal.Append(wipe.OnStart(this, [] { PlayAudioEffect(kFigureSound); }));
  }
}

// The sound loops until `Reveal` stops it under the same name, `kRollSeconds` later, so a change
// to the length of the roll must be made there too.
void FailEndModal::RollScore() const {
  Audio().PlayAudioEffectLoop(kRollSound, kRollLoop);
  Get<TextNumberRollToAnim>("Score/Value").SetNum(FinalScore());
}

void FailEndModal::Confirm() {
  // The screen stays until the scene goes, and a second tap would leave twice.
  if (std::exchange(_isConfirmed, true)) return;
  PlayAudioEffect(kConfirmSound);
  ResetTimeScale();
  Book();
  LoadEnterScene();
}

void FailEndModal::Book() {
  // The flag goes up before the write, so a call that comes in meanwhile returns at once.
  if (std::exchange(_isBooked, true)) return;
  Book(Run());
}

void FailEndModal::Book(const CampManager& run) {
  // The figures are read before the reset, since `run` can be the live camp.
  Stats().FinishRun(run.Day(), FinalScoreOf(run), run.difficultId, run.RewardFaZhePoint());
  GameManager::ResetGameData();
}

}  // namespace velkaro
