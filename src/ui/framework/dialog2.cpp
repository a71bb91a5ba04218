/*
 * Puts two texts and two button labels on a shared dialog and stores an action for each answer.
 * Both answers close the dialog and then run their action; the other ways out go straight to
 * Close.
 */
#include "ui/framework/dialog2.h"

#include "ui/framework/canvas_ui.h"

namespace velkaro {

void Dialog2::SetActions(Action okAction, Action cancelAction) {
  _okAction = std::move(okAction);
  _cancelAction = std::move(cancelAction);
}

void Dialog2::SetTexts(const UiText& content, const UiText& content2, const UiText& okText,
                       const UiText& cancelText) {
  SetLabel("Content/Text", content);
  SetLabel("Content/Text2", content2);
  SetLabel("Content/OkBtn", okText);
  SetLabel("Content/CancelBtn", cancelText);
}

void Dialog2::OnCreate() {
  AddEventListener(Self()).OnClick(this, &Dialog2::Close);
  // Keeps a tap on the panel from reaching the listener above.
  AddEventListener("Content");
  AddEventListener("Content/Close").PlaySound(kDialogCancelSound).OnClick(this, &Dialog2::Close);
  AddEventListener("Content/OkBtn").PlaySound(kDialogOkSound).OnClick(this, [this] {
    // The dialog is closed before the action runs, so one that the action opens isn't closed by
    // this call.
    Close();
    _okAction();
  });
  AddEventListener("Content/CancelBtn").PlaySound(kDialogCancelSound).OnClick(this, [this] {
    Close();
    _cancelAction();
  });
}

void Dialog2::Close() { Canvas().CloseDialog2(); }

}  // namespace velkaro
