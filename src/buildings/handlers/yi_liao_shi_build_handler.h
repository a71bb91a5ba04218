#pragma once

#include "camp/builds/build_handler.h"

namespace velkaro {

// The infirmary (YiLiaoShi): its skill heals everybody and, with an administrator, it takes one survivor in
// at a time; its antibody, tried out on volunteers, leads to the perfect ending.
class YiLiaoShiBuildHandler final : public BuildHandler {
 public:
  void OnAddLevelUpInfos(const BuildInst& build, BuildLevelUpInfos& infos) const override;
  void OnFightStart(BuildInst& build) override;
  void OnNightUse(BuildInst& build) override;
  void OnNightFinish(BuildInst& build) override;
  TextId ExtFunNameId(const BuildInst&) const override;
  ExtFunOpenParams GetExtFunIsOpen(const BuildInst& build) const override;
  void OnClickExtFunBtn(BuildInst& build) override;
  void OnExtFunStartBuild(BuildInst&) override;
  void OnOpenExtFunRemainDayFinishModal(BuildInst& build) override;
};

}  // namespace velkaro
