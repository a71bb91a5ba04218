#pragma once

#include <memory>

#include "ui/framework/base_ui.h"

namespace velkaro {

class BuildInst;

// The work at a building that electricity shortens. The numbers are fixed.
enum class ElectricUseType {
  Build,
  LevelUp,
  Repair,
  Farmer,
  ShengHua,  // the mutation lab: a new mutation
  ShengHuaLevelUp,
  ShengHuaRemove,
  Weapon,  // the workshop: a new feature
  WeaponLevelUp,
  WeaponDuanZao,  // forging two weapons into one
};

// Spends stored electricity on a building's pending work, a day for each unit. Work that comes to no days
// left is done at once, as the night would have done it.
class BuildElectricUseModal : public BaseUi {
 public:
  // What every electricity button does: with less than one unit in store it only says so, at `control` or,
  // with none, in mid-screen.
  static void Open(const std::shared_ptr<BuildInst>& build, ElectricUseType type,
                   const Object* control = nullptr);

  void Set(std::shared_ptr<BuildInst> build, ElectricUseType type);

 private:
  void OnCreate() override;
  void Confirm();
  int& Days() const;
  // False, after dropping the job, when the lab's subject is gone.
  bool CheckSubject() const;
  void Complete() const;
  // Whom or what the tips name: the subject, the weapon or the building.
  FormatArg Subject() const;

  std::shared_ptr<BuildInst> _build;
  ElectricUseType _type = ElectricUseType::Build;
  int _useElectric = 0;
};

}  // namespace velkaro
