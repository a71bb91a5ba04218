/*
 * Puts one survivor before the player and carries out the answer. SetSurvivor has to come first,
 * as it fills the card and the button's label. Receive adds the survivor to the camp, Reject lets
 * them go, and both close the modal, show a toast and drop the pointer.
 */
#include "ui/day/visitors/survivor_new_one_modal.h"

#include "app/rich_text.h"
#include "camp/camp_manager.h"
#include "ui/framework/canvas_ui.h"
#include "ui/widgets/survivor_det.h"

namespace velkaro {
namespace {

constexpr TextId kReceiveLabel{"survivor_gate.receive"};
constexpr TextId kTakenToast{"731"};
constexpr TextId kRejectedToast{"751"};
constexpr AudioId kReceiveSound{"2000012"};
constexpr AudioId kRejectSound{"112"};
constexpr std::string_view kTakenColor = "#00FCFF";
// Moves the weapon's sheet clear of the card.
constexpr Vec2 kWeaponOffset{0, 70};

}  // namespace

void SurvivorNewOneModal::OnCreate() {
  AddEventListener("Content/ReceiveBtn")
      .PlaySound(kReceiveSound)
      .OnClick(this, &SurvivorNewOneModal::Receive);
  AddEventListener("Content/RejectBtn").PlaySound(kRejectSound).OnClick(this, &SurvivorNewOneModal::Reject);
}

void SurvivorNewOneModal::SetSurvivor(std::shared_ptr<SurvivorInst> survivor) {
  // Whatever the answer, somebody came: the nightly roll starts counting afresh.
  Camp().newSurvivorP = 0;
  _survivor = std::move(survivor);
  Get<SurvivorDet>("Content/Info").SetSurvivor(_survivor, kWeaponOffset);
  SetLabel("Content/ReceiveBtn", {kReceiveLabel, {_survivor->NickNameLocalization()}});
}

void SurvivorNewOneModal::Receive() {
  // An empty pointer means that nobody was set or that the answer has been given, so a second tap
  // cannot add the same survivor twice.
  if (!_survivor) return;
  Camp().AddSurvivor(_survivor, /*fromInit=*/false);
  Canvas().Close(Self());
  Canvas().ShowTip2({kTakenToast, {WrapColor(_survivor->NickNameLocalization(), kTakenColor)}});
  // Cleared last, because the toast above still needs the name.
  _survivor = nullptr;
}

void SurvivorNewOneModal::Reject() {
  if (!_survivor) return;
  Canvas().Close(Self());
  Canvas().ShowTip2({kRejectedToast, {_survivor->NickNameLocalization()}});
  // Nothing in the camp has to be undone: the survivor was never added, so the modal just lets go
  // of its pointer.
  _survivor = nullptr;
}

}  // namespace velkaro
