/*
 * Sorts the survivors at home into fighters and resters before the night. The set of resting ids
 * is the one record of the choice: both columns are worked out from it, and each move edits it and
 * redraws them. A proposal from the energy threshold and the rest locks fills it at the start and
 * again when the threshold changes. Work states are written on OK, before the caller's action
 * runs, while locks are written to the survivors at once and so outlast a cancel.
 */
#include "ui/day/fight_confirm_modal.h"

#include <algorithm>

#include "app/audio_manager.h"
#include "app/preference_keys.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "config/global_keys.h"
#include "engine/anim/skeleton.h"
#include "night/survivors/survivor_skin.h"
#include "ui/buildings/yields/farm_dialogs.h"
#include "ui/day/energy_modals.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"
#include "ui/widgets/hints.h"
#include "ui/widgets/survivors/energy_conts.h"
#include "ui/widgets/survivors/survivor_det_modal.h"

namespace velkaro {
namespace {

constexpr TextId kSomebodyMustFight{"2033"};

constexpr AudioId kNightfallSound{"33"};
constexpr AudioId kAutoRestSound{"440"};
constexpr std::string_view kVignette = "Prefabs/Game/Day/WatchVignette";
constexpr AudioId kRowSound{"441"};
constexpr AudioId kToRestSound{"442"};
constexpr AudioId kRefusedSound{"443"};
constexpr AudioId kHelpSound{"444"};
constexpr AudioId kToFightSound{"445"};
constexpr AudioId kRecoverySound{"468"};
constexpr AudioId kUnlockSound{"480"};
constexpr AudioId kLockSound{"481"};

// Those at a pile are back in time for the night.
SurvivorList AtHome() { return Camp().InHouseSurvivors(true); }

int RestRecovery() {
  const BuildPtr dormitory = Camp().SuSheBuild();
  // The dormitory adds to the base gain only if it exists and is usable. A base of 20 with a bonus
  // of 10 shows 30; without a usable dormitory it shows 20.
  return Global(kRestEnergyGain) + (dormitory && dormitory->IsUsable() ? dormitory->suSheAddEnergy() : 0);
}

bool NeedsWeapon(const SurvivorInst& survivor) {
  // A juggernaut counts as armed with bare hands, so it never gets the missing-weapon mark.
  return !survivor.HasWeapon() && !survivor.ShengHua().Is(MutationId::kJuggernaut);
}

void SetLock(SurvivorInst& survivor, const Object& item, bool locked) {
  // The flag and the two buttons change together, so exactly one of them is visible. Locking moves
  // nobody now; it counts when the next proposal is made.
  survivor.isLockRest = locked;
  item.Child("LockBtn").SetActive(!locked);
  item.Child("UnlockBtn").SetActive(locked);
}

}  // namespace

void FightConfirmModal::RasteriseAhead() {
  Canvas().RasteriseAhead(kVignette, [](Object&) {});
}

void FightConfirmModal::OnCreate() {
  AddEventListener("Content/OkBtn").OnClick(this, &FightConfirmModal::Confirm);
  AddEventListener("Content/CancelBtn")
      .OnClick(this, &FightConfirmModal::GuideEneryFinish)
      .PlaySound(kDialogCancelSound)
      .OnClick(this, [] { Canvas().CloseModal(); });
  AddEventListener("Content/AutoRest").PlaySound(kAutoRestSound).OnClick(this, [] {
    Canvas().ShowModal<EnergyAutoRestModal>();
  });
  AddEventListener("Content/Help")
      .OnClick(this, &FightConfirmModal::GuideEneryFinish)
      .PlaySound(kHelpSound)
      .OnClick(this, [] { Canvas().ShowModal<EnergyHelpModal>(); });
  AddEventListener("Content/RestRecovery").PlaySound(kRecoverySound).OnClick(this, [] {
    Canvas().ShowModal<BuildSuSheTipModal>();
  });
}

void FightConfirmModal::OnStart() {
  // The proposal has to come first, because the columns drawn next and the search for tired
  // fighters both read the resting set.
  RefreshAutoRest();
  Refresh();
  const auto isTired = [](const SurvivorPtr& fighter) {
    return fighter->Energy() < SurvivorInst::kFullEnergy;
  };
  if (std::ranges::any_of(Column(false), isTired)) OfferHint(Child("Content/GuideEnergy"), SK_GuideEnergy);
}

void FightConfirmModal::OnActiveModal() {
  // The proposal is remade only if the threshold has changed, so moves made by hand survive a
  // visit to another modal. A negative value means there is no proposal yet, and OnStart will make
  // it.
  if (_lastAutoRestEnergy >= 0 && _lastAutoRestEnergy != Camp().autoRestEnergy) RefreshAutoRest();
  // From their sheet, the last fighter may have been expelled or sent away.
  KeepOneFighter();
  SetLabel("Content/AutoRest/Value", Camp().autoRestEnergy);
  Refresh();
}

// Who does what

bool FightConfirmModal::IsResting(const SurvivorInst& survivor) const {
  return _restSurvivorIds.contains(survivor.Id());
}

SurvivorList FightConfirmModal::Column(bool resting) const {
  SurvivorList column = AtHome();
  std::erase_if(column, [&](const SurvivorPtr& survivor) { return IsResting(*survivor) != resting; });
  // Highest energy first; equals keep the order in which the camp lists them. KeepOneFighter
  // relies on this order.
  std::ranges::stable_sort(column, std::greater(), &SurvivorInst::Energy);
  return column;
}

void FightConfirmModal::RefreshAutoRest() {
  _lastAutoRestEnergy = Camp().autoRestEnergy;
  _restSurvivorIds.clear();
  for (const SurvivorPtr& survivor : AtHome()) {
    // The threshold itself is enough to fight: at 50, a survivor with 50 fights and one with 49
    // rests. A lock sends a survivor to rest whatever their energy.
    if (survivor->Energy() < _lastAutoRestEnergy || survivor->isLockRest)
      _restSurvivorIds.insert(survivor->Id());
  }
  KeepOneFighter();
}

// It also forgets the resters who are no longer at home.
void FightConfirmModal::KeepOneFighter() {
  SurvivorList resters = Column(true);
  // If all would rest, the first in the column gets up, who is the one with the most energy: of
  // 40, 30 and 20 it is the 40. A lock does not exempt them. With nobody at home both columns are
  // empty and nothing is done.
  if (!resters.empty() && Column(false).empty()) resters.erase(resters.begin());
  _restSurvivorIds.clear();
  for (const SurvivorPtr& rester : resters) _restSurvivorIds.insert(rester->Id());
}

void FightConfirmModal::MoveToRest(const SurvivorInst& survivor) {
  // The check comes before the move, so a refusal leaves the set untouched and the last fighter in
  // place.
  if (Column(false).size() == 1) {
    PlayAudioEffect(kRefusedSound);
    Canvas().ShowTip2(kSomebodyMustFight);
    return;
  }
  PlayAudioEffect(kToRestSound);
  _restSurvivorIds.insert(survivor.Id());
  Refresh();
}

void FightConfirmModal::MoveToFight(SurvivorInst& survivor) {
  PlayAudioEffect(kToFightSound);
  _restSurvivorIds.erase(survivor.Id());
  // The lock goes too, or the next proposal would send this survivor straight back to rest.
  survivor.isLockRest = false;
  Refresh();
}

// The lists

void FightConfirmModal::Refresh() {
  SetLabel("Content/RestRecovery/Num", fmt::format("+{}", RestRecovery()));
  // Both columns are taken from the same resting set before either list is drawn, so the rows and
  // the counts below agree.
  const SurvivorList fighters = Column(false);
  const SurvivorList resters = Column(true);
  Get<ListContext>("Content/FightList/Viewport/Content")
      .Refresh(fighters, this, &FightConfirmModal::BindFighter);
  Get<ListContext>("Content/RestList/Viewport/Content")
      .Refresh(resters, this, &FightConfirmModal::BindRester);
  SetLabelArgs("Content/FightNum", {static_cast<int>(fighters.size())});
  SetLabelArgs("Content/RestNum", {static_cast<int>(resters.size())});
}

void FightConfirmModal::RefreshItem(const SurvivorPtr& survivor, Object& item) {
  item.SetName(survivor->Id());
  item.Get<SurvivorEnergyStatusCont>("Status").Set(*survivor);
  item.Child("Gly").SetActive(survivor->IsGly());
  SetLabel(item.Child("Num"), survivor->Energy());
  SetLabel(item.Child("Name"), survivor->NickNameLocalization());
  SetSkin(item.Get<Skeleton>("IconMask/Icon"), *survivor);
  // Only fighters are marked, since a rester needs no weapon tonight.
  item.Child("NoWeapon").SetActive(NeedsWeapon(*survivor) && !IsResting(*survivor));
  AddEventListener(item).PlaySound(kRowSound).OnClick(this,
                                                      [survivor] { SurvivorDetModal::Show(survivor, true); });
}

void FightConfirmModal::BindFighter(const SurvivorPtr& survivor, Object& item) {
  RefreshItem(survivor, item);
  item.Child("DownBtn").SetActive(true);
  // The handler holds its own shared pointer, so the survivor stays valid for as long as the row
  // can be tapped.
  AddEventListener(item.Child("DownBtn")).OnClick(this, [this, survivor] { MoveToRest(*survivor); });
}

void FightConfirmModal::BindRester(const SurvivorPtr& survivor, Object& item) {
  RefreshItem(survivor, item);
  item.Child("UpBtn").SetActive(true);
  SetLock(*survivor, item, survivor->isLockRest);
  AddEventListener(item.Child("UpBtn")).OnClick(this, [this, survivor] { MoveToFight(*survivor); });
  // The lock buttons update their own row and redraw nothing else, as a lock changes neither the
  // columns nor the counts.
  AddEventListener(item.Child("LockBtn")).PlaySound(kLockSound).OnClick(this, [survivor, row = Ref(item)] {
    SetLock(*survivor, *row, true);
  });
  AddEventListener(item.Child("UnlockBtn"))
      .PlaySound(kUnlockSound)
      .OnClick(this, [survivor, row = Ref(item)] { SetLock(*survivor, *row, false); });
}

// Leaving

void FightConfirmModal::GuideEneryFinish() {
  FinishHintIfShown(Child("Content/GuideEnergy"), SK_GuideEnergy);
}

void FightConfirmModal::Confirm() {
  GuideEneryFinish();
  // The resting set and the action are still read after this call, so closing must not destroy the
  // modal on the spot.
  Canvas().CloseModal();
  bool anyChanged = false;
  for (const SurvivorPtr& survivor : AtHome()) {
    const auto work = IsResting(*survivor) ? SurvivorWorkStateEnum::REST : SurvivorWorkStateEnum::IN_HOUSE;
    // The exchange stores the new work and returns the old, and |= does not short-circuit, so
    // every survivor is written even after a change is found. Going from IN_HOUSE to REST counts
    // as a change; REST to REST does not.
    anyChanged |= std::exchange(survivor->WorkState, work) != work;
  }
  // One notice covers all the changes, and it goes out before the action so that listeners know
  // the new roles when the night begins.
  if (anyChanged) Game().NotifySurvivorChange();
  PlayAudioEffect(kNightfallSound);
  _okAction();
}

}  // namespace velkaro
