/*
 * Runs the night's screen from the countdown to the summary. OnCreate connects the buttons and the
 * game's events once, while OnEnable puts the view back to its opening state and starts either the
 * guide or the countdown; both lead through ShowTip to StartFight, where the battle begins. Speed
 * and pause are separate requests for the time scale, so a pause does not lose the chosen speed.
 * When the zombies are finished, input is blocked until the screen is enabled again, and the end
 * handlers open the modal that follows. Props, skills, tactics and survivors are left to
 * neighbouring components.
 */
#include "ui/night/night_panel.h"

#include <array>

#include "app/audio_manager.h"
#include "app/persistent_data.h"
#include "app/random_bgm_player.h"
#include "app/rich_text.h"
#include "app/scenes.h"
#include "app/time_scale.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "config/global_keys.h"
#include "engine/anim/tweens.h"
#include "engine/input/input.h"
#include "engine/ui/widget.h"
#include "night/field/fight_data.h"
#include "night/fight_manager.h"
#include "ui/day/change_panel.h"
#include "ui/day/guide/auto_guide_views.h"
#include "ui/day/guide/guide_panel.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/ui_geometry.h"
#include "ui/night/night_hints.h"
#include "ui/night/night_props.h"
#include "ui/night/night_skills.h"
#include "ui/night/night_survivor_strip.h"
#include "ui/night/night_tactics.h"
#include "ui/night/summary/night_end_modal2.h"
#include "ui/widgets/hints.h"

namespace velkaro {
namespace {

constexpr TextId kNightNumber{"858"};
constexpr TextId kUsualNight{"1140"};
constexpr TextId kOutbreakNight{"1141"};
constexpr TextId kTideNight{"1142"};
constexpr TextId kBossNight{"1143"};
constexpr TextId kDoubleNight{"1909"};
constexpr TextId kSecondsLeft{"859"};
constexpr TextId kLeaveQuestion{"2625"};
constexpr TextId kLeave{"2626"};
constexpr TextId kTacticsHelp{"899"};
constexpr TextId kDamageTextOn{"night.damage_text_on"};
constexpr TextId kDamageTextOff{"night.damage_text_off"};

constexpr AudioId kCountdownSound{"34"};
constexpr AudioId kFightSound{"35"};
constexpr AudioId kSpeedSound{"519"};
constexpr AudioId kLeaveSound{"2000013"};
constexpr AudioId kStaySound{"476"};
constexpr AudioId kVictorySound{"294"};
constexpr std::array kBattleMusic{AudioId{"3"}, AudioId{"4"}, AudioId{"473"}, AudioId{"474"}, AudioId{"475"}};

constexpr std::string_view kNightKindColor = "#ff0000";

constexpr float kSlideSeconds = 0.3f;
constexpr float kReadyBannerDelay = 1;
constexpr float kNumberGrowSeconds = 0.3f;
constexpr float kNumberStaySeconds = 0.7f;
constexpr float kFightBannerSeconds = 1;
constexpr float kBossBannerLeavesAfter = 2.3f;
// PropList waits this far to the right and BuildList as far to the left, until the fight starts.
constexpr float kListsParkedX = 200;
constexpr float kListsSlideSeconds = 1;
constexpr float kExitParkedX = 168;

constexpr int kOrdersHintDay = 1;
constexpr int kSpeedHintDay = 2;
constexpr Vec2 kTacticsHelpOffset{250, 100};
constexpr float kTacticsHelpSeconds = 3;
constexpr int kDamageTextTaps = 5;

// The stored steps of the speed button.
enum SpeedStep { kNormalSpeed, kFastSpeed, kFastestSpeed };

// A stored step that is not in the enum plays at normal speed.
float SpeedOf(int step) {
  switch (step) {
    case kFastSpeed: return Global(kFastBattleSpeed);
    case kFastestSpeed: return Global(kFastestBattleSpeed);
    default: return 1;
  }
}

// Kinds without a case of their own are called a usual night.
TextId NameOf(ZombieEventTypeEnum kind) {
  switch (kind) {
    case ZombieEventTypeEnum::TIDE: return kTideNight;
    case ZombieEventTypeEnum::BIG: return kOutbreakNight;
    case ZombieEventTypeEnum::BOSS: return kBossNight;
    case ZombieEventTypeEnum::DOUBLE: return kDoubleNight;
    default: return kUsualNight;
  }
}

// Brings a banner down from behind the top bar.
Tween Lower(Object& banner) {
  // A slide still running from an earlier showing would pull the banner against the new one.
  KillTweens(banner);
  banner.SetActive(true);
  // Starts one banner height above its resting place: one 120 high goes from y = 120 to 0.
  banner.SetAnchoredPosition({0, banner.Get<Widget>().Height()});
  return TweenAnchoredY(banner, 0, kSlideSeconds);
}

// The button for leaving slides in during a pause, when time stands still. The requests are
// dropped first so that the next scene doesn't start frozen.
void LeaveRun() {
  ResetTimeScale();
  LoadEnterScene();
}

}  // namespace

void NightPanel::OnCreate() {
  AddEventListener("PauseButton").OnClick(this, &NightPanel::PauseGame);
  AddEventListener("ResumeButton").OnClick(this, &NightPanel::ResumeGame);
  AddEventListener("ExitBtn/Image").OnClick(this, &NightPanel::AskToLeave);
  AddEventListener("SpeedTip").PlaySound(kSpeedSound).OnClick(this, &NightPanel::NextFightSpeed);
  // One button does two things: a click explains the tactics, and kDamageTextTaps continued clicks
  // switch the damage numbers.
  AddEventListener("ZhanShuBtn")
      .OnClick(this, &NightPanel::ExplainTactics)
      .OnContinueClick(kDamageTextTaps, this, &NightPanel::SwitchDamageText);

  GameManager& game = Game();
  game.OnGenZombieTimeCountDown.Connect(this, &NightPanel::UpdateCountDownTime);
  game.OnGenZombieBoss.Connect(this, &NightPanel::ShowBossBanner);
  game.OnZombieFinish.Connect(this, &NightPanel::OnZombieFinish);
  game.OnGameEndHandler.Connect(this, &NightPanel::GameEnd);
  game.OnFailEndHandler.Connect(this, &NightPanel::FailEnd);
  // A retry has dropped every request for a speed.
  game.OnAgainHandler.Connect(this, &NightPanel::RefreshFightSpeed);
}

void NightPanel::OnEnable() {
  // Lifts the block that OnZombieFinish leaves behind, without which no button would answer in the
  // next fight.
  BlockInput(false);
  ShowPaused(false);
  for (const char* part : {"PropUse", "BuildUse", "ZhanShu", "EnterTipBoss"}) SetShown(part, false);
  ShowTop();
  if (PersistentData::GetBool(kNightGuideDoneKey)) {
    StartRoutine(ShowTip());
  } else {
    GuidePanel::Show().ShowStart(/*isNight=*/true, {this, &NightPanel::OnGuideOk});
  }
  Get<NightProps>().ShowProp();
  Get<NightSurvivorStrip>().ShowSurvivor(/*bInit=*/true);
  Get<NightSkills>().ShowBuild();
  // Shows the full time at once, as the countdown event has not reported anything yet.
  UpdateCountDownTime(FightManager::LevelTime());
  RefreshFightSpeed();
  Game().InitNewFight();
}

void NightPanel::OnFrame() {
  if (Input().WasKeyPressed("escape")) OnEscape();
}

// --- The top bar ---

void NightPanel::ShowTop() const {
  const std::string kind = WrapColor(Translate(NameOf(Camp().ZombieEvent().type)), kNightKindColor);
  SetLabel("Top/Info1/Text", Translate(kNightNumber, {Camp().Day()}) + kind);
}

void NightPanel::UpdateCountDownTime(int remainTime) const {
  SetLabel("Top/Info2/Text", {kSecondsLeft, {remainTime}});
}

// The way out is queued together with the way in. The banner is down after 0.3 s, starts to leave
// at 2.3 s and is hidden at 2.6 s. Another boss in that time begins afresh, since Lower kills the
// running tweens.
void NightPanel::ShowBossBanner() {
  Object& banner = Child("EnterTipBoss");
  Lower(banner);
  TweenAnchoredY(banner, banner.Get<Widget>().Height(), kSlideSeconds)
      .Delay(kBossBannerLeavesAfter)
      .OnComplete(this, [this] { SetShown("EnterTipBoss", false); });
}

// --- The opening ---

void NightPanel::OnGuideOk() {
  // Saved before the countdown, so that quitting during it does not bring the guide back.
  PersistentData::SetBool(kNightGuideDoneKey, true);
  PersistentData::Save();
  StartRoutine(ShowTip());
}

// A routine that spreads the opening over time. The battle starts only at its end, so whatever
// must be ready for StartGame has to be done before then.
Routine NightPanel::ShowTip() {
  PlayAudioEffect(kCountdownSound);
  MyUtil::SetAnchoredPositionX(Child("PropList"), kListsParkedX);
  MyUtil::SetAnchoredPositionX(Child("BuildList"), -kListsParkedX);
  SetShown("EnterTip2", false);
  SetShown("EnterTipNum", true);
  Lower(Child("EnterTip1")).Delay(kReadyBannerDelay);

  Object& number = Child("EnterTipNum/Text");
  // Each number takes 0.3 s to grow and stays for 0.7 s, so a count from 3 lasts 3 s. A setting of
  // 0 skips the loop and goes straight to the fight banner.
  for (int seconds = Global(kNightCountdown); seconds > 0; --seconds) {
    SetLabel(number, seconds);
    number.SetScale(0);
    co_await TweenScale(number, 1, kNumberGrowSeconds);
    co_await Seconds(kNumberStaySeconds);
  }

  SetShown("EnterTip1", false);
  SetShown("EnterTipNum", false);
  SetShown("EnterTip2", true);
  co_await Seconds(kFightBannerSeconds);
  SetShown("EnterTip2", false);
  StartFight();
}

void NightPanel::StartFight() {
  PlayAudioEffect(kFightSound);
  Get<RandomBgmPlayer>().Set(kBattleMusic);
  Game().StartGame();
  // Brings in the lists that ShowTip parked outside.
  for (const char* list : {"PropList", "BuildList"}) TweenAnchoredX(Child(list), 0, kListsSlideSeconds);
  OfferHints();
}

// The hints for orders, tactics and speed are tied to a day of the run. The one for props can come
// on any day, but needs at least one filled slot to point at.
void NightPanel::OfferHints() const {
  if (Camp().Day() == kOrdersHintDay) {
    OfferHintFor(kHintDuration, Child("GuideHouse"), SK_GuideHouse);
    Get<AutoShowGuideView>("GuideZhanShu")
        .Set(kTacticHintDelay, SK_GuideZhanShu)
        .SetDelayHideGlobalConfigKey(kHintDuration);
  } else if (Camp().Day() == kSpeedHintDay) {
    OfferHintFor(kHintDuration, Child("GuideSpeed"), SK_GuideSpeed);
  }
  if (!NightProps::Slots().empty()) OfferHintFor(kPropHintDuration, Child("GuideProp"), SK_GuideProp);
}

// --- The controls ---

void NightPanel::RefreshFightSpeed() const {
  // The stored step is the source of truth: the label, the game and the background audio are all
  // set from it, so this can be called again at any time.
  const float speed = SpeedOf(PersistentData::GetInt(kBattleSpeedKey));
  SetLabel("SpeedTip", "x" + FormatDecimals(RoundTo(speed, 2), 1, 2));
  // The game gets the exact speed; only the label is rounded.
  SetTimeScale(kSpeedRequest, TimeScaleLevelEnum::Normal, speed);
  Audio().SetBackgroundTimeScale(speed);
}

void NightPanel::NextFightSpeed() {
  // Whoever uses the button no longer needs its hint.
  FinishHintIfShown(Child("GuideSpeed"), SK_GuideSpeed);
  const int step = PersistentData::GetInt(kBattleSpeedKey);
  // Steps go 0, 1, 2 and back to 0. The comparison also brings a stored value above 2 back to 0.
  PersistentData::SetInt(kBattleSpeedKey, step >= kFastestSpeed ? kNormalSpeed : step + 1);
  PersistentData::Save();
  RefreshFightSpeed();
}

void NightPanel::PauseGame() {
  // Under either of these the resume button is out of reach, and both stay until game time has passed. A
  // key can still press the pause button beneath them.
  if (Child("MaskClick").IsActive() || ChangePanel::IsUnderWay()) return;
  FinishHintIfShown(Child("GuidePause"), SK_GuidePause);
  // Asked for under its own key and at the highest level, so that a change of speed during the
  // pause does not set time going.
  SetTimeScale(kPauseRequest, TimeScaleLevelEnum::Highest, 0);
  ShowPaused(true);
}

// Takes away only the pause, and the speed request applies again. OnZombieFinish calls this
// whether or not the game is paused, so it has to do no harm when it isn't.
void NightPanel::ResumeGame() {
  RemoveTimeScale(kPauseRequest);
  ShowPaused(false);
}

void NightPanel::ShowPaused(bool paused) const {
  SetShown("PauseTip", paused);
  SetShown("ResumeButton", paused);
  SetShown("PauseButton", !paused);
  Object& exit = Child("ExitBtn");
  // Quick presses on pause and resume would otherwise leave two slides pulling the button in
  // opposite directions.
  KillTweens(exit);
  // Runs in real time because game time is at 0 during a pause, and the button would never arrive.
  TweenAnchoredX(exit, paused ? 0 : kExitParkedX, kSlideSeconds).SetEase(Ease::Linear).RealTime();
}

// Only a confirmed answer leaves the run. Declining does not touch the pause request, so the night
// stays paused.
void NightPanel::AskToLeave() {
  Canvas()
      .ShowDialog(kLeaveQuestion, kLeave, {this, LeaveRun})
      .SetDestroys()
      .SetHideClose()
      .SetAudioParams(kLeaveSound, kStaySound);
}

void NightPanel::OnEscape() {
  // Closes one thing for each press, those on top first: dialogs and modals, then the tactics,
  // then the prop and skill popups. The game is paused only when none of them is open, so a new
  // popup needs its place in this chain.
  if (Canvas().HasSharedDialog() || Canvas().HasModal()) {
    Canvas().CloseModalByCancel();
  } else if (Get<NightTactics>().IsOpen()) {
    Get<NightTactics>().HideZhanShu();
  } else if (Child("PropUse").IsActive()) {
    Get<NightProps>().HidePropUse();
  } else if (Child("BuildUse").IsActive()) {
    Get<NightSkills>().HideBuildUse();
  } else {
    PauseGame();
  }
}

void NightPanel::ExplainTactics() const {
  Canvas().ShowTipAt(kTacticsHelp, Child("ZhanShuBtn"), kTacticsHelpOffset, kTacticsHelpSeconds);
}

void NightPanel::SwitchDamageText() const {
  // A reference, so the switch changes the shared fight data itself. Nothing is written to the
  // saved settings here.
  bool& isShown = FightData::Instance().IsShowDamageText;
  isShown = !isShown;
  Canvas().ShowTip(isShown ? kDamageTextOn : kDamageTextOff);
}

// --- The end ---

void NightPanel::OnZombieFinish() {
  // Blocked first, so that no tap can reopen a popup while the night is closing.
  BlockInput(true);
  HidePopups();
  // Nobody could resume any more.
  ResumeGame();
}

// Two measures that must be switched together: the mask catches taps on what lies below it, and
// the parent of the top bar stops reacting to the pointer.
void NightPanel::BlockInput(bool blocked) const {
  SetShown("MaskClick", blocked);
  // A button under the pointer is drawn above the mask.
  Child("Top").Parent()->Get<Widget>().SetIgnoresPointer(blocked);
}

// Called without asking which popup is open, so each of these must also cope with being closed
// already.
void NightPanel::HidePopups() const {
  Get<NightSkills>().HideBuildUse();
  Get<NightProps>().HidePropUse();
  Get<NightTactics>().HideZhanShu();
}

void NightPanel::GameEnd() const {
  PlayAudioEffect(kVictorySound);
  // What the night said ends with it: "the remaining chests open by themselves" would stand over the summary.
  // Only then, since that toast has taken the place of any before it: a save that failed as the last zombie
  // fell must still be read.
  if (Fight().HasLetChestsOpen()) Canvas().DropToasts();
  // Opened after the toasts are dropped, so that none of them stands over the summary.
  Canvas().ShowModal<NightEndModal2>();
}

// A retry comes back to this same panel, where OnAgainHandler has the battle speed requested anew.
void NightPanel::FailEnd() const {
  // After a retry they would stand open over a battle at full speed.
  HidePopups();
  Canvas().ShowModal("Prefabs/Game/UIPanel/FailModal", {.showMask = false});
}

}  // namespace velkaro
