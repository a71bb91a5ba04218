/*
 * Shows who has come to the camp and what the night will bring, as buttons that appear with a
 * sound and open a dialog or warning when tapped. The wiring is done once; the update methods then
 * read the camp's current state and set each button's visibility from it, so they can be run again
 * at will. New zombie kinds pass through a flag on the panel, which the update sets, the guide
 * bubble reads and a tap on the button clears.
 */
#include <set>
#include <utility>

#include "app/audio_manager.h"
#include "app/preference_keys.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/anim/tweens.h"
#include "engine/ui/widget.h"
#include "ui/day/day_panel.h"
#include "ui/day/visitors/survivor_new_two_modal.h"
#include "ui/features/trade/trade_modal.h"
#include "ui/features/zombies/zombie_capture_modals.h"
#include "ui/features/zombies/zombie_info_modal.h"
#include "ui/framework/canvas_ui.h"
#include "ui/widgets/hints.h"
#include "ui/widgets/talent_modal.h"

namespace velkaro {
namespace {

constexpr TextId kTideTitle{"797"};
constexpr TextId kTideWarning{"798"};
constexpr TextId kBossTitle{"800"};
constexpr TextId kBossWarning{"801"};
constexpr TextId kOutbreakTitle{"965"};
constexpr TextId kOutbreakWarning{"966"};
constexpr TextId kDoubleTitle{"1921"};
constexpr TextId kDoubleWarning{"1922"};

// When a notice appears
constexpr AudioId kVisitorsArriveSound{"110"};
constexpr AudioId kTraderArrivesSound{"145"};
constexpr AudioId kHordeComingSound{"146"};
constexpr AudioId kBossComingSound{"147"};
constexpr AudioId kNewZombieSound{"288"};
// When it is tapped
constexpr AudioId kVisitorsSound{"111"};
constexpr AudioId kTraderSound{"148"};
constexpr AudioId kTideSound{"149"};
constexpr AudioId kSpecialNightSound{"150"};
constexpr AudioId kWarningReadSound{"151"};
constexpr AudioId kTalentsSound{"179"};
constexpr AudioId kZombieInfoSound{"289"};
constexpr AudioId kEpidemicSound{"468"};

constexpr int kEpidemicTweenId = 1;
constexpr float kEpidemicFadeSeconds = 1;

void Warn(const UiText& title, const UiText& warning) {
  Canvas().ShowTipDialog(title, warning, kWarningReadSound);
}

void WarnOfOutbreak() {
  // The translated name goes into both title and warning, and it comes from the event's boss id,
  // so this is for outbreak nights, when that id names a zombie in the table.
  const std::string kind = Translate(TextId{Tables().TbZombie[Camp().ZombieEvent().zombieBossDataId].Name});
  Warn({kOutbreakTitle, {kind}}, {kOutbreakWarning, {kind}});
}

}  // namespace

void DayPanel::WireNotices() {
  AddEventListener("TalentBtn").PlaySound(kTalentsSound).OnClick(this, [] {
    Canvas().ShowModal<TalentModal>();
  });
  AddEventListener("NewSurvivorBtn").PlaySound(kVisitorsSound).OnClick(this, &DayPanel::OnNewSurvivorClick);
  AddEventListener("TradeBtn").PlaySound(kTraderSound).OnClick(this, [] {
    Canvas().ShowModal<TradeModal>();
  });
  AddEventListener("ZombieInfoBtn").PlaySound(kZombieInfoSound).OnClick(this, &DayPanel::OnZombieInfoClick);
  AddEventListener("YiQing").PlaySound(kEpidemicSound).OnClick(this, &DayPanel::OnYiQingClick);
}

// People

void DayPanel::OnNewSurvivorClick() {
  FinishHint(Child("GuideNewSurvivor"), SK_GuideNewSurvivor);
  Canvas().ShowModal<SurvivorNewTwoModal>();
}

void DayPanel::UpdateNewSurvivorTip() {
  const bool hasVisitors = !Camp().NewSurvivors().empty();
  SetShown("NewSurvivorBtn", hasVisitors);
  // Leaving here keeps both the hint and the arrival sound for camps with visitors. With visitors
  // waiting, the sound plays at each refresh, including when the screen is shown again.
  if (!hasVisitors) return;
  OfferHint(Child("GuideNewSurvivor"), SK_GuideNewSurvivor);
  PlayAudioEffect(kVisitorsArriveSound);
}

void DayPanel::UpdateTradeTip() {
  const bool hasTrader = Camp().TradeEvent().hasTrader;
  SetShown("TradeBtn", hasTrader);
  if (hasTrader) PlayAudioEffect(kTraderArrivesSound);
}

void DayPanel::UpdateTalentTip() {
  // A set, because the button counts different roles and not people: three survivors of whom two
  // share a role give 2.
  std::set<std::string_view> roles;
  for (const SurvivorPtr& survivor : Camp().Survivors()) roles.insert(survivor->RoleId().Key());
  SetLabel("TalentBtn/Num", static_cast<int>(roles.size()));
}

// Tonight

void DayPanel::WireSpecialNights() {
  AddEventListener("ZombieTideBtn").PlaySound(kTideSound).OnClick(this, [] {
    Warn(kTideTitle, kTideWarning);
  });
  AddEventListener("ZombieBossBtn").PlaySound(kSpecialNightSound).OnClick(this, [] {
    Warn(kBossTitle, kBossWarning);
  });
  AddEventListener("ZombieDoubleBtn").PlaySound(kSpecialNightSound).OnClick(this, [] {
    Warn(kDoubleTitle, kDoubleWarning);
  });
  AddEventListener("ZombieBigBtn").PlaySound(kSpecialNightSound).OnClick(this, WarnOfOutbreak);
}

// The camp holds one event type at a time, so at most one of these buttons stays up and the calls
// for the others hide theirs.
void DayPanel::UpdateZombieEventTips() {
  UpdateZombieEventTip(ZombieEventTypeEnum::TIDE, "ZombieTideBtn", kHordeComingSound);
  UpdateZombieEventTip(ZombieEventTypeEnum::BOSS, "ZombieBossBtn", kBossComingSound);
  UpdateZombieEventTip(ZombieEventTypeEnum::BIG, "ZombieBigBtn", kHordeComingSound);
  UpdateZombieEventTip(ZombieEventTypeEnum::DOUBLE, "ZombieDoubleBtn", kHordeComingSound);
}

void DayPanel::UpdateZombieEventTip(ZombieEventTypeEnum type, std::string_view button, AudioId sound) {
  const bool isTonight = Camp().ZombieEvent().type == type;
  SetShown(button, isTonight);
  if (isTonight) PlayAudioEffect(sound);
}

// The zombies and the epidemic

void DayPanel::OnZombieInfoClick() {
  FinishZombieGuide();
  Canvas().ShowModal<ZombieInfoModal>();
  // A kind met for the first time is announced, once.
  if (!std::exchange(_zombieNewTip, false)) return;
  Canvas().ShowModal<ZombieDetModal>().Set(Tables().TbZombie[Camp().ZombieStorageNewId()], true);
}

// The two bubbles share a corner, so the zombies wait until the building hint has been followed.
void DayPanel::OfferZombieGuide() {
  if (_zombieNewTip && !Child("GuideBuild").IsActiveSelf()) OfferHint(Child("GuideZombie"), SK_GuideZombie);
}

void DayPanel::FinishZombieGuide() { FinishHint(Child("GuideZombie"), SK_GuideZombie); }

// With 4 kinds in the storage the button reads 5. The flag follows the storage's new id, so an
// empty id also takes down a mark left from before.
void DayPanel::UpdateZombieInfoTip() {
  // The plain zombie is not in the storage.
  SetLabel("ZombieInfoBtn/Num", static_cast<int>(Camp().ZombieStorage().size()) + 1);
  _zombieNewTip = !Camp().ZombieStorageNewId().empty();
  SetShown("ZombieInfoBtn/NewAnim", _zombieNewTip);
  if (_zombieNewTip) PlayAudioEffect(kNewZombieSound);
}

void DayPanel::OnYiQingClick() {
  // Hides the mark for the moment; UpdateYiQing decides afresh at the next showing and can bring
  // it back on the same day.
  SetShown("YiQing/Up", false);
  Canvas().ShowModal<YiQingModal>();
}

void DayPanel::UpdateYiQing() {
  // The level counts from 0 and the stages from 1, so level 1 is stage 2 and the child named "2"
  // is the numeral left on.
  const int stage = Camp().yiQingLevel + 1;
  for (const Ref<Object>& numeral : Child("YiQing/Num").Children())
    numeral->SetActive(numeral->Name() == std::to_string(stage));
  // The rise is marked on the very day a stage starts. The first stage is ruled out before its
  // start day is looked up, as nothing rose to reach it.
  SetShown("YiQing/Up", stage > 1 && Global(kEpidemicStageStartDay, stage) == Camp().Day());

  // The germ and the stage take turns.
  Object& button = Child("YiQing");
  // The loop has no end of its own, so without this each showing of the screen would add another
  // one pulling at the same opacities.
  KillTweens(button, kEpidemicTweenId);
  const Sequence turns(button);
  for (const std::string_view face : {"Image", "Num"}) {
    auto& widget = button.Get<Widget>(face);
    // Both faces start invisible, so the second stays hidden while the first has its turn. With
    // four fades of 1 second, a full round takes 4 seconds.
    widget.SetOpacity(0);
    turns.Append(TweenFade(widget, 1, kEpidemicFadeSeconds).SetEase(Ease::Linear));
    turns.Append(TweenFade(widget, 0, kEpidemicFadeSeconds).SetEase(Ease::Linear));
  }
  turns.Id(kEpidemicTweenId).Loops(kLoopForever);
}

}  // namespace velkaro
