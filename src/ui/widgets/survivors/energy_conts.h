#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

class SurvivorInst;

// A survivor's energy as a number, with a mark when it runs low: the kit's `<EnergyValue>`.
class EnergyCont : public BaseUi {
 public:
  void Set(const SurvivorInst& survivor);
};

// A survivor's energy as a green, yellow or red light: the kit's `<EnergyLight>`.
class SurvivorEnergyStatusCont : public BaseUi {
 public:
  void Set(const SurvivorInst& survivor);
};

}  // namespace velkaro
