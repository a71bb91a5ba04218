#pragma once

#include <string>
#include <string_view>

#include "config/rows_fwd.h"
#include "engine/core/strings.h"
#include "rules/ids.h"

namespace velkaro {

// What an occupation is good for at some level: one survivor's, or that of all the camp's survivors in it
// added up.
struct Talent {
  Talent(std::string_view role, int talentLevel) : roleId(role), level(talentLevel) {}
  Talent(RoleId role, int talentLevel) : Talent(role.Key(), talentLevel) {}

  const cfg::Role& Data() const;
  TextId Name() const;
  TextId Desc() const;

  // A talent that nobody has does nothing, although it still has a value.
  bool IsActive() const { return level > 0; }
  // At the camp's cap.
  bool IsMax() const;
  // Its effect at this level.
  float Param0LevelValue() const;
  // How much of that the levels above the first have added.
  float Param1LevelValue() const;
  int Param0LevelValueMultiple100() const;
  // Rolls the effect as a chance.
  bool ProbEffect() const;

  std::string Param0LevelShow() const;
  // What each level adds.
  std::string Param1LevelShow() const;
  // For its description.
  FormatArgs ParamShow() const;

  std::string roleId;
  int level;
};

}  // namespace velkaro
