#pragma once

#include "camp/builds/build_handler.h"

namespace velkaro {

// The infirmary (YiLiaoShi): its skill heals everybody, and its antibody leads to the perfect ending.
class YiLiaoShiBuildHandler final : public BuildHandler {
 public:
  void OnAddLevelUpInfos(const BuildInst& build, BuildLevelUpInfos& infos) const override;
  void OnNightUse(BuildInst&) override;
  void OnNightFinish(BuildInst& build) override;
  TextId ExtFunNameId(const BuildInst&) const override;
  ExtFunOpenParams GetExtFunIsOpen(const BuildInst& build) const override;
};

}  // namespace velkaro
