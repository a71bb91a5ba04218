#include "buildings/handlers/yi_liao_shi_build_handler.h"

#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/lifetime/stat_data.h"
#include "config/global_keys.h"

namespace velkaro {
namespace {

constexpr int kHealingShareParam = 1;
constexpr int kResearchUnlockParam = 2;

constexpr TextId kAntibodyResearch{"764"};
constexpr TextId kCannotAffordResearch{"1558"};

void ConcludeTrial(ExtFunData& research, SurvivorInst& subject) {
  research.isStartRemainDay = false;
  research.successRate = 0;
  if (research.isSuccess) {
    research.AddProcess(Global(kHumanTrialProgress));
  } else {
    subject.ganRanDu += Global(kHumanTrialInfection);
  }
  subject.WorkState = SurvivorWorkStateEnum::IN_HOUSE;
  Game().NotifySurvivorChange();
}

}  // namespace

void YiLiaoShiBuildHandler::OnAddLevelUpInfos(const BuildInst& build, BuildLevelUpInfos& infos) const {
  CheckAddLevelInfo(build, infos, kHealingShareParam);
  CheckAddLockInfo(build, infos, kResearchUnlockParam);
}

void YiLiaoShiBuildHandler::OnNightUse(BuildInst&) { ++Stats().useYiLiaoShiCounter; }

void YiLiaoShiBuildHandler::OnNightFinish(BuildInst& build) {
  ExtFunData& research = build.extFunData;
  if (!research.isBuild) return;
  research.AddProcess(Global(kAntibodyDailyProgress));

  const SurvivorPtr subject = Camp().ShiYanSurvivor();
  if (!subject) {
    research.isStartRemainDay = false;
    research.remainDay = 0;
    return;
  }
  if (!research.isStartRemainDay || research.remainDay > 0) return;
  ConcludeTrial(research, *subject);
  if (research.isSuccess) {
    Camp().AddReport(ReportId::kTrialSucceeded);
  } else {
    Camp().AddReport(ReportId::kTrialFailed, subject->Id());
  }
}

TextId YiLiaoShiBuildHandler::ExtFunNameId(const BuildInst&) const { return kAntibodyResearch; }

BuildHandler::ExtFunOpenParams YiLiaoShiBuildHandler::GetExtFunIsOpen(const BuildInst& build) const {
  if (build.level < UnlockLevel(build, kResearchUnlockParam)) return {};
  return {.Open = true,
          .IsShowTipText = true,
          .IsShowRemainTip = true,
          .Cost = Global(kAntibodyProjectCost),
          .ProgressModalPrefabName = "BuildKangTiProcessModal",
          .BuildJinBiInsufficientTipTextId = kCannotAffordResearch,
          .TipTextComponentType = "YiLiaoShiTextUI"};
}

}  // namespace velkaro
