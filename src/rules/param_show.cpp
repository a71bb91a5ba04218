/*
 * Turns the parameters of table rows into the values that fill the gaps in their descriptions.
 * GameUtils covers supplies, props and zombies, and decides row by row which parameters are
 * shares; TableHelper covers the other tables, where mutations and features first get their value
 * for a level. The order within each list matters, because the text takes its values by position.
 * Names are translated at the time of the call.
 */
#include "rules/param_show.h"

#include <algorithm>
#include <array>

#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/traits/talent.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/core/numbers.h"
#include "rules/ids.h"
#include "rules/my_util.h"
#include "rules/table_helper.h"

namespace velkaro {
namespace {

// Their first parameter is a share even when it is written without a point, so "1" has to come out
// as 100% and not as 1.
constexpr std::array kSuppliesOfShares{kBlackCoffee, kBeer, kHotStew, kAdrenaline, kBinoculars};

constexpr ZombieId kIceCreamMan{"6"};
constexpr ZombieId kBloodyMary{"14"};
constexpr ZombieId kHoneyBadger{"15"};
constexpr ZombieId kBigRoach{"26"};
constexpr ZombieId kBugler{"27"};

constexpr TextId kTraderBellName{"1889"};
constexpr TextId kInfirmaryName{"179"};

// A material's description names the two mutations or features that it goes into.
struct MaterialUses {
  TextId intro;
  TextId first;
  TextId second;
};

// Rows are found by their intro text, so a new material needs a row here before its description
// can name anything.
constexpr MaterialUses kMaterialUses[] = {
    {TextId{"2309"}, TextId{"1820"}, TextId{"2618"}}, {TextId{"2310"}, TextId{"1824"}, TextId{"1828"}},
    {TextId{"2311"}, TextId{"1822"}, TextId{"2419"}}, {TextId{"2312"}, TextId{"1698"}, TextId{"1826"}},
    {TextId{"2411"}, TextId{"1787"}, TextId{"2588"}}, {TextId{"2412"}, TextId{"1789"}, TextId{"1795"}},
    {TextId{"2413"}, TextId{"1864"}, TextId{"2565"}}, {TextId{"2414"}, TextId{"1862"}, TextId{"2600"}},
    {TextId{"2415"}, TextId{"1866"}, TextId{"2605"}}, {TextId{"2416"}, TextId{"1754"}, TextId{"1791"}},
    {TextId{"2417"}, TextId{"2567"}, TextId{"2609"}}, {TextId{"2612"}, TextId{"1793"}, TextId{"2620"}},
    {TextId{"2614"}, TextId{"1860"}, TextId{"2680"}},
};

std::string WholePercent(std::string_view param) { return MyUtil::ToPercentShow(ParseFloat(param)); }

// 1.23456 is shown as 1.23.
std::string TwoDecimals(float value) { return FormatShort(RoundTo(value, 2)); }

// The handbook describes props on the title screen too.
int ShownZombieLevel() {
  // Without a live camp there is no level to ask for, so 1 stands in.
  CampManager* camp = LiveCamp();
  return camp ? camp->ZombieLevel() : 1;
}

}  // namespace

namespace GameUtils {

std::string ParamShow(std::string_view param, bool asPercent) {
  // A decimal point marks a share: "0.25" becomes 25%, while "3" stays as it is unless the caller
  // insists on a percentage. A plain quantity such as "1.5" would turn into 150%, so rows with
  // such values must go round this function.
  if (!asPercent && param.find('.') == param.npos) return std::string(param);
  return FormatFloat(ParseFloat(param) * 100) + "%";
}

bool IsParam0Percent(ItemType type, std::string_view id) {
  return type == ItemType::Supplies && std::ranges::count(kSuppliesOfShares, SupplyId{id}) > 0;
}

bool IsParam1Percent(ItemType type, std::string_view id) {
  return type == ItemType::Prop && id == kPiggyBank;
}

bool IsParam2Percent(ItemType type, std::string_view id) { return IsParam1Percent(type, id); }

// The index counts from 0, so this is SkillParam1.
bool IsZombieSkillParamPercent(std::string_view id, int index) { return id == kBloodyMary && index == 1; }

FormatArgs ParamsShow(const cfg::Supplies& supply) {
  // Only the first parameter can be forced to a percentage here; the other two depend on having a
  // point.
  return {ParamShow(supply.Param0, IsParam0Percent(ItemType::Supplies, supply.Id)), ParamShow(supply.Param1),
          ParamShow(supply.Param2)};
}

FormatArgs ParamsShow(const cfg::Prop& prop) {
  // The second value is the current zombie level and does not come from the row, so the text
  // changes as the camp goes on.
  if (prop.Id == kCropDuster) return {ParamShow(prop.Param0), ShownZombieLevel()};
  return {ParamShow(prop.Param0), ParamShow(prop.Param1, IsParam1Percent(ItemType::Prop, prop.Id)),
          ParamShow(prop.Param2, IsParam2Percent(ItemType::Prop, prop.Id))};
}

FormatArgs ParamsShow(const cfg::Zombie& zombie) {
  // The first parameter is passed on as written, since ParamShow would make a percentage of any
  // number with a point.
  if (zombie.Id == kIceCreamMan) return {zombie.SkillParam0, ParamShow(zombie.SkillParam1)};
  if (zombie.Id == kHoneyBadger) return {zombie.SkillParam0};
  if (zombie.Id == kBigRoach) {
    // The third value is the zombie's own name, in place of a third parameter.
    return {ParamShow(zombie.SkillParam0), ParamShow(zombie.SkillParam1), Translate(TextId{zombie.Name})};
  }
  // The first parameter is forced, so that "1" reads as 100%.
  if (zombie.Id == kBugler) return {ParamShow(zombie.SkillParam0, true), ParamShow(zombie.SkillParam1)};
  return {ParamShow(zombie.SkillParam0),
          ParamShow(zombie.SkillParam1, IsZombieSkillParamPercent(zombie.Id, 1)),
          ParamShow(zombie.SkillParam2)};
}

}  // namespace GameUtils

namespace TableHelper {

using GameUtils::ParamShow;
using MyUtil::ToPercentShow;
using MyUtil::ToPercentShow2;

FormatArgs DescParams(const cfg::BuildGly& bonus) {
  if (bonus.Id == kMutationLab) {
    // The second value is a global setting and not part of the bonus row, so a change to that
    // setting shows up here as well.
    return {ParamShow(bonus.Param0), ToPercentShow(Global(kMutantDailyInfection))};
  }
  if (bonus.Id == kWeaponWorkshop) return {Translate(TextId{Tables().TbBuild[kWeaponWorkshop].Name})};
  return {ParamShow(bonus.Param0), ParamShow(bonus.Param1), ParamShow(bonus.Param2), ParamShow(bonus.Param3),
          ParamShow(bonus.Param4)};
}

FormatArgs DescParams(const cfg::ShengHua& mutation, int level) {
  // A row and a level hold no running count, so the second value for kGhoul and kCarapace is a
  // fixed 0.
  constexpr int kNothingGathered = 0;
  const float value = LevelParam(mutation, level);
  switch (static_cast<MutationId>(mutation.Id)) {
    case MutationId::kRevenant: return {FormatShort(value)};
    case MutationId::kNightFiend: return {ToPercentShow2(value), FormatShort(Global(kNightFiendInterval))};
    case MutationId::kGhoul:
    case MutationId::kCarapace: return {FormatShort(value), kNothingGathered};
    // A mutation without a case of its own is taken to have a share as its value. One that counts
    // in plain numbers needs a case like kRevenant's.
    default: return {ToPercentShow2(value)};
  }
}

FormatArgs DescParams(const cfg::WeaponFeature& feature, int level) {
  const float value = LevelParam(feature, level);
  switch (static_cast<FeatureId>(feature.Id)) {
    case FeatureId::kHarpoon: return {TwoDecimals(value)};
    case FeatureId::kPocketSingularity:
    case FeatureId::kHandCannon:
    case FeatureId::kHeavyRepeater: return {ToPercentShow(value), WholePercent(feature.Param1)};
    // The order is turned round here: the fixed parameter comes first and the level's value
    // second.
    case FeatureId::kQuakeHammer: return {TwoDecimals(ParseFloat(feature.Param1)), TwoDecimals(value)};
    case FeatureId::kRicochet: return {ToPercentShow(value), ParseInt(feature.Param1)};
    // The level makes no difference to this text, which shows only the fixed parameter, as
    // written.
    case FeatureId::kHushDarts: return {feature.Param1};
    case FeatureId::kColdSnap: return {ToPercentShow(value), FormatShort(ParseFloat(feature.Param1))};
    default: return {ToPercentShow(value)};
  }
}

FormatArgs DescParams(const cfg::CaiLiao& material) {
  const auto* uses = std::ranges::find(kMaterialUses, TextId{material.Intro}, &MaterialUses::intro);
  // An unknown intro still gives one value, an empty text, and not an empty list.
  if (uses == std::end(kMaterialUses)) return {std::string()};
  return {Translate(uses->first), Translate(uses->second)};
}

// The talent is built at level 1 just for this call, so a role is described with its first-level
// values.
FormatArgs DescParams(const cfg::Role& role) { return Talent(role.Id, 1).ParamShow(); }

FormatArgs DescParams(const cfg::FaZhe& rule) {
  switch (static_cast<RuleId>(rule.Id)) {
    case RuleId::kLongerRange: return {WholePercent(rule.Param0), rule.Param1, rule.Param2};
    // The row's value is paired with the global night length, so the text can show both.
    case RuleId::kNightLength: return {rule.Param0, GlobalText(kNightLength)};
    case RuleId::kNoTrader: return {Translate(kTraderBellName)};
    // The second value is read from the main house's row, and so follows any change made there.
    case RuleId::kBuildingCooldown: return {rule.Param0, Tables().TbBuild[kMainHouse].Param0};
    case RuleId::kNoOrders: return {Translate(kInfirmaryName)};
    // These go out unformatted: "0.5" stays 0.5, unlike in ParamShow. A rule whose parameter is a
    // share needs its own case, as kLongerRange has.
    default: return {rule.Param0, rule.Param1, rule.Param2};
  }
}

}  // namespace TableHelper
}  // namespace velkaro
