/*
 * Shows a dialog with a given title and text. Show returns the open dialog, and the setters return
 * it too, so that calls can be chained.
 */
#include "entry/setup_tip_modal.h"

#include "app/audio_manager.h"
#include "engine/ui/label.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {

SetupTipModal& SetupTipModal::Show(const std::string& title, const std::string& desc) {
  auto& modal = Canvas().ShowModal<SetupTipModal>("Prefabs/Enter/SetupTipModal");
  modal.SetLabel("Content/Title", title);
  modal.SetLabel("Content/Desc", desc);
  return modal;
}

SetupTipModal& SetupTipModal::SetDescSize(float size) {
  Get<Label>("Content/Desc").SetFontSize(size);
  return *this;
}

SetupTipModal& SetupTipModal::SetCloseAudioId(AudioId id) {
  _closeAudioId = id.String();
  return *this;
}

void SetupTipModal::OnCreate() {
  // The id is read at the click, so one set after Show still takes effect.
  AddEventListener("Content/Close").OnClick(this, [this] {
    PlayAudioEffect(AudioId(_closeAudioId));
    Canvas().CloseModal();
  });
}

}  // namespace velkaro
