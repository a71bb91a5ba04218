#pragma once

#include <string>

#include "ui/framework/base_ui.h"

namespace velkaro {

// The info box: a note by a control that explains it, or says why it cannot be used now.
class InfoTip : public BaseUi {
 public:
  void Show(const UiText& tip, Vec2 pos, float offset, float delayHide, AudioId closeSound);

 private:
  void OnCreate() override;
  void OnDisable() override { _hiding.Cancel(); }
  void Hide() { Self().SetActive(false); }

  std::string _closeShowInfoAudioId;
  Timer _hiding;
};

}  // namespace velkaro
