/*
 * Works out a building's numbers from its table row and its level, grows it, finishes its jobs and
 * handles its saved form. A parameter goes from the row's text through growth and cap, and is then
 * rounded as a number or formatted as a text. The builders' discount, the cooldown and the job
 * finishes read the live camp, so they need a run; the plain parameter values do not.
 */
#include "camp/builds/build_inst.h"

#include <algorithm>

#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/save_checks.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/io/json_archive.h"
#include "rules/game_utils.h"
#include "rules/my_util.h"

namespace velkaro {
namespace {

constexpr int kCooldownParam = 0;
// What the next level shows for a value that its cap stops, in the player's language.
constexpr TextId kAtCap{"2561"};

// Level 1 gives the base itself: base 10 and growth 2 make 10 + 2 * 3 = 16 at level 4. An empty
// growth keeps the base at every level.
float Uncapped(const BuildParam& param, int level) {
  const float base = ParseFloat(param.base);
  return param.grow.empty() ? base : base + ParseFloat(param.grow) * static_cast<float>(level - 1);
}

// An empty cap means no limit.
float Capped(const BuildParam& param, float value) {
  return param.max.empty() ? value : std::min(value, ParseFloat(param.max));
}

// The talent's value is the share taken off, and the rest is rounded down: 0.25 turns 30 into
// 22.5, and so 22.
int WithEngineers(int cooldown) {
  const Talent engineers = Camp().OccupationTalent(kEngineerRole);
  if (!engineers.IsActive()) return cooldown;
  return FloorToInt((1 - engineers.Param0LevelValue()) * static_cast<float>(cooldown));
}

}  // namespace

// The result holds views into the row's texts, not copies, so the row must outlive it.
BuildParam BuildParam::Of(const cfg::Build& row, int index) {
  switch (index) {
    case 0: return {row.Param0Name, row.Param0, row.Param0Grow, row.Param0Max};
    case 1: return {row.Param1Name, row.Param1, row.Param1Grow, row.Param1Max};
    case 2: return {row.Param2Name, row.Param2, row.Param2Grow, row.Param2Max};
    case 3: return {row.Param3Name, row.Param3, row.Param3Grow, row.Param3Max};
    case 4: return {row.Param4Name, row.Param4, row.Param4Grow, row.Param4Max};
    default: throw Error("A building has no parameter {}", index);
  }
}

BuildPtr BuildInst::Create(const cfg::Build& row, int plot) {
  auto build = std::make_shared<BuildInst>();
  build->id = row.Id;
  build->level = 1;
  build->pos = plot;
  build->durable = row.BasicDurable;
  build->defense = row.BasicDefense;
  return build;
}

const cfg::Build& BuildInst::buildData() const { return Tables().TbBuild[id]; }

const cfg::BuildGly& BuildInst::GlyData() const { return Tables().TbBuildGly[id]; }

SurvivorPtr BuildInst::Gly() const { return Camp().FindSurvivor(glyId); }

bool BuildInst::IsUnlockGly() const { return level >= Global(kAdministratorUnlockLevel); }

// The price of leaving the current level. With a basic cost of 100 and a step of 50, level 3 pays
// 100 + 50 * 2 = 200. The product is taken in 64 bits, since a high level could overflow an int
// before the sum is saturated.
int BuildInst::levelUpCost(bool withTalent) const {
  const int cost =
      SaturateToInt(buildData().BasicLevelupCost + int64_t{buildData().LevelupCost} * (level - 1));
  if (!withTalent) return cost;
  const Talent builders = Camp().OccupationTalent(kBuilderRole);
  return builders.IsActive() ? cost - GameUtils::PercentCal(cost, builders.Param0LevelValue()) : cost;
}

// The level is tested before anything changes, so a refused call leaves the building as it was.
bool BuildInst::Grow() {
  // A building past the highest level that a save keeps could no longer be saved.
  if (level >= kLargestStoredLevel) return false;
  ++level;
  AddToTally(durable, buildData().DurableGrow);
  AddToTally(defense, buildData().DefenseGrow);
  return true;
}

// The cap comes before the rounding: base 0.1, growth 0.05 and cap 0.3 give 0.35 at level 6, which
// is cut to 0.3.
float BuildInst::paramLevelValue(const BuildParam& param, int atLevel) {
  return RoundTo(Capped(param, Uncapped(param, atLevel)), 2);
}

bool BuildInst::HasCd() const { return !Param(kCooldownParam).base.empty(); }

// While the rule is in force, its number replaces the building's own at every level. The
// engineers' talent is still to be taken off, which cooldownTime does.
int BuildInst::cooldownTimeInit() const {
  const cfg::FaZhe* rule = Camp().OpenFaZhe(RuleId::kBuildingCooldown);
  return rule ? ParseInt(rule->Param0) : paramLevelValueInt(kCooldownParam);
}

int BuildInst::cooldownTime() const { return WithEngineers(cooldownTimeInit()); }

// Percent or whole number is decided by a point in the base's text, not by the value, so a base of
// "5" that grows by 0.5 still shows whole numbers. A value that just meets its cap shows as a
// number, because only one above it counts as cut.
std::string BuildInst::paramLevelValueShow(const BuildParam& param, int atLevel, bool showMax) const {
  if (param.base.empty()) return {};
  const float uncapped = Uncapped(param, atLevel);
  const float value = Capped(param, uncapped);
  if (showMax && value < uncapped) return Translate(kAtCap);
  if (Is(kPowerRoom)) return FormatShort(value);
  const bool isShare = param.base.find('.') != std::string_view::npos;
  return isShare ? MyUtil::ToPercentShow(value) : std::to_string(RoundToInt(value));
}

FormatArgs BuildInst::ParamsShowAt(int atLevel) const {
  FormatArgs texts;
  for (int index = 0; index < BuildParam::kCount; ++index) {
    texts.emplace_back(paramLevelValueShow(Param(index), atLevel));
  }
  return texts;
}

FormatArgs BuildInst::paramsShowForStart(int startLevel) const { return ParamsShowAt(startLevel); }

FormatArgs BuildInst::paramsShow() const {
  if (Is(kPowerRoom)) return {1, 1};
  FormatArgs texts = ParamsShowAt(level);
  // The skill's texts tell the cooldown that it will have, a run rule's included.
  if (HasCd()) texts[kCooldownParam] = cooldownTime();
  return texts;
}

// The subject is looked up first, so that the error leaves the job still running and nothing half
// done.
void BuildInst::ShengHuaFinish() {
  const SurvivorPtr subject = Camp().FindSurvivor(extFunData.survivorId);
  if (!subject) throw Error("The lab's subject is not in the camp");
  extFunData.isBuild = false;
  subject->WorkState = SurvivorWorkStateEnum::IN_HOUSE;
  Game().NotifySurvivorChange();
  if (extFunData.isShengHuaLevelUp) {
    subject->LevelUpShengHua();
  } else {
    const int mutationId = extFunData.shengHuaId;
    // Assigning a default ShengHuaInst is what erases the mutation.
    subject->SetShengHua(mutationId == 0 ? ShengHuaInst{} : subject->NextShengHua(mutationId));
  }
}

// Without a valid weapon the job just ends and the warehouse gets nothing. The level-up flag is
// the same one that the lab uses, and it is tested before the forging flag. Forging also needs
// weapon2.
void BuildInst::WeaponFeatureFinish() {
  extFunData.isBuild = false;
  ItemPtr weapon = extFunData.weapon;
  if (!IsItem(weapon)) return;
  if (extFunData.isShengHuaLevelUp) {
    ++weapon->FeatureInst.level;
  } else if (extFunData.isDuanZao) {
    weapon = weapon->DuanZaoItem(*extFunData.weapon2);
  } else {
    weapon->FeatureInst = weapon->NextWeaponFeature(extFunData.shengHuaId);
  }
  Camp().Warehouse().AddItem(weapon, 1);
}

// The names are the keys of the saved form, so renaming one loses that value from existing saves.
void BuildInst::Serialize(JsonArchive& archive) {
  archive.Field("id", id);
  archive.Field("level", level);
  archive.Field("pos", pos);
  archive.Field("buildRemainDay", buildRemainDay);
  archive.Field("levelUpRemainDay", levelUpRemainDay);
  archive.Field("repairRemainDay", repairRemainDay);
  archive.Field("extFunRemainDay", extFunRemainDay);
  archive.Field("isBuildFinishTip", isBuildFinishTip);
  archive.Field("isRepairFinishTip", isRepairFinishTip);
  archive.Field("isGlyTip", isGlyTip);
  archive.Field("glyId", glyId);
  archive.Field("status", status);
  archive.Field("durable", durable);
  archive.Field("defense", defense);
  archive.Field("num", num);
  archive.Field("extFunData", extFunData);
  archive.KeepUnknown(newerFields);
}

// The id is looked up in the table first; the row itself is not needed here. A status added after
// Repairing must take its place as the bound. What the job must hold depends on the kind, which is
// why it is passed on.
void BuildInst::Validate() const {
  buildData();
  RequireLevel("A building's level", level);
  RequireEnum("A building's status", status, BuildStatus::Repairing);
  RequireAmounts("A number of a building", {pos, buildRemainDay, levelUpRemainDay, repairRemainDay,
                                            extFunRemainDay, durable, defense, num});
  extFunData.Validate(Kind());
}

}  // namespace velkaro
