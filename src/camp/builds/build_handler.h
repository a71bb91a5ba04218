#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/id.h"

namespace velkaro {

class BuildInst;

// A row of the list that compares a building with its next level.
struct BuildLevelUpInfo {
  // Such a row has no values: it stands for a function that a later level unlocks.
  bool IsLockRow() const { return value1.empty(); }
  bool operator==(const BuildLevelUpInfo&) const = default;

  std::string nameId;
  std::string value1;
  std::string value2;
  bool value2Lock = false;  // still locked at the next level
};

using BuildLevelUpInfos = std::vector<BuildLevelUpInfo>;

// What one kind of building does. It holds no state: all of that is in the `BuildInst`.
class BuildHandler : public std::enable_shared_from_this<BuildHandler> {
 public:
  // What the building's project (its "extended function") offers at this moment.
  struct ExtFunOpenParams {
    bool Open = false;
    bool IsShowAd = false;
    bool IsShowTipText = false;    // a progress line under its button
    bool IsShowRemainTip = false;  // the days left of a timed phase
    int Cost = 0;
    std::string_view ProgressModalPrefabName;
    TextId BuildJinBiInsufficientTipTextId;
    std::string_view TipTextComponentType;  // the behaviour of that line, by name
  };

  virtual ~BuildHandler() = default;

  virtual bool IsOpen() const { return true; }
  // When the player places it, which the buildings of a new run are not.
  virtual void OnInit(BuildInst&) {}
  virtual void OnLevelUp(BuildInst&) {}
  virtual void OnAddLevelUpInfos(const BuildInst& build, BuildLevelUpInfos& infos) const;

  // Whatever its status.
  virtual void OnFightStart(BuildInst&) {}
  // The player fires its skill.
  virtual void OnNightUse(BuildInst&) {}
  // After its countdowns, unless it is fallen or under repair.
  virtual void OnNightFinish(BuildInst&) {}

  // Empty for a building that has no project.
  virtual TextId ExtFunNameId(const BuildInst&) const { return {}; }
  virtual TextId ExtFunCoolDownNameId(const BuildInst&) const { return {}; }
  virtual ExtFunOpenParams GetExtFunIsOpen(const BuildInst&) const {
    return {.Open = true, .IsShowAd = true};
  }
  virtual void OnClickExtFunBtn(BuildInst&);
  // The project has been paid for.
  virtual void OnExtFunStartBuild(BuildInst&) {}
  // The player opens the building after its timed phase has run out by day.
  virtual void OnOpenExtFunRemainDayFinishModal(BuildInst&) {}

 protected:
  // Lists a parameter, if it has a name.
  static void CheckAddLevelInfo(const BuildInst& build, BuildLevelUpInfos& infos, int paramIndex);
  // For a parameter that is the level at which a function unlocks: lists it until then.
  static void CheckAddLockInfo(const BuildInst& build, BuildLevelUpInfos& infos, int paramIndex);
  static int UnlockLevel(const BuildInst& build, int paramIndex);
};

// For a kind of building that is not on offer.
class DefaultBuildHandler final : public BuildHandler {
 public:
  bool IsOpen() const override { return false; }
};

}  // namespace velkaro
