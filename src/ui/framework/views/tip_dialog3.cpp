/*
 * Shows a modal whose setters return the dialog, so that calls can be chained after Show. The
 * close sound is looked up at the tap, so SetOkAudioId may be called at any time before that.
 */
#include "ui/framework/views/tip_dialog3.h"

#include "app/audio_manager.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {

TipDialog3& TipDialog3::Show() { return Canvas().ShowModal<TipDialog3>("Prefabs/Common/TipDialog3"); }

TipDialog3& TipDialog3::SetTitle(const UiText& title) {
  SetLabel("Content/Title", title);
  return *this;
}

TipDialog3& TipDialog3::SetContent(const UiText& content) {
  SetLabel("Content/Desc", content);
  return *this;
}

TipDialog3& TipDialog3::SetOkAudioId(AudioId audioId) {
  _okAudioId = audioId.String();
  return *this;
}

void TipDialog3::OnCreate() { AddEventListener("Content/Close").OnClick(this, &TipDialog3::Close); }

void TipDialog3::Close() const {
  PlayAudioEffect(AudioId(_okAudioId));
  Canvas().CloseModal();
}

}  // namespace velkaro
