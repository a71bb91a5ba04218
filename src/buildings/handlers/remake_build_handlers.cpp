/*
 * Handles level-ups for remake buildings and closes their jobs when a night finishes. The counter
 * in num starts at a configured step, and each level-up adds that step again.
 */
#include "buildings/handlers/remake_build_handlers.h"

#include <algorithm>

#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/save_checks.h"

namespace velkaro {
namespace {

constexpr int kLevelParam = 1;
constexpr int kHighestRemakeLevel = 10;

constexpr TextId kAtHighestLevel{"2561"};

int CounterStep(const BuildInst& build) { return ParseInt(build.Param(kLevelParam).base); }

std::string LevelText(int level) { return fmt::format("Lv.{}", level); }

}  // namespace

void RemakeBuildHandler::OnInit(BuildInst& build) { build.num = CounterStep(build); }

void RemakeBuildHandler::OnLevelUp(BuildInst& build) { AddToTally(build.num, CounterStep(build)); }

void RemakeBuildHandler::OnAddLevelUpInfos(const BuildInst& build, BuildLevelUpInfos& infos) const {
  // At level 9 this shows "Lv.9" and "Lv.10". From level 10 on, the first text stays at "Lv.10"
  // and the second says that the highest level is reached.
  infos.push_back(
      {std::string(build.Param(kLevelParam).nameId), LevelText(std::min(build.level, kHighestRemakeLevel)),
       build.level < kHighestRemakeLevel ? LevelText(build.level + 1) : Translate(kAtHighestLevel)});
}

void ShengHuaBuildHandler::OnNightFinish(BuildInst& build) {
  ExtFunData& job = build.extFunData;
  if (!job.isBuild) return;
  // A job whose survivor is gone is dropped without a result, even if its days are up.
  if (!Camp().FindSurvivor(job.survivorId)) {
    job.isBuild = false;
  } else if (job.remainDay <= 0) {
    build.ShengHuaFinish();
  }
}

void WuqiBuildHandler::OnNightFinish(BuildInst& build) {
  if (build.extFunData.isBuild && build.extFunData.remainDay <= 0) build.WeaponFeatureFinish();
}

}  // namespace velkaro
