#pragma once

#include "camp/builds/build_handler.h"

namespace velkaro {

// The buildings that give the camp something to live on.

// The dormitory (SuShe), where those who rest recover more and, with an administrator, grow hardier.
class SuSheBuildHandler final : public BuildHandler {
 public:
  void OnAddLevelUpInfos(const BuildInst& build, BuildLevelUpInfos& infos) const override;
  void OnNightFinish(BuildInst& build) override;
};

// The farm yields only what the player sows and harvests in its dialogs.
class FarmerBuildHandler final : public BuildHandler {};

// The power room (FaDianShi).
class FaDianShiBuildHandler final : public BuildHandler {
 public:
  void OnNightFinish(BuildInst& build) override;
};

// The water (Shui) tower.
class ShuiBuildHandler final : public BuildHandler {
 public:
  void OnNightFinish(BuildInst& build) override;
};

}  // namespace velkaro
