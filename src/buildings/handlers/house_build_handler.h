#pragma once

#include "camp/builds/build_handler.h"

namespace velkaro {

// The main house: each of its levels frees a plot, and its skill repairs the camp.
class HouseBuildHandler final : public BuildHandler {
 public:
  void OnLevelUp(BuildInst&) override;
  void OnAddLevelUpInfos(const BuildInst& build, BuildLevelUpInfos& infos) const override;
  void OnNightUse(BuildInst&) override;
};

}  // namespace velkaro
