#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

class BuildInst;

// A building's durability and defence, each with what a level adds to it.
class BuildAttrView : public BaseUi {
 public:
  void Set(const BuildInst& build) const;
};

}  // namespace velkaro
