/*
 * Heals survivors at night and runs a research project whose progress grows a little each night
 * and further with each successful trial on a survivor. The state lives in the building's
 * extFunData, and the handler keeps none of its own. A finished trial is settled on one of two
 * paths: silently with a camp report in OnNightFinish, or with a dialog in
 * OnOpenExtFunRemainDayFinishModal. Both clear isStartRemainDay, which OnNightFinish checks before
 * it settles anything, so a result already shown is not applied again at night.
 */
#include "buildings/handlers/yi_liao_shi_build_handler.h"

#include "app/audio_manager.h"
#include "buildings/yi_liao_shi_fight_mono.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/lifetime/stat_data.h"
#include "combat/field_utils.h"
#include "combat/healther_controller.h"
#include "config/global_keys.h"
#include "night/field/fight_data.h"
#include "night/survivors/survivor_controller.h"
#include "night/survivors/survivor_manager.h"
#include "rules/game_utils.h"
#include "ui/buildings/projects/build_ext_fun_dialogs.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/tip_dialog2.h"

namespace velkaro {
namespace {

constexpr int kHealingShareParam = 1;
// The base of this parameter is a level, read through UnlockLevel, and not an amount that grows
// with the building.
constexpr int kResearchUnlockParam = 2;

constexpr TextId kAntibodyResearch{"764"};
constexpr TextId kResearchLocked{"1523"};
constexpr TextId kCannotAffordResearch{"1558"};
constexpr TextId kResearchStarted{"1559"};
constexpr TextId kTrialFailedTitle{"1554"};
constexpr TextId kTrialFailed{"1555"};
constexpr TextId kTrialSucceededTitle{"1556"};
constexpr TextId kTrialSucceeded{"1557"};

constexpr AudioId kOpenSound{"344"};
constexpr AudioId kConfirmSound{"346"};
constexpr AudioId kCancelSound{"345"};
constexpr AudioId kSuccessSound{"342"};
constexpr AudioId kFailureSound{"343"};
constexpr AudioId kSuccessOkSound{"350"};
constexpr AudioId kFailureOkSound{"351"};

constexpr std::string_view kTreatmentEffect = "紧急治疗_SkeletonData";
constexpr Vec2 kTreatmentOffset{0, -0.5f};
constexpr int kTreatmentPasses = 2;

std::string Percent(int progress) { return fmt::format("{}%", progress); }

void SendHome(SurvivorInst& subject) {
  subject.WorkState = SurvivorWorkStateEnum::IN_HOUSE;
  Game().NotifySurvivorChange();
}

// The night path's settlement, without sound or dialog. It leaves isSuccess untouched because
// OnNightFinish reads it again afterwards to choose the report. Success moves the research
// forward, while failure raises the subject's ganRanDu; either way the subject goes back to
// IN_HOUSE.
void ConcludeTrial(ExtFunData& research, SurvivorInst& subject) {
  research.isStartRemainDay = false;
  research.successRate = 0;
  if (research.isSuccess) {
    research.AddProcess(Global(kHumanTrialProgress));
  } else {
    subject.ganRanDu += Global(kHumanTrialInfection);
  }
  SendHome(subject);
}

}  // namespace

void YiLiaoShiBuildHandler::OnAddLevelUpInfos(const BuildInst& build, BuildLevelUpInfos& infos) const {
  CheckAddLevelInfo(build, infos, kHealingShareParam);
  CheckAddLockInfo(build, infos, kResearchUnlockParam);
}

void YiLiaoShiBuildHandler::OnFightStart(BuildInst& build) {
  // The station hangs under the field's own object because YiLiaoShiFightMono::Instance searches
  // the children there.
  if (build.HasGly()) FightData::Instance().Self().AddChild("YiLiaoShi").Add<YiLiaoShiFightMono>();
}

void YiLiaoShiBuildHandler::OnNightUse(BuildInst& build) {
  ++Stats().useYiLiaoShiCounter;
  const float share = build.paramLevelValue(kHealingShareParam);
  for (const Ref<SurvivorController>& figure : SurvivorManager::Instance().AllSurvivors()) {
    if (!figure) continue;
    // The amount comes from each survivor's own FinalInitHealth, not from the health they have
    // left, so the badly hurt gain no less than the others.
    figure->AddHealth(GameUtils::PercentCal(figure->GetHealther()->FinalInitHealth(), share));
    // It follows the survivor, from where it stands on them.
    Object& effect =
        GameUtils::PlaySkeletonEffect(kTreatmentEffect, kTreatmentOffset, "on", kTreatmentPasses);
    figure->SetEffectObjectParent(effect);
  }
}

void YiLiaoShiBuildHandler::OnNightFinish(BuildInst& build) {
  ExtFunData& research = build.extFunData;
  if (!research.isBuild) return;
  const SurvivorPtr subject = Camp().ShiYanSurvivor();
  // Without a subject the trial is dropped along with its remaining days, but the research itself
  // goes on and still gets its daily progress below.
  if (!subject) {
    research.isStartRemainDay = false;
    research.remainDay = 0;
  }
  research.AddProcess(Global(kAntibodyDailyProgress));
  // A trial is settled only when its days have run out: with remainDay at 1 it waits for a later
  // night, with 0 it concludes now. The daily progress has been added by then in either case.
  if (!subject || !research.isStartRemainDay || research.remainDay > 0) return;
  ConcludeTrial(research, *subject);
  if (research.isSuccess) {
    Camp().AddReport(ReportId::kTrialSucceeded);
  } else {
    Camp().AddReport(ReportId::kTrialFailed, subject->Id());
  }
}

TextId YiLiaoShiBuildHandler::ExtFunNameId(const BuildInst&) const { return kAntibodyResearch; }

BuildHandler::ExtFunOpenParams YiLiaoShiBuildHandler::GetExtFunIsOpen(const BuildInst& build) const {
  // Below the unlock level the default parameters go back, with Open false. For an unlock level of
  // 3, level 2 is closed and level 3 is open.
  if (build.level < UnlockLevel(build, kResearchUnlockParam)) return {};
  return {.Open = true,
          .IsShowTipText = true,
          .IsShowRemainTip = true,
          .Cost = Global(kAntibodyProjectCost),
          .ProgressModalPrefabName = "BuildKangTiProcessModal",
          .BuildJinBiInsufficientTipTextId = kCannotAffordResearch,
          .TipTextComponentType = "YiLiaoShiTextUI"};
}

void YiLiaoShiBuildHandler::OnClickExtFunBtn(BuildInst& build) {
  if (!GetExtFunIsOpen(build).Open) {
    return Canvas().ShowTip2({kResearchLocked, {UnlockLevel(build, kResearchUnlockParam)}});
  }
  PlayAudioEffect(kOpenSound);
  if (build.extFunData.isBuild) {
    Canvas().ShowModal<BuildKangTiProcessModal>();
  } else {
    Canvas()
        .ShowModal<BuildExtFunConfirmModal>("Prefabs/Game/UIPanel/BuildKangTiConfirmModal")
        .SetBuildInst(Camp().FindBuild(build.Kind()), kConfirmSound, kCancelSound);
  }
}

void YiLiaoShiBuildHandler::OnExtFunStartBuild(BuildInst&) { Canvas().ShowTip2(kResearchStarted); }

void YiLiaoShiBuildHandler::OnOpenExtFunRemainDayFinishModal(BuildInst& build) {
  ExtFunData& research = build.extFunData;
  research.isStartRemainDay = false;
  research.successRate = 0;
  // Sent before the subject is looked up, so listeners learn that the trial is over even when
  // nobody is left to receive the result.
  Game().NotifyBuildChange();
  // The volunteer died or left while the trial ran: there is nobody to tell the result of.
  const SurvivorPtr subject = Camp().ShiYanSurvivor();
  if (!subject) return;

  if (!research.isSuccess) {
    PlayAudioEffect(kFailureSound);
    subject->ganRanDu += Global(kHumanTrialInfection);
    SendHome(*subject);
    TipDialog2::Show()
        .SetIconFail()
        .SetOkAudioId(kFailureOkSound)
        .SetTitle(kTrialFailedTitle)
        .SetContent({kTrialFailed, {subject->NickNameLocalization()}});
    return;
  }
  PlayAudioEffect(kSuccessSound);
  // Kept because AddProcess changes processVal in place and the dialog shows both values. If it
  // goes from 40 to 55, the text receives 40% and 55%.
  const int before = research.processVal;
  research.AddProcess(Global(kHumanTrialProgress));
  // The check follows the added progress. When it reports the ending, the subject is not sent home
  // and no result dialog opens.
  if (Camp().CheckGameCompletionPerfect()) return;
  SendHome(*subject);
  TipDialog2::Show()
      .SetOkAudioId(kSuccessOkSound)
      .SetTitle(kTrialSucceededTitle)
      .SetContent({kTrialSucceeded,
                   {subject->NickNameLocalization(), Percent(before), Percent(research.processVal)}});
}

}  // namespace velkaro
