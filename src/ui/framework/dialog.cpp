/*
 * Fills in a shared question through chainable setters and routes its buttons to three handlers.
 * Confirm and Cancel close the dialog and then run their stored action, while Dismiss only plays
 * the cancel sound and closes. The sound ids are kept as strings and become ids again when a
 * handler plays them.
 */
#include "ui/framework/dialog.h"

#include "app/audio_manager.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {

Dialog& Dialog::SetTitle(const UiText& text) {
  SetShown("Content/Icon", false);
  SetShown("Content/Title", true);
  SetLabel("Content/Title", text);
  return *this;
}

Dialog& Dialog::SetContent(const UiText& text) {
  SetLabel("Content/Text", text);
  return *this;
}

Dialog& Dialog::SetOkText(const UiText& text) {
  // OK exists as three widgets, and SetAdOk and SetDestroys change which one shows. All three get
  // the text, so it doesn't matter whether the text or the look is set first.
  SetLabel("Content/OkBtn", text);
  SetLabel("Content/OkAdBtn", text);
  SetLabel("Content/DestroyBtn", text);
  return *this;
}

Dialog& Dialog::SetCancelText(const UiText& text) {
  SetLabel("Content/CancelBtn", text);
  return *this;
}

Dialog& Dialog::SetOkAction(Action action) {
  _okAction = std::move(action);
  return *this;
}

Dialog& Dialog::SetCancelAction(Action action) {
  _cancelAction = std::move(action);
  return *this;
}

Dialog& Dialog::SetHideClose() {
  SetShown("Content/Close", false);
  return *this;
}

Dialog& Dialog::SetAudioParams(AudioId okId, AudioId cancelId) {
  _okId = okId.String();
  _cancelId = cancelId.String();
  return *this;
}

Dialog& Dialog::SetAdOk() {
  SetShown("Content/OkBtn", false);
  SetShown("Content/CancelBtn", false);
  SetShown("Content/OkAdBtn", true);
  return *this;
}

Dialog& Dialog::SetDestroys() {
  SetShown("Content/OkBtn", false);
  SetShown("Content/DestroyBtn", true);
  return *this;
}

void Dialog::OnCreate() {
  AddEventListener(Self()).OnClick(this, &Dialog::Cancel);
  // Keeps a tap on the panel from reaching the listener above.
  AddEventListener("Content");
  AddEventListener("Content/OkBtn").OnClick(this, &Dialog::Confirm);
  AddEventListener("Content/OkAdBtn").OnClick(this, &Dialog::Confirm);
  AddEventListener("Content/DestroyBtn").OnClick(this, &Dialog::Confirm);
  AddEventListener("Content/CancelBtn").OnClick(this, &Dialog::Cancel);
  AddEventListener("Content/Close").OnClick(this, &Dialog::Dismiss);
}

void Dialog::Confirm() {
  PlayAudioEffect(AudioId(_okId));
  Canvas().CloseDialog();
  // Comes after the closing, so that a dialog opened by the action isn't closed by this same call.
  _okAction();
}

void Dialog::Cancel() {
  Dismiss();
  _cancelAction();
}

void Dialog::Dismiss() {
  PlayAudioEffect(AudioId(_cancelId));
  Canvas().CloseDialog();
}

}  // namespace velkaro
