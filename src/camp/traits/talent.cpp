/*
 * Turns an occupation's level into the value of its effect, a chance roll and the texts that
 * describe it. Param0LevelValue is the centre: it adds the growth from Param1LevelValue to the
 * row's own value, and the roll and the texts build on it.
 */
#include "camp/traits/talent.h"

#include <algorithm>

#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "rules/my_helper.h"
#include "rules/param_show.h"

namespace velkaro {

const cfg::Role& Talent::Data() const { return Tables().TbRole[roleId]; }

TextId Talent::Name() const { return TextId{Data().Name}; }

TextId Talent::Desc() const { return TextId{Data().Desc}; }

bool Talent::IsMax() const { return level == Global(kCampTalentLevelCap); }

float Talent::Param0LevelValue() const {
  if (Data().Param0.empty()) return 0;
  // With Param0 at 0.1 and Param1 at 0.05, level 3 gives 0.2.
  return MyHelper::RoundToHundredths(ParseFloat(Data().Param0) + Param1LevelValue());
}

float Talent::Param1LevelValue() const {
  if (Data().Param1.empty()) return 0;
  // The max gives level 0 the value of level 1 instead of a negative growth, so callers must ask
  // IsActive first.
  return MyHelper::RoundToHundredths(ParseFloat(Data().Param1) * static_cast<float>(std::max(1, level) - 1));
}

int Talent::Param0LevelValueMultiple100() const { return RoundToInt(Param0LevelValue() * 100); }

bool Talent::ProbEffect() const { return Random().Value() <= Param0LevelValue(); }

std::string Talent::Param0LevelShow() const {
  // The decimal point in the table marks a share: "0.2" shows as 20% at level 1, while "2" shows
  // as 2.
  const bool isShare = Data().Param0.find('.') != std::string::npos;
  return isShare ? FormatFloat(Param0LevelValue() * 100) + "%" : FormatFloat(Param0LevelValue());
}

std::string Talent::Param1LevelShow() const { return GameUtils::ParamShow(Data().Param1); }

FormatArgs Talent::ParamShow() const {
  FormatArgs args{Param0LevelShow(), Param1LevelShow()};
  // Extra arguments go after the two common ones, so those keep their places in each description.
  if (roleId == kFarmerRole) args.emplace_back(Global(kFarmerTalentFood));
  if (roleId == kThiefRole) args.emplace_back(Global(kThiefTalentCoins));
  return args;
}

}  // namespace velkaro
