/*
 * Hands each of two buttons an action that is taken out of its member before it runs, so a
 * repeated click finds nothing to repeat.
 */
#include "ui/framework/confirm_ui.h"

namespace velkaro {

ConfirmUI& ConfirmUI::SetOnOk(Action action) {
  _onOk = std::move(action);
  return *this;
}

ConfirmUI& ConfirmUI::SetOnCancel(Action action) {
  _onCancel = std::move(action);
  return *this;
}

void ConfirmUI::OnCreate() {
  AddEventListener("OkBtn").OnClick(this, [this] { std::exchange(_onOk, {})(); });
  AddEventListener("CancelBtn").OnClick(this, [this] { std::exchange(_onCancel, {})(); });
}

}  // namespace velkaro
