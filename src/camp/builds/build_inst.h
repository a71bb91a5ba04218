#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "camp/builds/ext_fun_data.h"
#include "config/rows_fwd.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/io/newer_fields.h"
#include "rules/ids.h"

namespace velkaro {

// The numbers are saved.
enum class BuildStatus { Normal, Destroy, Repairing };

// One of the five numbers of a building type that grow with its level, as the table writes it.
struct BuildParam {
  static constexpr int kCount = 5;
  static BuildParam Of(const cfg::Build& build, int index);

  std::string_view nameId;  // empty: not listed
  std::string_view base;
  std::string_view grow;
  std::string_view max;
};

// A building of the camp. What its kind does is up to its `BuildHandler`.
class BuildInst {
 public:
  // At level 1, and finished.
  static std::shared_ptr<BuildInst> Create(const cfg::Build& build, int plot);

  bool Is(BuildId kind) const { return kind == id; }
  BuildId Kind() const { return BuildId{id}; }
  bool isHouse() const { return Is(kMainHouse); }
  bool isYiLiaoShi() const { return Is(kInfirmary); }
  bool isDiantai() const { return Is(kRadioStation); }
  bool isShengHua() const { return Is(kMutationLab); }
  bool isWuQi() const { return Is(kWeaponWorkshop); }
  bool isFarmer() const { return Is(kFarm); }
  const cfg::Build& buildData() const;

  bool IsUnderConstruction() const { return buildRemainDay > 0; }
  // Built and standing, so that it fights at night.
  bool IsUsable() const { return status == BuildStatus::Normal && !IsUnderConstruction(); }

  // The administrator (Gly): a living survivor, or null.
  std::shared_ptr<SurvivorInst> Gly() const;
  bool HasGly() const { return Gly() != nullptr; }
  bool IsUnlockGly() const;
  const cfg::BuildGly& GlyData() const;

  static int maxLevel() { return std::numeric_limits<int>::max(); }
  int levelUpCost(bool withTalent = true) const;
  // A level more, and the durability and defence that come with it; false at the highest level that a save
  // keeps, which is the last there is.
  bool Grow();

  // A parameter by its number, at this level or another, to two decimals.
  BuildParam Param(int index) const { return BuildParam::Of(buildData(), index); }
  static float paramLevelValue(const BuildParam& param, int atLevel);
  float paramLevelValue(int index, int atLevel) const { return paramLevelValue(Param(index), atLevel); }
  float paramLevelValue(int index) const { return paramLevelValue(index, level); }
  int paramLevelValueInt(int index, int atLevel) const { return RoundToInt(paramLevelValue(index, atLevel)); }
  int paramLevelValueInt(int index) const { return paramLevelValueInt(index, level); }
  int suSheAddEnergy() const { return paramLevelValueInt(1); }

  // Whether it has a night skill, and that skill's cooldown before and after the engineers' talent.
  bool HasCd() const;
  int cooldownTimeInit() const;
  int cooldownTime() const;

  // With `showMax`, a value that its cap has cut reads "MAX", in the player's language.
  std::string paramLevelValueShow(const BuildParam& param, int atLevel, bool showMax = false) const;
  // For its texts. The first is at the level that a new run will start it at, and needs no run.
  FormatArgs paramsShowForStart(int startLevel) const;
  FormatArgs paramsShow() const;

  // Complete the lab's job, whose subject must be alive, and the workshop's.
  void ShengHuaFinish();
  void WeaponFeatureFinish();

  void Serialize(JsonArchive& archive);
  void Validate() const;

  std::string id;
  int level = 0;
  int pos = 0;  // its plot
  // Nights left
  int buildRemainDay = 0;
  int levelUpRemainDay = 0;
  int repairRemainDay = 0;
  int extFunRemainDay = 0;  // until the next job may start
  // News that the day screen has yet to show
  bool isBuildFinishTip = false;
  bool isRepairFinishTip = false;
  bool isGlyTip = false;  // the administrator's post is open
  std::string glyId;
  BuildStatus status = BuildStatus::Normal;
  int durable = 0;
  int defense = 0;
  int num = 0;  // the farm's coming harvest; a count of levels in the lab and the workshop
  ExtFunData extFunData;
  NewerFields newerFields;

 private:
  FormatArgs ParamsShowAt(int atLevel) const;
};

using BuildPtr = std::shared_ptr<BuildInst>;

}  // namespace velkaro
