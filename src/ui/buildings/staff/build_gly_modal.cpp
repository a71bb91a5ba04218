/*
 * Runs the dialog that gives a building its administrator. Two pieces of state drive it: the
 * building's glyId, which is the appointment in force, and _chooseSurvivor, a pick that leaves the
 * building as it is until confirmed. The handlers change one or both and call Refresh, which lists
 * the candidates anew and chooses the right-hand panel from the pair. Changes of glyId are also
 * announced through NotifyBuildChange. Set has to supply the building before any handler runs,
 * since they use it unchecked.
 */
#include "ui/buildings/staff/build_gly_modal.h"

#include <algorithm>

#include "app/audio_manager.h"
#include "app/translation.h"
#include "camp/builds/build_inst.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "config/build_rows.h"
#include "config/global_keys.h"
#include "engine/anim/skeleton.h"
#include "night/survivors/survivor_skin.h"
#include "rules/param_show.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/dialog_ad.h"
#include "ui/framework/lists/list_context.h"
#include "ui/framework/states/disable_view.h"
#include "ui/widgets/survivors/energy_conts.h"
#include "ui/widgets/survivors/survivor_det_modal.h"

namespace velkaro {
namespace {

constexpr TextId kChosenTitle{"2229"};
constexpr TextId kCurrentTitle{"2231"};
constexpr TextId kAppointed{"2232"};
constexpr TextId kDismissed{"2234"};
constexpr TextId kReplaced{"2237"};
constexpr TextId kAdOffer{"2758"};
constexpr TextId kUnlockedForTheRun{"2759"};
constexpr TextId kHelpThird{"1890"};

constexpr AudioId kCloseSound{"476"};
constexpr AudioId kRowSound{"468"};
constexpr AudioId kChooseSound{"484"};
constexpr AudioId kUnchooseSound{"485"};
constexpr AudioId kAppointSound{"486"};
constexpr AudioId kDismissSound{"487"};
constexpr AudioId kReplaceSound{"488"};
constexpr AudioId kRechooseSound{"489"};
constexpr AudioId kHelpSound{"468"};

constexpr std::string_view kAppointButton = "Content/Right/Now/OkBtn";

// The first appointment of a run costs a video; after it, none does.
bool IsAdPaid() { return !Camp().AdLookedBuildGlyIds.empty(); }

std::string Lv(int level) { return fmt::format("Lv.{}", level); }

}  // namespace

void BuildGlyModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  // Unlike the other buttons, this one gets no sound here: Appoint plays it once the appointment
  // goes ahead, so a click that only brings up the video offer does not sound like one.
  AddEventListener(kAppointButton).OnClick(this, &BuildGlyModal::Appoint);
  AddEventListener("Content/Right/Now/DownBtn")
      .PlaySound(kDismissSound)
      .OnClick(this, &BuildGlyModal::Dismiss);
  AddEventListener("Content/Right/Now/CancelBtn")
      .PlaySound(kUnchooseSound)
      .OnClick(this, &BuildGlyModal::Unchoose);
  AddEventListener("Content/Right/Switch/OkBtn")
      .PlaySound(kReplaceSound)
      .OnClick(this, &BuildGlyModal::Replace);
  AddEventListener("Content/Right/Switch/ReChooseBtn")
      .PlaySound(kRechooseSound)
      .OnClick(this, &BuildGlyModal::Unchoose);
  AddEventListener("Content/Help").PlaySound(kHelpSound).OnClick(this, [] {
    Canvas().ShowModal<BuildGlyHelpModal>();
  });
}

// Texts that depend on the building alone are set here; whatever depends on the survivors is left
// to Refresh, which runs far more often.
void BuildGlyModal::Set(std::shared_ptr<BuildInst> build) {
  _buildInst = std::move(build);
  SetLabelArgs("Content/SurvivorList/Tip", {Global(kAdministratorEnergyCost)});
  SetLabelArgs("Content/Title", {BuildName()});
  const cfg::BuildGly& bonus = _buildInst->GlyData();
  SetLabel("Content/Desc/Text2", {TextId(bonus.Desc), TableHelper::DescParams(bonus)});
  Refresh();
}

void BuildGlyModal::OnActiveModal() {
  // The dialog can become active before Set has given it a building, and Refresh would then
  // dereference null.
  if (!_buildInst) return;
  // Dropped before Refresh, or the panel would still offer somebody who is gone, and Appoint would
  // store an id that no survivor has.
  if (_chooseSurvivor && !Camp().FindSurvivor(_chooseSurvivor->Id())) _chooseSurvivor = nullptr;
  Refresh();
}

std::string BuildGlyModal::BuildName() const { return Translate(TextId(_buildInst->buildData().Name)); }

void BuildGlyModal::Refresh() {
  // The button is only switched off here; the video's callback switches it on. Appoint still
  // handles a click before that, and answers it with the offer.
  if (!IsAdPaid()) Get<DisableView>(kAppointButton).Enable(false);

  const int cost = Global(kAdministratorEnergyCost);
  SurvivorList candidates;
  std::ranges::copy_if(Camp().Survivors(), std::back_inserter(candidates), [&](const SurvivorPtr& survivor) {
    // The one chosen already stands on the right, so the list leaves them out. Energy equal to the
    // cost is enough: at a cost of 20, a survivor with 20 is listed and one with 19 is not.
    return survivor != _chooseSurvivor && !survivor->IsGly() && survivor->Energy() >= cost;
  });
  // Most energy first. The stable sort keeps survivors with equal energy in camp order, so rows do
  // not trade places from one refresh to the next.
  std::ranges::stable_sort(candidates, std::greater{}, &SurvivorInst::Energy);
  Get<ListContext>("Content/SurvivorList/Viewport/Content")
      .Refresh(candidates, this, &BuildGlyModal::BindCandidate);

  // Everything goes off first and each branch turns on its own parts. The cancel button is in this
  // list because the branch for an administrator without a pick does not touch it, and it would
  // otherwise stay visible after an appointment.
  for (const char* state : {"Switch", "Now", "Empty", "Now/CancelBtn"})
    SetShown(fmt::format("Content/Right/{}", state), false);
  const SurvivorPtr administrator = _buildInst->Gly();
  // Four cases: neither administrator nor pick shows Empty; a pick alone shows Now with appoint
  // and cancel; an administrator alone shows Now with dismiss; both show Switch, the old one on
  // the left and the new one on the right.
  if (!administrator && !_chooseSurvivor) {
    SetShown("Content/Right/Empty", true);
  } else if (!administrator) {
    SetShown("Content/Right/Now", true);
    SetLabel("Content/Right/Now/Title", {kChosenTitle, {BuildName()}});
    SetShown(kAppointButton, true);
    SetShown("Content/Right/Now/CancelBtn", true);
    SetShown("Content/Right/Now/DownBtn", false);
    SetSurvivorDet(Child("Content/Right/Now/Survivor"), *_chooseSurvivor);
  } else if (!_chooseSurvivor) {
    SetShown("Content/Right/Now", true);
    SetLabel("Content/Right/Now/Title", kCurrentTitle);
    SetShown(kAppointButton, false);
    SetShown("Content/Right/Now/DownBtn", true);
    SetSurvivorDet(Child("Content/Right/Now/Survivor"), *administrator);
  } else {
    SetShown("Content/Right/Switch", true);
    SetSurvivorDet(Child("Content/Right/Switch/SurvivorLeft"), *administrator);
    SetSurvivorDet(Child("Content/Right/Switch/SurvivorRight"), *_chooseSurvivor);
  }
}

void BuildGlyModal::BindCandidate(const SurvivorPtr& survivor, Object& row) {
  row.SetName(survivor->Id());
  row.Get<SurvivorEnergyStatusCont>("JingLi/Status").Set(*survivor);
  SetLabel(row.Child("JingLi/Num"), survivor->Energy());
  SetLabel(row.Child("Name"), survivor->NickNameLocalization());
  SetLabel(row.Child("Level"), Lv(survivor->Level()));
  AddEventListener(row).PlaySound(kRowSound).OnClick(this,
                                                     [survivor] { SurvivorDetModal::Show(survivor, true); });
  AddEventListener(row.Child("AddBtn")).PlaySound(kChooseSound).OnClick(this, [this, survivor] {
    // Choosing while somebody is already chosen swaps the pick, and the former one can return to
    // the list, since Refresh leaves out only the current pick.
    _chooseSurvivor = survivor;
    Refresh();
  });
}

void BuildGlyModal::SetSurvivorDet(Object& card, const SurvivorInst& survivor) {
  SetSkin(card.Get<Skeleton>("Icon"), survivor);
  card.Get<SurvivorEnergyStatusCont>("JingLi/Status").Set(survivor);
  SetLabel(card.Child("JingLi/Num"), survivor.Energy());
  SetLabel(card.Child("Name"), survivor.NickNameLocalization());
  SetLabel(card.Child("Level/Text"), Lv(survivor.Level()));
}

void BuildGlyModal::Appoint(Object& button) {
  if (!_chooseSurvivor) return;
  // Until a video has been watched, the click only makes the offer. The callback records this
  // building's id, but IsAdPaid asks just whether the list is empty, so one entry unlocks
  // appointments in other buildings too. The player then clicks again to appoint.
  if (!IsAdPaid()) {
    DialogAd::Show().Set({kAdOffer, {BuildName()}}, {this, [this, button = Ref(button)] {
                                                       Canvas().ShowTip2({kUnlockedForTheRun, {BuildName()}});
                                                       Camp().AdLookedBuildGlyIds.push_back(_buildInst->id);
                                                       // The button is held through a Ref and tested, as it
                                                       // may be gone by the time the video ends.
                                                       if (button) button->Get<DisableView>().Enable(true);
                                                     }});
    return;
  }
  PlayAudioEffect(kAppointSound);
  // The toast needs the pick's name, so it comes before TakeAppointment, which clears the pick.
  Canvas().ShowTip2({kAppointed, {_chooseSurvivor->NickNameLocalization(), BuildName()}});
  TakeAppointment();
}

// The common end of Appoint and Replace, both of which make sure that there is a pick. Writing the
// new id over the old one is all that a replacement takes. The pick is cleared before Refresh so
// that the panel shows the new administrator alone, and the notice goes out last, when the state
// is settled.
void BuildGlyModal::TakeAppointment() {
  _buildInst->glyId = _chooseSurvivor->Id();
  _chooseSurvivor = nullptr;
  Refresh();
  Game().NotifyBuildChange();
}

void BuildGlyModal::Dismiss() {
  // Looked up only for the toast, and before the id is cleared. An id that no longer finds a
  // survivor is cleared all the same.
  if (const SurvivorPtr administrator = _buildInst->Gly()) {
    Canvas().ShowTip2({kDismissed, {administrator->NickNameLocalization()}});
  }
  _buildInst->glyId.clear();
  Refresh();
  Game().NotifyBuildChange();
}

void BuildGlyModal::Replace() {
  const SurvivorPtr administrator = _buildInst->Gly();
  // The toast names both survivors, so both must exist.
  if (!administrator || !_chooseSurvivor) return;
  Canvas().ShowTip2(
      {kReplaced,
       {BuildName(), administrator->NickNameLocalization(), _chooseSurvivor->NickNameLocalization()}});
  TakeAppointment();
}

// Serves the cancel button of Now and the rechoose button of Switch. The panel falls back to the
// current administrator, or to Empty if there is none.
void BuildGlyModal::Unchoose() {
  _chooseSurvivor = nullptr;
  Refresh();
}

void BuildGlyHelpModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  SetLabelArgs("Content/List/Viewport/Content/1", {GlobalText(kAdministratorUnlockLevel)});
  // The same global that Refresh filters candidates by, so the help states the cost that is really
  // applied.
  SetLabelArgs("Content/List/Viewport/Content/2", {GlobalText(kAdministratorEnergyCost)});
  SetLabel("Content/List/Viewport/Content/3", kHelpThird);
}

}  // namespace velkaro
