/*
 * Pays out what buildings yield when a night ends: energy and hardiness for resting survivors,
 * electricity, and water. Each payout is skipped while the building is under construction.
 */
#include "buildings/handlers/yield_build_handlers.h"

#include "camp/camp_manager.h"
#include "config/build_rows.h"

namespace velkaro {
namespace {

constexpr int kYieldParam = 1;

}  // namespace

void SuSheBuildHandler::OnAddLevelUpInfos(const BuildInst& build, BuildLevelUpInfos& infos) const {
  CheckAddLevelInfo(build, infos, kYieldParam);
}

void SuSheBuildHandler::OnNightFinish(BuildInst& build) {
  if (build.IsUnderConstruction()) return;
  for (const SurvivorPtr& sleeper : Camp().RestSurvivors()) {
    sleeper->AddEnergy(build.suSheAddEnergy());
    if (!build.HasGly()) continue;
    // Added in 64 bits and then saturated, so a value near the int limit stops there instead of
    // wrapping round. The gain builds on the previous InitHealth every time.
    sleeper->SetInitHealth(SaturateToInt(int64_t{sleeper->InitHealth()} + ParseInt(build.GlyData().Param0)));
  }
}

void FaDianShiBuildHandler::OnNightFinish(BuildInst& build) {
  if (build.IsUnderConstruction()) return;
  Camp().SetElectric(Camp().Electric() + build.paramLevelValue(kYieldParam));
}

void ShuiBuildHandler::OnNightFinish(BuildInst& build) {
  if (build.IsUnderConstruction()) return;
  Camp().Warehouse().AddItem(InventoryItem::GenWaterItem(), build.paramLevelValueInt(kYieldParam));
}

}  // namespace velkaro
