/*
 * Looks up a mutation's table row to give its strength and description, and works out what the lab
 * would make of it and at what cost. Changing, pricing and checking go through trait_level.h,
 * whose rules also serve weapon features, so a change there affects both.
 */
#include "camp/traits/sheng_hua_inst.h"

#include "camp/camp_manager.h"
#include "camp/traits/trait_level.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/io/json_archive.h"
#include "rules/healther.h"
#include "rules/my_helper.h"
#include "rules/param_show.h"
#include "rules/table_helper.h"

namespace velkaro {

const cfg::ShengHua& ShengHuaInst::Data() const { return Tables().TbShengHua[id]; }

float ShengHuaInst::LevelParam() const { return TableHelper::LevelParam(Data(), level); }

FormatArgs ShengHuaInst::DescParams() const { return TableHelper::DescParams(Data(), level); }

FormatArgs ShengHuaInst::DescParams(const Healther& survivor) const {
  FormatArgs args = DescParams();
  // For these two mutations the survivor's gathered total replaces the last argument, so their
  // rows must yield at least one.
  if (Is(MutationId::kGhoul)) args.back() = MyHelper::ToInt(survivor.initHealthSum);
  if (Is(MutationId::kCarapace)) args.back() = MyHelper::ToInt(survivor.defenseSum);
  return args;
}

ShengHuaInst ShengHuaInst::Next(int mutationId) const {
  // With a kept share of 0.5, level 5 becomes 2 under another id, but 6 under the same one. The
  // result is at least 1.
  return NextTrait(*this, mutationId, Global(kMutationChangeLevelShare));
}

int ShengHuaInst::RemakeCostJinBi() {
  // With a base of 100 and a rise of 20, day 4 costs 160.
  return RemakeCost(Global(kMutationBaseCost), Global(kMutationCostPerDay), Camp().Day());
}

// Priced by the level it leads to: a mutation at level 2 asks for the cost of level 3.
int ShengHuaInst::LevelUpCost() const { return Global(kMutationLevelUpCost, level + 1); }

void ShengHuaInst::Serialize(JsonArchive& archive) {
  archive.Field("id", id);
  archive.Field("level", level);
  archive.KeepUnknown(newerFields);
}

void ShengHuaInst::Validate() const { ValidateTrait(*this); }

}  // namespace velkaro
