/*
 * Gives a weapon feature its table row, its strength and description at its level, its price and
 * its saved form. Price and check come from the templates and helpers in trait_level.h that
 * mutations use too.
 */
#include "camp/traits/weapon_feature_inst.h"

#include "camp/camp_manager.h"
#include "camp/traits/trait_level.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/io/json_archive.h"
#include "rules/param_show.h"
#include "rules/table_helper.h"

namespace velkaro {

const cfg::WeaponFeature& WeaponFeatureInst::Data() const { return Tables().TbWeaponFeature[id]; }

float WeaponFeatureInst::LevelParam() const { return TableHelper::LevelParam(Data(), level); }

FormatArgs WeaponFeatureInst::DescParams() const { return TableHelper::DescParams(Data(), level); }

int WeaponFeatureInst::RemakeCostJinBi() {
  // Day 1 costs the base alone, and each later day adds the same amount.
  return RemakeCost(Global(kFeatureBaseCost), Global(kFeatureCostPerDay), Camp().Day());
}

void WeaponFeatureInst::Serialize(JsonArchive& archive) {
  archive.Field("id", id);
  archive.Field("level", level);
  archive.KeepUnknown(newerFields);
}

// A weapon without a feature passes without a row lookup, but its level must still be in range.
void WeaponFeatureInst::Validate() const { ValidateTrait(*this); }

}  // namespace velkaro
