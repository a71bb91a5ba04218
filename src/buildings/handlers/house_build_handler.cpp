#include "buildings/handlers/house_build_handler.h"

#include "camp/camp_manager.h"
#include "camp/lifetime/stat_data.h"

namespace velkaro {
namespace {

constexpr int kCooldownParam = 0;
constexpr int kPlotsParam = 1;
constexpr int kRepairShareParam = 4;

}  // namespace

void HouseBuildHandler::OnLevelUp(BuildInst&) { ++Camp().buildableNum; }

void HouseBuildHandler::OnAddLevelUpInfos(const BuildInst& build, BuildLevelUpInfos& infos) const {
  for (const int param : {kCooldownParam, kPlotsParam, kRepairShareParam})
    CheckAddLevelInfo(build, infos, param);
}

void HouseBuildHandler::OnNightUse(BuildInst&) { ++Stats().useHouseCounter; }

}  // namespace velkaro
