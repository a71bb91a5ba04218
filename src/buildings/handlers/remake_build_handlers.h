#pragma once

#include "camp/builds/build_handler.h"

namespace velkaro {

// What the lab and the workshop share: their level is the highest that they can give a mutation or a feature.
class RemakeBuildHandler : public BuildHandler {
 public:
  void OnInit(BuildInst& build) override;
  void OnLevelUp(BuildInst& build) override;
  void OnAddLevelUpInfos(const BuildInst& build, BuildLevelUpInfos& infos) const override;
};

// The mutation (ShengHua) lab.
class ShengHuaBuildHandler final : public RemakeBuildHandler {
 public:
  void OnNightFinish(BuildInst& build) override;
};

// The weapon (WuQi) workshop.
class WuqiBuildHandler final : public RemakeBuildHandler {
 public:
  void OnNightFinish(BuildInst& build) override;
};

}  // namespace velkaro
