#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

// Shows work in progress for three seconds, and cannot be dismissed. Then it closes and the work takes
// effect.
class ProgressModal : public BaseUi {
 public:
  // The action's owner has to last that long: a dialog that closes itself should name the canvas instead.
  static ProgressModal& Show(const UiText& text, Action finishAction);
  void SetText(const UiText& text, Action finishAction);
  void Set(TextId textId, Action finishAction) { SetText(textId, std::move(finishAction)); }

 private:
  void OnEnable() override;
  Routine Spin();
  void OnEffect();

  Action _finishAction;
  Timer _finish;
};

}  // namespace velkaro
