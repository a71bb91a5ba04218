/*
 * Opens a notice as a modal and lets the opener fill it in through setters that return the dialog,
 * so that calls can be chained. Either button plays the chosen sound and closes it.
 */
#include "ui/framework/tip_dialog2.h"

#include "app/audio_manager.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {

TipDialog2& TipDialog2::Show() { return Canvas().ShowModal<TipDialog2>("Prefabs/Common/TipDialog2"); }

TipDialog2& TipDialog2::HideIcon() {
  SetShown("Content/IconOK", false);
  SetShown("Content/IconFail", false);
  return *this;
}

// Swaps the two icons, so it also works after HideIcon; of the two calls, the later one decides.
TipDialog2& TipDialog2::SetIconFail() {
  SetShown("Content/IconOK", false);
  SetShown("Content/IconFail", true);
  return *this;
}

TipDialog2& TipDialog2::SetTitle(const UiText& text) {
  SetLabel("Content/Title", text);
  return *this;
}

TipDialog2& TipDialog2::SetContent(const UiText& text) {
  SetLabel("Content/Text", text);
  return *this;
}

TipDialog2& TipDialog2::SetOkText(const UiText& text) {
  SetLabel("Content/OkBtn", text);
  return *this;
}

TipDialog2& TipDialog2::SetOkAudioId(AudioId id) {
  // Kept as a string and turned back into an id only in Close, so it can be set at any time while
  // the dialog is open.
  _okAudioId = id.String();
  return *this;
}

void TipDialog2::OnCreate() {
  AddEventListener("Content/OkBtn").OnClick(this, &TipDialog2::Close);
  AddEventListener("Content/Close").OnClick(this, &TipDialog2::Close);
}

void TipDialog2::Close() {
  PlayAudioEffect(AudioId(_okAudioId));
  Canvas().CloseModal();
}

}  // namespace velkaro
