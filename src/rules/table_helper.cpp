/*
 * Reads single facts out of table rows, such as a level's number, a price, a match or a picture
 * path. The functions keep no state, and BuildCost alone also asks the camp, because its answer
 * depends on the builders' talent.
 */
#include "rules/table_helper.h"

#include <array>

#include "camp/camp_manager.h"
#include "camp/items/inventory_item.h"
#include "camp/traits/talent.h"
#include "config/tables.h"
#include "engine/core/numbers.h"
#include "rules/game_utils.h"

namespace velkaro::TableHelper {
namespace {

constexpr int kBladeWeaponType = 1;
constexpr int kClubWeaponType = 2;
constexpr int kAnyWeapon = 0;

}  // namespace

float LevelParam(const cfg::ShengHua& mutation, int level) { return ParseFloat(mutation.Levels.At(level)); }

float LevelParam(const cfg::WeaponFeature& feature, int level) {
  return ParseFloat(feature.Levels.At(level));
}

float ParamPxToFloatUnit(std::string_view param) { return GameUtils::ConvertPxToUnit(ParseFloat(param)); }

int BuildCost(const cfg::Build& build) {
  const Talent builders = Camp().OccupationTalent(kBuilderRole);
  if (!builders.IsActive()) return build.BasicCost;
  // PercentCal supplies the part to take off, not the price that is left.
  return build.BasicCost - GameUtils::PercentCal(build.BasicCost, builders.Param0LevelValue());
}

bool IsJinZhan(const cfg::Weapon& weapon) {
  return weapon.WeaponType == kBladeWeaponType || weapon.WeaponType == kClubWeaponType;
}

bool WeaponFeatureMatch(const cfg::WeaponFeature& feature, const InventoryItem& weapon) {
  // Here WeaponType holds the id of one weapon, not a class of weapons as in IsJinZhan. Item ids
  // are text, so a feature of type 3 fits the item whose ID is "3", and type 0 fits every weapon.
  return feature.WeaponType == kAnyWeapon || std::to_string(feature.WeaponType) == weapon.ID;
}

// This flag runs opposite to a role's OpenStatus: 0 passes here, 1 passes there.
bool IsUnlock(const cfg::Zombie& zombie) { return zombie.IsOpen == 0; }

bool IsOpenFromStart(const cfg::Role& role) { return role.OpenStatus == 1; }

std::string InventoryIcon(std::string_view icon) { return fmt::format("InventoryIcon/{}", icon); }

std::string WeaponFeatureTypeSprite(const cfg::WeaponFeature& feature) {
  return fmt::format("WeaponFeatureIcon/{}", feature.WeaponType);
}

std::string WeaponFeatureTypeGraySprite(const cfg::WeaponFeature& feature) {
  return WeaponFeatureTypeSprite(feature) + "gray";
}

}  // namespace velkaro::TableHelper
