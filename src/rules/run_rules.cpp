/*
 * Works out which rows a set of run rules makes available and how those rules change the score,
 * using the config tables and a few fixed lists. The unlock lists start from the ids that need no
 * rule, and WithUnlocked then appends the ids of each rule in force, so roles and weapons differ
 * only in their starting list and their map. Nothing is kept between calls.
 */
#include "rules/run_rules.h"

#include <algorithm>

#include "app/rich_text.h"
#include "app/translation.h"
#include "config/tables.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "rules/my_util.h"
#include "rules/table_helper.h"

namespace velkaro::GameUtils {
namespace {

// Role ids are numbers held as text. A role with a higher id is left out of OpenRoles, but
// UnlockRoleIds does not apply this limit.
constexpr int kLastPlayableRole = 12;

constexpr TextId kScoreFactorText{"2106"};
constexpr int kBoon = 0;
constexpr std::string_view kBoonColor = "#4BCCD8";
constexpr std::string_view kHandicapColor = "#E76553";
constexpr std::string_view kFactorColor = "#EBEDCC";
constexpr int kFactorSize = 30;

std::vector<std::string> Keys(const auto&... ids) { return {ids.String()...}; }

// Ids are added in the order of the map, not of `openRuleIds`, and duplicates are not dropped. A
// rule that is missing from the map adds nothing.
std::vector<std::string> WithUnlocked(std::vector<std::string> ids, const UnlockMap& unlocks,
                                      std::span<const int> openRuleIds) {
  for (const auto& [rule, unlocked] : unlocks) {
    if (HasRule(openRuleIds, rule)) ids.insert(ids.end(), unlocked.begin(), unlocked.end());
  }
  return ids;
}

constexpr auto kHasName = [](const auto& row) { return !row.Name.empty(); };

}  // namespace

std::vector<const cfg::FaZhe*> OpenFaZhe() {
  auto rules = TableHelper::RowsWhere(Tables().TbFaZhe, kHasName);
  // Being stable, the sort leaves rules with an equal Sort in the order of the table.
  std::ranges::stable_sort(rules, {}, &cfg::FaZhe::Sort);
  return rules;
}

std::vector<const cfg::Role*> OpenRoles() {
  return TableHelper::RowsWhere(Tables().TbRole,
                                [](const cfg::Role& role) { return ParseInt(role.Id) <= kLastPlayableRole; });
}

std::vector<const cfg::Weapon*> OpenWeapons() { return TableHelper::RowsWhere(Tables().TbWeapon, kHasName); }

// The list is a temporary, but its pointers lead to the table's own rows, so the reference
// outlives it.
const cfg::Weapon& RandomWeapon() { return *Random().Pick(OpenWeapons()); }

bool HasRule(std::span<const int> ruleIds, RuleId rule) {
  return std::ranges::find(ruleIds, static_cast<int>(rule)) != ruleIds.end();
}

float FaZheFactor(int difficultId, std::span<const int> ruleIds) {
  float factor = Tables().TbDifficult[difficultId].InitScoreFactor;
  for (const int id : ruleIds) factor *= Tables().TbFaZhe[id].Factor;
  return factor;
}

std::vector<int> SortFaZheIds(std::vector<int> ruleIds) {
  std::ranges::stable_sort(ruleIds, {}, [](int id) { return Tables().TbFaZhe[id].Sort; });
  return ruleIds;
}

std::string FaZheNameAndFactor(const cfg::FaZhe& rule) {
  // The factor is the second argument, "{1}", so "{0}" has to be filled with an empty string to
  // keep its place.
  const std::string factor = Translate(kScoreFactorText, {"", MyUtil::ToPercentShow(rule.Factor)});
  return WrapColor(Translate(TextId{rule.Name}), rule.Type == kBoon ? kBoonColor : kHandicapColor) +
         WrapColor(WrapSize(factor, kFactorSize), kFactorColor);
}

UnlockMap FaZheIdToUnlockRoleIds() {
  return {{RuleId::kResponderRoles, Keys(kSoldierRole, kPoliceRole, kDoctorRole)},
          {RuleId::kSpecialistRoles, Keys(kScientistRole, kEngineerRole, kRangerRole)},
          {RuleId::kEnterpriseRoles, Keys(kThiefRole, kHagglerRole, kAuctioneerRole)}};
}

UnlockMap FaZheIdToUnlockWeaponIds() {
  return {{RuleId::kCommonGuns, Keys(kPistol, kShotgun, kAssaultRifle)},
          {RuleId::kRareGuns, Keys(kCrossbow, kSmg, kSniperRifle)}};
}

std::vector<std::string> UnlockRoleIds(std::span<const int> openRuleIds) {
  std::vector<std::string> ids;
  for (const cfg::Role& role : Tables().TbRole.DataList()) {
    if (TableHelper::IsOpenFromStart(role)) ids.push_back(role.Id);
  }
  return WithUnlocked(std::move(ids), FaZheIdToUnlockRoleIds(), openRuleIds);
}

std::vector<std::string> UnlockWeaponIds(std::span<const int> openRuleIds) {
  // The starting weapons are named here, whereas the starting roles are picked by their OpenStatus
  // in the table.
  return WithUnlocked(Keys(kMachete, kNailBat), FaZheIdToUnlockWeaponIds(), openRuleIds);
}

}  // namespace velkaro::GameUtils
