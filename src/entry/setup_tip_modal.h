#pragma once

#include <string>

#include "ui/framework/base_ui.h"

namespace velkaro {

// A heading and a text, both as they stand.
class SetupTipModal : public BaseUi {
 public:
  static SetupTipModal& Show(const std::string& title, const std::string& desc);

  SetupTipModal& SetDescSize(float size);
  SetupTipModal& SetCloseAudioId(AudioId id);

 private:
  void OnCreate() override;

  std::string _closeAudioId = kDialogCancelSound.String();
};

}  // namespace velkaro
