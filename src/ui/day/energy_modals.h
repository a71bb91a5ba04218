#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

// Sets the energy below which the end of the day proposes a survivor for rest.
class EnergyAutoRestModal : public BaseUi {
 private:
  void OnCreate() override;
  void Add();
  void Reduce();
  void Refresh();
  void Confirm();

  // The camp gets it on OK.
  int _autoRestEnergy = 0;
};

// A page on energy and rest.
class EnergyHelpModal : public BaseUi {
 private:
  void OnCreate() override { AddCloseListener("Content/Close"); }
};

}  // namespace velkaro
