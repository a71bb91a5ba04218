/*
 * Counts a job's progress in points up to kComplete, handles the job's saved form and checks the
 * weapons and table ids that it refers to.
 */
#include "camp/builds/ext_fun_data.h"

#include <algorithm>

#include "camp/camp_manager.h"
#include "camp/save_checks.h"
#include "config/tables.h"
#include "engine/core/numbers.h"
#include "engine/io/json_archive.h"

namespace velkaro {

// Each share is rounded before it is added, so 0.004 adds nothing. From 98, a share of 0.05 stops
// at 100.
void ExtFunData::AddProcess(float share) {
  processVal = std::min(kComplete, processVal + RoundToInt(share * 100));
}

// The talent's points are added to the result only; processVal stays as it is.
int ExtFunData::ProcessWithTalent() const {
  const Talent scientists = Camp().OccupationTalent(kScientistRole);
  return std::min(kComplete,
                  processVal + (scientists.IsActive() ? scientists.Param0LevelValueMultiple100() : 0));
}

// A level-up needs a weapon to read from; other work gives level 1.
int ExtFunData::RemakeWeaponLevel() const { return isShengHuaLevelUp ? weapon->FeatureInst.level + 1 : 1; }

void ExtFunData::Serialize(JsonArchive& archive) {
  archive.Field("isBuild", isBuild);
  archive.Field("processVal", processVal);
  archive.Field("remainDay", remainDay);
  archive.Field("survivorId", survivorId);
  archive.Field("isDuanZao", isDuanZao);
  archive.Field("weapon", weapon);
  archive.Field("weapon2", weapon2);
  archive.Field("shengHuaId", shengHuaId);
  archive.Field("isShengHuaLevelUp", isShengHuaLevelUp);
  archive.Field("isStartRemainDay", isStartRemainDay);
  archive.Field("isSuccess", isSuccess);
  archive.Field("successRate", successRate);
  archive.KeepUnknown(newerFields);
}

void ExtFunData::Validate(BuildId building) const {
  RequireAmounts("A number of a building's job", {processVal, remainDay});
  if (IsItem(weapon)) ValidateWeapon(weapon);
  if (IsItem(weapon2) || (isBuild && isDuanZao)) ValidateWeapon(weapon2);
  // Only a running job that gives something new uses shengHuaId. Zero passes in the lab, but in
  // the workshop it is looked up like any other id.
  if (!isBuild || isShengHuaLevelUp || isDuanZao) return;
  if (building == kMutationLab && shengHuaId != 0) Tables().TbShengHua.Get(shengHuaId);
  if (building == kWeaponWorkshop) Tables().TbWeaponFeature.Get(shengHuaId);
}

}  // namespace velkaro
