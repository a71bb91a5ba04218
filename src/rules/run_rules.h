#pragma once

#include <span>
#include <string>
#include <vector>

#include "config/rows_fwd.h"
#include "engine/core/ordered_map.h"
#include "rules/ids.h"

// What a set of run rules (FaZhe) offers and is worth.
namespace velkaro::GameUtils {

// The ids of the rows that each rule makes available.
using UnlockMap = OrderedMap<RuleId, std::vector<std::string>>;

// The rows that the game lists, the rules in their display order.
std::vector<const cfg::FaZhe*> OpenFaZhe();
std::vector<const cfg::Role*> OpenRoles();
std::vector<const cfg::Weapon*> OpenWeapons();
const cfg::Weapon& RandomWeapon();

bool HasRule(std::span<const int> ruleIds, RuleId rule);
// What the final score is multiplied by.
float FaZheFactor(int difficultId, std::span<const int> ruleIds);
std::vector<int> SortFaZheIds(std::vector<int> ruleIds);
// A rule's heading as rich text: its name in the colour of a boon or a handicap, then its score factor.
std::string FaZheNameAndFactor(const cfg::FaZhe& rule);

UnlockMap FaZheIdToUnlockRoleIds();
UnlockMap FaZheIdToUnlockWeaponIds();
// Those that every run has, then those that these rules add.
std::vector<std::string> UnlockRoleIds(std::span<const int> openRuleIds);
std::vector<std::string> UnlockWeaponIds(std::span<const int> openRuleIds);

}  // namespace velkaro::GameUtils
