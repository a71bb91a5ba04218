#pragma once

#include "entry/base_setup_modal.h"

namespace velkaro {

// The day screen's menu: the settings, the run's rules, and the way back to the title. Leaving saves nothing.
class ExitModal : public BaseSetupModal {
 public:
  static void Show();

 private:
  void OnCreate() override;
  void AskToLeave();
};

}  // namespace velkaro
