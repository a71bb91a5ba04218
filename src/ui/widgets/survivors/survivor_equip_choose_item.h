#pragma once

#include <memory>

#include "ui/framework/base_ui.h"

namespace velkaro {

class SurvivorInst;

// One of the survivors to choose from: the kit's `<SurvivorChoice>`.
class SurvivorEquipChooseItem : public BaseUi {
 public:
  // The cell takes the survivor's id for its name, by which its owner finds them again.
  void Set(const SurvivorInst& survivor);
  // A tap on the portrait also opens the survivor's sheet, with its actions or without.
  void Set(const std::shared_ptr<SurvivorInst>& survivor, bool hasInteractive);
};

}  // namespace velkaro
