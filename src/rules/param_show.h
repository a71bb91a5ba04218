#pragma once

// What fills the "{0}", "{1}", ... of a row's description:
//
//   Translate(TextId{prop.Intro}, GameUtils::ParamsShow(prop))

#include <string>
#include <string_view>

#include "camp/items/item_type.h"
#include "config/rows_fwd.h"
#include "engine/core/strings.h"

namespace velkaro {
namespace GameUtils {

// A parameter with a "." in it is a share, so "0.15" shows as "15%". `asPercent` makes "3" one too.
std::string ParamShow(std::string_view param, bool asPercent = false);

// The parameters that are shares even when they are whole.
bool IsParam0Percent(ItemType type, std::string_view id);
bool IsParam1Percent(ItemType type, std::string_view id);
bool IsParam2Percent(ItemType type, std::string_view id);
bool IsZombieSkillParamPercent(std::string_view id, int index);

FormatArgs ParamsShow(const cfg::Supplies& supply);
FormatArgs ParamsShow(const cfg::Prop& prop);
// For its skill's description.
FormatArgs ParamsShow(const cfg::Zombie& zombie);

}  // namespace GameUtils

namespace TableHelper {

FormatArgs DescParams(const cfg::BuildGly& bonus);
FormatArgs DescParams(const cfg::ShengHua& mutation, int level);
FormatArgs DescParams(const cfg::WeaponFeature& feature, int level);
FormatArgs DescParams(const cfg::CaiLiao& material);
// For its talent at level 1.
FormatArgs DescParams(const cfg::Role& role);
FormatArgs DescParams(const cfg::FaZhe& rule);

}  // namespace TableHelper
}  // namespace velkaro
