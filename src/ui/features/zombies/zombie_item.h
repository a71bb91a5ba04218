#pragma once

#include <string>
#include <vector>

#include "config/rows_fwd.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// One kind of zombie in the lists of kinds met: its picture in the frame of its grade, its name, and marks
// for the newest kind and a captured one.
class ZombieItem : public BaseUi {
 public:
  void Set(const cfg::Zombie& zombieData);

  // The kinds met so far, the newest first, and the basic kind, which is always there, last.
  static std::vector<std::string> ShownKinds();
};

}  // namespace velkaro
