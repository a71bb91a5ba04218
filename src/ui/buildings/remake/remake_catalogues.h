#pragma once

#include "camp/traits/sheng_hua_inst.h"
#include "camp/traits/weapon_feature_inst.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// Every mutation at its top level, for the player to read what the lab can do.
class BuildShengHuaListModal : public BaseUi {
 public:
  static BuildShengHuaListModal& Show();

 private:
  void OnCreate() override;
  void OnActiveModal() override;
};

// What the lab's running job will give.
class BuildShengHuaDetModal : public BaseUi {
 public:
  static BuildShengHuaDetModal& Show();
  void Set(const ShengHuaInst& mutation);

 private:
  void OnCreate() override;
};

// A mutation of the lab's list, read in full, with a button that picks it.
class BuildShengHuaChooseDetModal : public BaseUi {
 public:
  static BuildShengHuaChooseDetModal& Show();
  void Set(const ShengHuaInst& mutation, Action okAction);

 private:
  void OnCreate() override;

  Action _okAction;
};

// Every weapon feature at its top level, for the player to read what the workshop can do.
class BuildWeaponListModal : public BaseUi {
 public:
  static BuildWeaponListModal& Show();

 private:
  void OnCreate() override;
  void OnActiveModal() override;
};

// One weapon feature, to read.
class BuildWeaponDetModal : public BaseUi {
 public:
  static BuildWeaponDetModal& Show();
  void Set(const WeaponFeatureInst& feature);

 private:
  void OnCreate() override;
};

// A feature of the workshop's list, read in full, with a button that picks it.
class BuildWeaponChooseDetModal : public BaseUi {
 public:
  static BuildWeaponChooseDetModal& Show();
  void Set(const WeaponFeatureInst& feature, Action okAction);

 private:
  void OnCreate() override;

  Action _okAction;
};

}  // namespace velkaro
