#pragma once

#include <string>

#include "config/rows_fwd.h"

namespace velkaro {

// An occupation as its card shows it. `name`, `intro` and `desc` are text ids.
struct CardData {
  static CardData ToCardData(const cfg::Role& role);

  std::string id;
  std::string name;
  std::string intro;
  std::string desc;
  std::string param0;
  std::string param1;
  std::string icon;
};

}  // namespace velkaro
