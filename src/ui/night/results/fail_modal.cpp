/*
 * Tells the player that the run is lost and offers to end it, reload or retry. `OnCreate` wires
 * the buttons and settles whether a retry is on offer; `OnEnable` sets the title and plays the
 * screen in, with the buttons deaf until the end. `SetFailByFaZhe` overwrites the title and hides
 * both retry buttons, so it has to be called after those two.
 */
#include "ui/night/results/fail_modal.h"

#include "app/audio_manager.h"
#include "app/scenes.h"
#include "app/time_scale.h"
#include "engine/anim/tweens.h"
#include "engine/ui/widget.h"
#include "night/fight_manager.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/dialog_ad.h"
#include "ui/framework/effects/anim_helper.h"
#include "ui/night/results/fail_end_modal.h"

namespace velkaro {
namespace {

constexpr TextId kAllDown{"198"};
constexpr TextId kCampFell{"199"};
constexpr TextId kRuleTitle{"2676"};
constexpr TextId kRuleLine1{"2677"};
constexpr TextId kRuleLine2{"2678"};
constexpr TextId kRuleLine3{"2679"};
constexpr TextId kRetryOffer{"2770"};
constexpr TextId kRetryGranted{"2771"};
constexpr TextId kNoRetryLeft{"2772"};
constexpr TextId kReloadQuestion{"2773"};
constexpr TextId kConfirm{"1839"};
constexpr AudioId kRetrySound{"296"};
constexpr AudioId kGiveUpSound{"297"};

constexpr int kRetriesPerNight = 1;
constexpr float kMaskSeconds = 1.5f;
constexpr float kLineSeconds = 1;
constexpr float kMusicFadeSeconds = 1;

// Opens the score without calling its `Set`, so it shows the live run and books it on its own
// start.
void EndRun() {
  Audio().FadeBackground(kMusicFadeSeconds);
  Canvas().ShowModal<FailEndModal>();
}

void Reload() {
  ResetTimeScale();
  LoadGameScene();
}

void Retry() {
  Canvas().CloseModal();
  Canvas().ShowModal("AgainTipModal");
  Canvas().ShowTip2(kRetryGranted);
}

}  // namespace

void FailModal::SetFailByFaZhe() {
  SetLabel("Tit1/Text", kRuleTitle);
  SetLabel("Content/Text1", kRuleLine1);
  SetLabel("Content/Text2", kRuleLine2);
  SetLabel("Content/Text3", kRuleLine3);
  // `OnCreate` shows one of these two, whichever fits the death count, so both have to be hidden.
  SetShown("ButtonW/AgainButton", false);
  SetShown("ButtonW/DisableButton", false);
}

void FailModal::OnCreate() {
  AddEventListener("ButtonW/EndButton").PlaySound(kGiveUpSound).OnClick(this, EndRun);
  AddEventListener("ButtonW/LoadButton").OnClick(this, [this] {
    Canvas().ShowDialog(kReloadQuestion, kConfirm, {this, Reload});
  });
  AddEventListener("ButtonW/AgainButton").PlaySound(kRetrySound).OnClick(this, &FailModal::OfferRetry);
  AddEventListener("ButtonW/DisableButton").OnClick(this, [] { Canvas().ShowTip2(kNoRetryLeft); });

  // With a limit of 1, a `DeadNum` of 0 or 1 still offers the retry and 2 does not. Without a
  // fight there is nothing to resume, and the disabled button is shown.
  const FightManager* fight = FightManager::Instance();
  const bool mayRetry = fight && fight->DeadNum() <= kRetriesPerNight;
  SetShown("ButtonW/AgainButton", mayRetry);
  SetShown("ButtonW/DisableButton", !mayRetry);
}

void FailModal::OnEnable() {
  if (const FightManager* fight = FightManager::Instance())
    SetLabel("Tit1/Text", fight->GetFailEnum() == FailEnum::Survivor ? kAllDown : kCampFell);
  // Ending the run opens its score over this picture, and the buttons take seconds to come.
  Canvas().RasteriseBackdropAhead(FailEndModal::kLostBackdrop);
  ShowTxt();
}

// The field fades to black, and the black to this screen.
void FailModal::ShowTxt() {
  // All but the mask is hidden first, which leaves the field in view while the mask closes over
  // it. The mask fades in for 1.5 seconds and holds for 1.5, the parts are switched on behind it,
  // and it is gone at 4.5. Three lines and the buttons then take a second each, until 8.5. The
  // buttons are active long before that, so the pointer is shut off until the sequence completes.
  ShowAllButMask(false);
  Get<Widget>("ButtonW").SetIgnoresPointer(true);

  const Sequence reveal(this);
  reveal.Append(AnimHelper::MyFadeIn(Child("Mask"), kMaskSeconds))
      .AppendInterval(kMaskSeconds)
      .AppendCallback(this, [this] { ShowAllButMask(true); })
      .Append(AnimHelper::MyFadeOut(Child("Mask"), kMaskSeconds));
  for (const char* part : {"Content/Text1", "Content/Text2", "Content/Text3", "ButtonW"})
    reveal.Append(AnimHelper::MyFadeIn(Child(part), kLineSeconds));
  reveal.RealTime().OnComplete(this, [this] { Get<Widget>("ButtonW").SetIgnoresPointer(false); });
}

void FailModal::ShowAllButMask(bool shown) const {
  for (const Ref<Object>& part : Self().Children()) part->SetActive(shown || part->Name() == "Mask");
}

// Starts no retry itself: `Retry` goes to the dialog as its callback and opens the countdown
// modal.
void FailModal::OfferRetry() {
  DialogAd::Show().HideTip().SetAdId(SlotIdFailAgain).Set(kRetryOffer, {this, Retry});
}

}  // namespace velkaro
