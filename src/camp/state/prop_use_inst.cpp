/*
 * Saves, checks and evaluates the props in use, with expeditions stored in the same shape. One
 * Param serves all kinds, and the kind decides which of its fields matter and what they mean,
 * which is why Validate branches on it.
 */
#include "camp/state/prop_use_inst.h"

#include <algorithm>

#include "camp/camp_manager.h"
#include "camp/save_checks.h"
#include "config/tables.h"
#include "engine/core/numbers.h"
#include "engine/io/json_archive.h"

namespace velkaro {

SurvivorList PropUseInst::Param::TanSuoSurvivors() const {
  SurvivorList members;
  for (const std::string& id : survivorIds) {
    // The roster is asked first, and the entry kept in survivors is only the fallback. An id found
    // in neither is left out, so the result can be shorter than survivorIds.
    if (SurvivorPtr living = Camp().FindSurvivor(id)) {
      members.push_back(std::move(living));
    } else if (const auto kept = std::ranges::find(survivors, id, &SurvivorInst::Id);
               kept != survivors.end()) {
      members.push_back(*kept);
    }
  }
  return members;
}

// Ratio is a bonus in percent: 50 coins at 20 give 60. Division drops the fraction, so 5 coins at
// 10 stay 5.
int PropUseInst::Param::CoinGet() const { return SaturateToInt(Coin + int64_t{Coin} * Ratio / 100); }

void PropUseInst::Param::Serialize(JsonArchive& archive) {
  archive.Field("ZombieId", ZombieId);
  archive.Field("Coin", Coin);
  archive.Field("Ratio", Ratio);
  archive.Field("survivorId", survivorId);
  archive.Field("roleId", roleId);
  archive.Field("survivorIds", survivorIds);
  archive.Field("deadRate", deadRate);
  archive.Field("costEnergy", costEnergy);
  archive.Field("rewardExp", rewardExp);
  archive.Field("rewards", rewards);
  archive.Field("failSurvivorIds", failSurvivorIds);
  archive.Field("survivors", survivors);
  archive.Field("deadSurvivorIds", deadSurvivorIds);
  archive.Field("fushangSurvivorIds", fushangSurvivorIds);
  archive.Field("item", item);
  archive.Field("items", items);
  archive.KeepUnknown(newerFields);
}

void PropUseInst::Serialize(JsonArchive& archive) {
  archive.Field("DataId", DataId);
  archive.Field("RemainDay", RemainDay);
  archive.Field("IsClearZero", IsClearZero);
  archive.Field("ParamVal", ParamVal);
  archive.KeepUnknown(newerFields);
}

void KongTouInst::Serialize(JsonArchive& archive) { archive.KeepUnknown(newerFields); }

void PropUseInst::Validate() const {
  RequireAmounts("A number of a prop in use", {RemainDay, ParamVal.costEnergy, ParamVal.rewardExp});
  for (const RewardItem& reward : ParamVal.rewards) reward.Validate();
  for (const SurvivorPtr& member : ParamVal.survivors) member->Validate();
  for (const ItemPtr& item : ParamVal.items) ValidateItem(item);

  if (Is(kExpeditionUse)) {
    // An expedition keeps its place number in survivorId. It returns before the TbProp lookup, so
    // its DataId need not be in that table.
    RequireRange("An expedition's place", ParseInt(ParamVal.survivorId), 1, TanSuoInst::kPlaceCount);
    return;
  }
  Tables().TbProp.Get(DataId);
  if (Is(kZombieTrap)) Tables().TbZombie.Get(ParamVal.ZombieId);
  if (Is(kNightSchoolCourse)) Tables().TbRole.Get(ParamVal.roleId);
  if (Is(kSwapParcel)) ValidateItem(ParamVal.item);
  if (Is(kMaterialConverter)) {
    // For this kind ZombieId and roleId hold ids from TbCaiLiao, not a zombie and a role.
    Tables().TbCaiLiao.Get(ParamVal.ZombieId);
    Tables().TbCaiLiao.Get(ParamVal.roleId);
  }
}

}  // namespace velkaro
