/*
 * Sends a volunteer into a human trial and shows the trial while it lasts. Both modals work on the
 * infirmary's extFunData, so the infirmary has to exist before the choosing modal opens. There the
 * chosen survivor is not stored but read from the list's toggle group whenever it is needed.
 * Watching a video sets the success rate to 1; starting draws the outcome at once and stores it
 * with the days left. The second modal reads that record back, but does not reveal the outcome.
 */
#include "ui/buildings/projects/human_trial_dialogs.h"

#include <cmath>
#include <limits>

#include "app/audio_manager.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "config/global_keys.h"
#include "engine/anim/skeleton.h"
#include "engine/core/random.h"
#include "engine/ui/toggle.h"
#include "night/survivors/survivor_skin.h"
#include "rules/my_util.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/dialog.h"
#include "ui/framework/lists/list_context.h"
#include "ui/framework/sel_ad_show_modal.h"
#include "ui/widgets/survivors/survivor_det_modal.h"
#include "ui/widgets/survivors/survivor_equip_choose_item.h"

namespace velkaro {
namespace {

constexpr TextId kOnlyOneAtHome{"1560"};
constexpr TextId kFailureRate{"1853"};
constexpr TextId kTrialStarted{"1542"};
constexpr TextId kSafetyQuestion{"1539"};
constexpr TextId kWatch{"106"};
constexpr TextId kSuccessRate{"1546"};
constexpr TextId kNeverFails{"1521"};
constexpr TextId kMayFail{"1520"};
constexpr TextId kDaysLeft{"1549"};

constexpr AudioId kCloseSound{"2000013"};
constexpr AudioId kStartSound{"349"};
constexpr AudioId kSafetySound{"348"};
constexpr AudioId kSubjectSound{"95"};

constexpr std::string_view kList = "Content/SurvivorList/Viewport/Content";
constexpr int kOnlyOneTipOffset = 150;

ExtFunData& Research() { return Camp().YiLiaoShiBuild()->extFunData; }

// A rate that was never set is stored as 0.
bool IsAboutZero(float value) {
  // The first bound is a millionth of the value itself, so it cannot hold for a number other than
  // 0; the second, about 9.4e-38, decides. In practice this means zero, and a rate of 0.000001
  // still counts as set.
  return std::abs(value) < std::max(0.000001f * std::abs(value), 8 * std::numeric_limits<float>::min());
}

}  // namespace

// --- Choosing a volunteer ---

void BuildRenTiShiYanModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  AddEventListener("Content/StartBtn").OnClick(this, &BuildRenTiShiYanModal::Start);
  AddEventListener("Content/DescBg/SafeBtn").OnClick(this, &BuildRenTiShiYanModal::OfferSafety);
  // Fills in the configured chance when no rate is set. A rate that is already there, such as the
  // 1 from the video, is kept.
  if (IsAboutZero(Research().successRate)) Research().successRate = Global(kHumanTrialChance);
}

void BuildRenTiShiYanModal::OnEnable() {
  RefreshUser();
  RefreshDesc();
  SetShown("Content/DescBg/Safe", false);

  const SurvivorList volunteers = Camp().InHouseSurvivorsDefSort();
  // The list is captured by reference, so this binder is meant to run within Refresh. The handlers
  // it leaves on the items do not touch the list.
  Get<ListContext>(kList).Refresh(volunteers, [this, &volunteers](const SurvivorPtr& survivor, Object& item) {
    item.Get<SurvivorEquipChooseItem>().Set(*survivor);
    auto& toggle = item.Get<Toggle>("Toggle");
    // The new value is ignored: RefreshUser asks the group, which gives the right answer both for
    // the toggle going off and for the one going on.
    toggle.OnChanged.Connect(this, [this](bool) { RefreshUser(); });
    // The last survivor at home cannot be sent. The toggle is locked, and a tap on it explains
    // why.
    if (volunteers.size() == 1) {
      toggle.SetInteractable(false);
      AddEventListener(toggle.Self()).OnClick(this, [](Object& tapped) {
        Canvas().ShowInfoTip(kOnlyOneAtHome, tapped, kOnlyOneTipOffset);
      });
    }
  });
}

// Goes from the active toggle to its parent, the list item, whose name is used as the key to look
// the survivor up. Items therefore have to be named by survivor, and the toggle has to sit
// directly under the item.
SurvivorPtr BuildRenTiShiYanModal::Chosen() const {
  const Ref<ToggleGroup> group = Child(kList).TryGet<ToggleGroup>();
  const Ref<Toggle> on = group ? group->ActiveToggle() : nullptr;
  if (!on || !on->IsOn()) return nullptr;
  return Camp().FindSurvivor(on->Self().Parent()->Name());
}

void BuildRenTiShiYanModal::RefreshUser() const {
  const SurvivorPtr chosen = Chosen();
  SetLabel("Content/User/Name", chosen ? chosen->NickNameLocalization() : std::string());
  SetShown("Content/User/Tip", !chosen);
  SetShown("Content/User/Bg", !!chosen);
  SetShown("Content/User/Icon", !!chosen);
  if (chosen) SetSkin(Get<Skeleton>("Content/User/Icon"), *chosen);
  // The start button follows the choice, so it can be pressed just while somebody is chosen.
  SetInteractable("Content/StartBtn", !!chosen);
}

void BuildRenTiShiYanModal::RefreshDesc() const {
  const float rate = Research().successRate;
  // The text gives the chance of failure, the rest of the success rate: 0.7 leaves 0.3.
  SetLabel("Content/DescBg/DeadValue", {kFailureRate, {MyUtil::ToPercentShow(1 - rate)}});
  SetLabelArgs("Content/DescBg/Desc", {GlobalText(kHumanTrialDays), MyUtil::ToPercentShow(rate),
                                       MyUtil::ToPercentShow(Global(kHumanTrialProgress)),
                                       MyUtil::ToPercentShow(Global(kHumanTrialInfection))});
}

void BuildRenTiShiYanModal::Start() {
  PlayAudioEffect(kStartSound);
  const SurvivorPtr volunteer = Chosen();
  if (!volunteer) return;
  volunteer->WorkState = SurvivorWorkStateEnum::RENTI_SHIYAN;
  Game().NotifySurvivorChange();
  ExtFunData& research = Research();
  research.isStartRemainDay = true;
  research.remainDay = Global(kHumanTrialDays);
  // The outcome is settled now and not on the day the trial ends. With a rate of 0.7, a draw of
  // 0.65 succeeds and one of 0.8 fails.
  research.isSuccess = Random().Value() <= research.successRate;
  // The log entry is for the first trial, so later ones do not add another.
  if (!Camp().HasLogInst(LogTypeEnum::FirstShiYan)) Camp().AddLogInst(LogTypeEnum::FirstShiYan);
  Canvas().CloseModal();
  Canvas().ShowTip2({kTrialStarted, {GlobalText(kHumanTrialDays)}});
  // Sent after the research record is complete, so listeners find the running trial in it.
  Game().NotifyBuildChange();
}

void BuildRenTiShiYanModal::OfferSafety() {
  PlayAudioEffect(kSafetySound);
  Canvas()
      .ShowDialog(kSafetyQuestion, kWatch,
                  {this,
                   [this] {
                     SelAdShowModal::Show({this, &BuildRenTiShiYanModal::OnSafetyAd});
                   }})
      .SetAdOk();
}

// Without the reward the rate stays as it was and the offer remains open. With it, the failure
// chance becomes exactly 0, the offer gives way to the safe mark, and the description is written
// anew from the rate.
void BuildRenTiShiYanModal::OnSafetyAd(bool rewarded) {
  if (!rewarded) return Canvas().ShowInfoTip(kAdFailedText, Self());
  Research().successRate = 1;
  RefreshDesc();
  SetShown("Content/DescBg/SafeBtn", false);
  SetShown("Content/DescBg/Safe", true);
}

// --- The trial under way ---

void BuildRenTiShiYanTipModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  AddEventListener("Content/List/1").PlaySound(kSubjectSound).OnClick(this, [] {
    // The survivor is looked up at the tap, so nothing opens if the trial has no subject by then.
    if (const SurvivorPtr subject = Camp().ShiYanSurvivor()) SurvivorDetModal::Show(subject, false);
  });
}

void BuildRenTiShiYanTipModal::OnEnable() {
  const SurvivorPtr subject = Camp().ShiYanSurvivor();
  if (!subject) return;
  const ExtFunData& research = Research();
  const float failure = 1 - research.successRate;
  SetLabel("Content/List/1/ValueBg/Value", subject->NickNameLocalization());
  SetLabel("Content/List/2/ValueBg/Value", {kSuccessRate, {MyUtil::ToPercentShow(research.successRate)}});
  SetLabel("Content/List/3/ValueBg/Value",
           {IsAboutZero(failure) ? kNeverFails : kMayFail, {MyUtil::ToPercentShow(failure)}});
  SetLabel("Content/List/4/ValueBg/Value", {kDaysLeft, {research.remainDay}});
}

}  // namespace velkaro
