#pragma once

#include <memory>

#include "camp/builds/build_handler.h"
#include "rules/effect_hooks.h"

namespace velkaro {

class HealtherController;
class SurvivorInst;

// The radio station (DianTai): its skill calls for help, and its transmitter leads to the normal ending. It
// also sees the helpers off the field once their time is up.
class DianTaiBuildHandler final : public BuildHandler, public EffectInterceptor {
 public:
  void OnAddLevelUpInfos(const BuildInst& build, BuildLevelUpInfos& infos) const override;
  void OnNightUse(BuildInst& build) override;
  void OnNightFinish(BuildInst& build) override;
  TextId ExtFunNameId(const BuildInst&) const override;
  ExtFunOpenParams GetExtFunIsOpen(const BuildInst& build) const override;
  void OnClickExtFunBtn(BuildInst& build) override;
  void OnExtFunStartBuild(BuildInst&) override;

  void OnRemoveEffect(const EffectTag& tag, HealtherController& helper) override;

 private:
  static void AddHelper(const BuildInst& radio, const std::shared_ptr<SurvivorInst>& helper);
};

}  // namespace velkaro
