#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

class SurvivorInst;

// A note above the pointer on what a survivor's occupation is good for. Any tap closes it.
class OccupationDetModal : public BaseUi {
 public:
  static OccupationDetModal& Show(const SurvivorInst& survivor);
  void SetSurvivor(const SurvivorInst& survivor);

 private:
  void OnCreate() override;
};

}  // namespace velkaro
