/*
 * Lets the player decide about the visitors kept in the camp's NewSurvivors list. The modal stores
 * no survivors itself: cards, buttons and callbacks work with an index, 0 or 1, and look the
 * visitor up afresh each time. Taking one, taking all and rejecting each pass through a dialog,
 * and the camp's list is emptied only once that is confirmed. An elite visitor can be taken alone
 * only after a video, remembered in the camp's IsAdLookedNewSurvivor.
 */
#include "ui/day/visitors/survivor_new_two_modal.h"

#include <string>

#include "app/audio_manager.h"
#include "app/rich_text.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/dialog_ad.h"
#include "ui/framework/sel_ad_show_modal.h"
#include "ui/framework/states/disable_view.h"
#include "ui/widgets/survivor_det.h"

namespace velkaro {
namespace {

constexpr TextId kOneTakenToast{"731"};
constexpr TextId kAllTakenToast{"visitors.all_joined"};
constexpr TextId kListComma{"widgets.list_comma"};
constexpr TextId kTakeOneQuestion{"730"};
constexpr TextId kRejectQuestion{"727"};
constexpr TextId kRejectedToast{"729"};
constexpr TextId kTakeBothOffer{"732"};
constexpr TextId kTakeBothOk{"106"};
constexpr TextId kYes{"68"};
constexpr TextId kNotYet{"728"};
constexpr TextId kTakeBothFailed{"742"};
constexpr TextId kEliteLocked{"2762"};
constexpr TextId kEliteOffer{"2763"};
constexpr TextId kEliteUnlocked{"2764"};
constexpr TextId kEliteReceive{"725"};

constexpr AudioId kReceive1Sound{"2000009"};
constexpr AudioId kReceive2Sound{"2000011"};
constexpr AudioId kAllSound{"2000010"};
constexpr AudioId kRejectSound{"2000007"};
constexpr AudioId kCancelSound{"2000008"};

constexpr std::string_view kTakenColor = "#00FCFF";
constexpr std::string_view kStaysColor = "#FFEA00";
constexpr std::string_view kLeavesColor = "#FF1237";

// Indexes count from 0 but the objects from 1, so index 0 gives Content/Receive1Btn.
std::string ReceiveBtn(int index) { return fmt::format("Content/Receive{}Btn", index + 1); }

// Gives null when the list is too short, so with a single visitor index 1 is simply nobody.
// Callers have to check. The result is a shared pointer of its own and outlives the clearing of
// the list.
SurvivorPtr Visitor(int index) {
  const SurvivorList& visitors = Camp().NewSurvivors();
  return index < static_cast<int>(visitors.size()) ? visitors[index] : nullptr;
}

}  // namespace

void SurvivorNewTwoModal::OnCreate() {
  AddEventListener("Content/Receive1Btn").OnClick(this, [this] { OnReceive(0); });
  AddEventListener("Content/Receive2Btn").OnClick(this, [this] { OnReceive(1); });
  AddEventListener("Content/AllReceiveBtn")
      .PlaySound(kAllSound)
      .OnClick(this, &SurvivorNewTwoModal::OfferAll);
  AddEventListener("Content/RejectBtn").PlaySound(kRejectSound).OnClick(this, &SurvivorNewTwoModal::Reject);
  AddCloseListener("Content/CancelBtn", kCancelSound);
}

// Both places are filled again at each activation, so the cards follow whatever the camp's list
// holds by then.
void SurvivorNewTwoModal::OnActiveModal() {
  SetSurvivorInfo(0);
  SetSurvivorInfo(1);
}

// A place without a visitor hides both its card and its button. The lock is judged per visitor, so
// an ordinary one next to a locked elite can be taken at once.
void SurvivorNewTwoModal::SetSurvivorInfo(int index) const {
  const std::string button = ReceiveBtn(index);
  const std::string card = fmt::format("Content/SurvivorItem{}", index + 1);
  const SurvivorPtr visitor = Visitor(index);
  SetShown(button, visitor != nullptr);
  SetShown(card, visitor != nullptr);
  if (!visitor) return;

  const std::string name = visitor->NickNameLocalization();
  Get<SurvivorDet>(card).SetSurvivor(visitor);
  auto& look = Get<DisableView>(button);
  // Disable changes the look, but the button still has to take taps: OnReceive answers them with
  // the video offer.
  if (visitor->isJingYing && !Camp().IsAdLookedNewSurvivor) {
    look.Disable();
    SetLabel(button, {kEliteLocked, {name}});
  } else {
    look.Enable(true);
    SetLabel(button, {visitor->isJingYing ? kEliteReceive : TextId("survivor_gate.receive"), {name}});
  }
}

void SurvivorNewTwoModal::OnReceive(int index) {
  const SurvivorPtr visitor = Visitor(index);
  if (!visitor) return;
  // The same test as in SetSurvivorInfo, and the two must agree, or a button would look open and
  // still ask for a video.
  if (visitor->isJingYing && !Camp().IsAdLookedNewSurvivor) {
    DialogAd::Show().HideTip().SetAdId(SlotIdSurvivor).Set(kEliteOffer, {this, [this, index] {
                                                                           UnlockElite(index);
                                                                         }});
    return;
  }
  PlayAudioEffect(index == 0 ? kReceive1Sound : kReceive2Sound);
  Camp().NewSurvivorState = 1;
  // The other place is the one that is not index: 0 gives 1, and 1 gives 0. It may be empty, and
  // then the question gets an empty name.
  const SurvivorPtr other = Visitor((index + 1) % 2);
  const std::string leaving = other ? other->NickNameLocalization() : std::string();
  Canvas().ShowDialog(
      {kTakeOneQuestion,
       {WrapColor(visitor->NickNameLocalization(), kStaysColor), WrapColor(leaving, kLeavesColor)}},
      kYes, kNotYet, {this, [this, index] { Receive(index); }});
}

// Runs after the offered video. It only opens the way: the visitor still has to be chosen with
// another tap, which then passes the test in OnReceive.
void SurvivorNewTwoModal::UnlockElite(int index) {
  Canvas().ShowTip2(kEliteUnlocked);
  Camp().IsAdLookedNewSurvivor = true;
  Get<DisableView>(ReceiveBtn(0)).Enable(true);
  Get<DisableView>(ReceiveBtn(1)).Enable(true);
  if (const SurvivorPtr visitor = Visitor(index))
    SetLabel(ReceiveBtn(index), {kEliteReceive, {visitor->NickNameLocalization()}});
}

void SurvivorNewTwoModal::Receive(int index) {
  // Looked up again because the dialog's callback carried only the index, and the list may have
  // changed while the question was open.
  const SurvivorPtr visitor = Visitor(index);
  if (!visitor) return;
  CampManager& camp = Camp();
  // The unlock is used up with this choice, so an elite who comes later starts out locked again.
  camp.IsAdLookedNewSurvivor = false;
  camp.AddSurvivor(visitor, /*fromInit=*/false);
  // This sends the other visitor away as well. The local pointer keeps the chosen one valid for
  // the toast below.
  camp.ClearNewSurvivors();
  Canvas().Close(Self());
  Canvas().ShowTip2({kOneTakenToast, {WrapColor(visitor->NickNameLocalization(), kTakenColor)}});
}

// There is no elite test on this path: the one video covers everybody in the list, locked or not.
void SurvivorNewTwoModal::OfferAll() {
  Canvas()
      .ShowDialog(kTakeBothOffer, kTakeBothOk,
                  {this,
                   [this] {
                     SelAdShowModal::Show({this, &SurvivorNewTwoModal::OnAllAdEnd});
                   }})
      .SetAdOk();
}

void SurvivorNewTwoModal::OnAllAdEnd(bool rewarded) {
  // Without the reward nobody is taken in. The offer is put up again, so the player can retry or
  // decline.
  if (!rewarded) {
    OfferAll();
    Canvas().ShowTip2(kTakeBothFailed);
    return;
  }
  Canvas().CloseDialog();
  CampManager& camp = Camp();
  // A copy, because taking them in is no reason for the list to stay as it is.
  const SurvivorList visitors = camp.NewSurvivors();
  std::string names;
  for (const SurvivorPtr& visitor : visitors) {
    camp.AddSurvivor(visitor, /*fromInit=*/false);
    // The comma goes in front of each name but the first, so two visitors read as one name, a
    // comma and the other, with none left over at the end.
    if (!names.empty()) names += Translate(kListComma);
    names += visitor->NickNameLocalization();
  }
  camp.NewSurvivorState = 1;
  camp.ClearNewSurvivors();
  Canvas().Close(Self());
  Canvas().ShowTip2({kAllTakenToast, {WrapColor(names, kTakenColor)}});
}

// Both walk away for good, and the question is as red as the button that asked it.
void SurvivorNewTwoModal::Reject() {
  // All changes sit inside the confirming callback, so answering with kNotYet leaves the visitors
  // waiting and this modal open.
  Canvas()
      .ShowDialog(kRejectQuestion, kYes, kNotYet,
                  {this,
                   [this] {
                     Canvas().ShowTip2(kRejectedToast);
                     Camp().ClearNewSurvivors();
                     Camp().NewSurvivorState = 2;
                     Canvas().Close(Self());
                   }})
      .SetDestroys();
}

}  // namespace velkaro
