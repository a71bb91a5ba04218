#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

class SurvivorInst;

// One of the survivors to choose from: the kit's `<SurvivorChoice>`.
class SurvivorEquipChooseItem : public BaseUi {
 public:
  // The cell takes the survivor's id for its name, by which its owner finds them again.
  void Set(const SurvivorInst& survivor);
};

}  // namespace velkaro
