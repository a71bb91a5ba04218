#pragma once

#include "camp/builds/build_handler.h"

namespace velkaro {

// The radio station (DianTai): its skill calls for help, and its transmitter leads to the normal ending.
class DianTaiBuildHandler final : public BuildHandler {
 public:
  void OnAddLevelUpInfos(const BuildInst& build, BuildLevelUpInfos& infos) const override;
  void OnNightUse(BuildInst&) override;
  void OnNightFinish(BuildInst& build) override;
  TextId ExtFunNameId(const BuildInst&) const override;
  ExtFunOpenParams GetExtFunIsOpen(const BuildInst& build) const override;
  void OnExtFunStartBuild(BuildInst&) override;
};

}  // namespace velkaro
