#pragma once

#include <string>

#include "entry/base_setup_modal.h"

namespace velkaro {

// The title's settings: those of the run, and also the language and the way out of the game.
class SetupModal : public BaseSetupModal {
 public:
  void OnActiveModal() override;
  // Makes the toggles "On" and "Off" of an object one switch, which is stored as 1 or 0. A tap on either
  // throws it, and says which way.
  void HandleSwitch(const Object& switchObject, const std::string& saveKey, TextId openTip, TextId closeTip);

 private:
  void OnCreate() override;
  void AskToQuit();
};

}  // namespace velkaro
