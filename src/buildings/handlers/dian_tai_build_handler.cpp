#include "buildings/handlers/dian_tai_build_handler.h"

#include "camp/camp_manager.h"
#include "camp/lifetime/stat_data.h"
#include "config/global_keys.h"

namespace velkaro {
namespace {

constexpr int kLeastHelperLevelParam = 1;
constexpr int kMostHelperLevelParam = 2;
constexpr int kTransmitterUnlockParam = 3;

constexpr TextId kTransmitter{"767"};
constexpr TextId kCannotAffordTransmitter{"1414"};

std::string HelperLevels(const BuildInst& radio, int level) {
  return fmt::format("{}~{}", radio.paramLevelValueInt(kLeastHelperLevelParam, level),
                     radio.paramLevelValueInt(kMostHelperLevelParam, level));
}

}  // namespace

void DianTaiBuildHandler::OnAddLevelUpInfos(const BuildInst& build, BuildLevelUpInfos& infos) const {
  infos.push_back({std::string(build.Param(kLeastHelperLevelParam).nameId), HelperLevels(build, build.level),
                   HelperLevels(build, build.level + 1)});
  CheckAddLockInfo(build, infos, kTransmitterUnlockParam);
}

void DianTaiBuildHandler::OnNightUse(BuildInst&) { ++Stats().useDianTaiCounter; }

void DianTaiBuildHandler::OnNightFinish(BuildInst& build) {
  if (build.extFunData.isBuild) build.extFunData.AddProcess(Global(kRadioDailyProgress));
}

TextId DianTaiBuildHandler::ExtFunNameId(const BuildInst&) const { return kTransmitter; }

BuildHandler::ExtFunOpenParams DianTaiBuildHandler::GetExtFunIsOpen(const BuildInst& build) const {
  if (build.level < UnlockLevel(build, kTransmitterUnlockParam)) return {};
  return {.Open = true,
          .IsShowTipText = true,
          .Cost = Global(kRadioProjectCost),
          .ProgressModalPrefabName = "BuildBaohuajiProcessModal",
          .BuildJinBiInsufficientTipTextId = kCannotAffordTransmitter,
          .TipTextComponentType = "DianTaiTextUI"};
}

void DianTaiBuildHandler::OnExtFunStartBuild(BuildInst&) {
  Camp().AddLogInst(LogTypeEnum::BaoHuajiStartBuild);
}

}  // namespace velkaro
