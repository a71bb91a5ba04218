#pragma once

#include <string>

#include "camp/items/inventory_item.h"
#include "engine/io/newer_fields.h"
#include "rules/ids.h"

namespace velkaro {

// A building's running or last job (its "extended function"): a crop, a mutation, work on a weapon, or the
// research for an ending. The default value is no job.
struct ExtFunData {
  static constexpr int kComplete = 100;

  bool IsSet() const { return isBuild || processVal != 0; }
  // 0.05 is five points.
  void AddProcess(float share);
  // As it is shown: with the scientists' talent.
  int ProcessWithTalent() const;
  // The level that the weapon's feature will have.
  int RemakeWeaponLevel() const;

  void Serialize(JsonArchive& archive);
  void Validate(BuildId building) const;

  bool isBuild = false;  // running
  int processVal = 0;    // percent of the research; the farm's level at sowing
  int remainDay = 0;
  std::string survivorId;  // the subject
  bool isDuanZao = false;  // forging two weapons into one
  ItemPtr weapon;
  ItemPtr weapon2;
  int shengHuaId = 0;  // the mutation or feature to give; 0 erases a mutation
  bool isShengHuaLevelUp = false;
  // The human trial, whose outcome is drawn when it starts
  bool isStartRemainDay = false;
  bool isSuccess = false;
  float successRate = 0;
  NewerFields newerFields;
};

}  // namespace velkaro
