/*
 * Presents a pile, lets the player choose a worker and sends that worker to clear it. Set shows
 * the pile and its cost with the OK button locked; OpenChoice opens the list of survivors, and
 * OnResultData stores the pick and unlocks the button. Confirm then charges the worker and passes
 * the pile to the worker's figure on the map. ShowPile also serves LaJiFinishModal, so both
 * dialogs describe a pile alike.
 */
#include "ui/features/scavenging/la_ji_modal.h"

#include "app/audio_manager.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/outings/la_ji_inst.h"
#include "camp/survivors/survivor_inst.h"
#include "config/day_rows.h"
#include "engine/anim/skeleton.h"
#include "night/survivors/survivor_controller.h"
#include "night/survivors/survivor_skin.h"
#include "night/walkers/free_walk.h"
#include "rules/my_util.h"
#include "ui/features/scavenging/la_ji_choose_survivor_modal.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr AudioId kTapSound{"468"};
constexpr AudioId kCancelSound{"476"};

constexpr TextId kOrdinaryPile{"2647"};
constexpr TextId kContaminatedPile{"2648"};
// Ordered by size from 1; ShowPile derives its index from this order and its upper limit from the
// length.
constexpr std::array kSizeNames{TextId{"2649"}, TextId{"2650"}, TextId{"2651"}};
constexpr TextId kEnergyCost{"2653"};
constexpr TextId kInfectionCost{"2654"};

// The dialog names the energy that an ordinary pile costs, and the infection that any other brings.
constexpr int kOrdinaryType = 1;

}  // namespace

void LaJiModal::OnCreate() {
  AddEventListener("Content/Help").PlaySound(kTapSound).OnClick(this, [] {
    Canvas().ShowModal<LaJiHelpModal>("Prefabs/Game/UIPanel/LaJi/LaJiHelpModal");
  });
  AddEventListener("Content/OkBtn").OnClick(this, &LaJiModal::Confirm);
  AddCloseListener("Content/CancelBtn", kCancelSound);
  AddEventListener("Content/Survivor").PlaySound(kTapSound).OnClick(this, &LaJiModal::OpenChoice);
  AddEventListener("Content/SurvivorName").PlaySound(kTapSound).OnClick(this, &LaJiModal::OpenChoice);
}

// The screen passed in must have the item, type and mode parts under the same paths. It only turns
// a picture on, so it expects the others to be hidden already.
void LaJiModal::ShowPile(BaseUi& screen, const LaJiInst& pile) {
  screen.SetShown("Content/Item/" + std::to_string(pile.DataId()), true);
  screen.SetLabelArgs("Content/Type",
                      {Translate(pile.Type == kOrdinaryType ? kOrdinaryPile : kContaminatedPile)});
  // Sizes outside the names take the nearest one: 0 becomes 1 and gives index 0, and 5 becomes 3
  // and gives index 2.
  const size_t size = std::clamp<size_t>(static_cast<size_t>(pile.Size), 1, kSizeNames.size());
  screen.SetLabelArgs("Content/Mode", {Translate(kSizeNames[size - 1])});
}

void LaJiModal::Set(std::shared_ptr<LaJiInst> laJiInst) {
  _laJiInst = std::move(laJiInst);
  ShowPile(*this, *_laJiInst);
  const cfg::LaJi& row = _laJiInst->Data();
  SetShown("Content/EnergyCost", _laJiInst->Type == kOrdinaryType);
  SetShown("Content/InfectionCost", _laJiInst->Type != kOrdinaryType);
  if (_laJiInst->Type == kOrdinaryType) {
    SetLabel("Content/CostTip", {kEnergyCost, {row.EnergyCost}});
  } else {
    SetLabel("Content/CostTip", {kInfectionCost, {MyUtil::ToPercentShow(row.GanranAdd)}});
  }
  // Locked until OnResultData brings a worker.
  SetInteractable("Content/OkBtn", false);
  SetShown("Content/Survivor/Mask", false);
}

void LaJiModal::OpenChoice() {
  Canvas()
      .ShowModal<LaJiChooseSurvivorModal>("Prefabs/Game/UIPanel/LaJi/LaJiChooseSurvivorModal")
      .Set(_laJiInst);
}

void LaJiModal::OnResultData(const std::any& data) {
  // The pointer form of any_cast gives null for empty or other data instead of throwing. Closing
  // the list without a pick therefore leaves an earlier choice as it was.
  const auto* worker = std::any_cast<std::shared_ptr<SurvivorInst>>(&data);
  if (!worker || !*worker) return;
  _survivorInst = *worker;
  SetInteractable("Content/OkBtn", true);
  SetShown("Content/Survivor/Mask", true);
  SetSkin(Get<Skeleton>("Content/Survivor/Mask/Skin"), *_survivorInst);
  SetShown("Content/SurvivorName", true);
  SetLabel("Content/SurvivorName/Text", _survivorInst->NickNameLocalization());
}

void LaJiModal::Confirm() {
  // Keeps the costs from being charged without a worker, even if the button's lock were bypassed.
  if (!_survivorInst) return;
  PlayAudioEffect(kDialogOkSound);
  const cfg::LaJi& row = _laJiInst->Data();
  // Both costs are paid, whichever one the dialog names.
  _survivorInst->SetEnergy(_survivorInst->Energy() - row.EnergyCost);
  _survivorInst->ganRanDu += row.GanranAdd;
  // A survivor may have no figure, and a figure no walker, so both are tested before the pile is
  // handed on.
  if (SurvivorController* figure = SurvivorController::Of(*_survivorInst)) {
    if (const Ref<FreeWalk> walker = figure->TryGet<FreeWalk>()) walker->ClearLaJi(*_laJiInst);
  }
  Canvas().CloseModal();
}

void LaJiHelpModal::OnCreate() { AddCloseListener("Content/Close", /*sound=*/{}); }

}  // namespace velkaro
