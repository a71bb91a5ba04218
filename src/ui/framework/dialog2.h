#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

// The shared question with a warning under it, opened by `CanvasUi::ShowDialog2`. The close button and a tap
// beside it give no answer.
class Dialog2 : public BaseUi {
 public:
  void SetActions(Action okAction, Action cancelAction);
  void SetTexts(const UiText& content, const UiText& content2, const UiText& okText,
                const UiText& cancelText);

 private:
  void OnCreate() override;
  void Close();

  Action _okAction;
  Action _cancelAction;
};

}  // namespace velkaro
