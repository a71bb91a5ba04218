/*
 * Supplies the default behaviour of a building and the helpers with which handlers fill the level
 * comparison. By default every parameter is offered to the list.
 */
#include "camp/builds/build_handler.h"

#include "camp/builds/build_inst.h"
#include "camp/run_stage.h"

namespace velkaro {
namespace {

constexpr TextId kNotAvailableYet{"861"};

}  // namespace

void BuildHandler::OnAddLevelUpInfos(const BuildInst& build, BuildLevelUpInfos& infos) const {
  for (int index = 0; index < BuildParam::kCount; ++index) CheckAddLevelInfo(build, infos, index);
}

void BuildHandler::OnClickExtFunBtn(BuildInst&) { Stage().ShowTip(kNotAvailableYet); }

void BuildHandler::CheckAddLevelInfo(const BuildInst& build, BuildLevelUpInfos& infos, int paramIndex) {
  const BuildParam param = build.Param(paramIndex);
  // Unused parameters have no name and add no row.
  if (param.nameId.empty()) return;
  infos.push_back({std::string(param.nameId), build.paramLevelValueShow(param, build.level),
                   build.paramLevelValueShow(param, build.level + 1, true)});
}

void BuildHandler::CheckAddLockInfo(const BuildInst& build, BuildLevelUpInfos& infos, int paramIndex) {
  const int unlockLevel = UnlockLevel(build, paramIndex);
  if (build.level >= unlockLevel) return;
  // The values stay empty, which makes this a lock row. For an unlock level of 5, level 3 gives
  // value2Lock true, level 4 gives false, and level 5 adds no row.
  infos.push_back(
      {.nameId = std::string(build.Param(paramIndex).nameId), .value2Lock = build.level + 1 < unlockLevel});
}

int BuildHandler::UnlockLevel(const BuildInst& build, int paramIndex) {
  return ParseInt(build.Param(paramIndex).base);
}

}  // namespace velkaro
