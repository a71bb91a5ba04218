#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

// A bare pair of buttons, "OkBtn" and "CancelBtn". Each action runs at most once.
class ConfirmUI : public BaseUi {
 public:
  ConfirmUI& SetOnOk(Action action);
  ConfirmUI& SetOnCancel(Action action);

 private:
  void OnCreate() override;

  Action _onOk;
  Action _onCancel;
};

}  // namespace velkaro
