#pragma once

#include <string>

#include "ui/framework/base_ui.h"

namespace velkaro {

// The shared question with OK and cancel, opened by `CanvasUi::ShowDialog`. A tap beside it cancels.
class Dialog : public BaseUi {
 public:
  // In place of its icon.
  Dialog& SetTitle(const UiText& text);
  Dialog& SetContent(const UiText& text);
  Dialog& SetOkText(const UiText& text);
  Dialog& SetCancelText(const UiText& text);
  Dialog& SetOkAction(Action action);
  // The close button does not run it.
  Dialog& SetCancelAction(Action action);
  Dialog& SetHideClose();
  Dialog& SetAudioParams(AudioId okId, AudioId cancelId);
  // One button that offers a video, in place of OK and cancel.
  Dialog& SetAdOk();
  // A red OK, for a choice that throws something away for good.
  Dialog& SetDestroys();

 private:
  void OnCreate() override;
  void Confirm();
  void Cancel();
  void Dismiss();

  Action _okAction;
  Action _cancelAction;
  std::string _okId = kDialogOkSound.String();
  std::string _cancelId = kDialogCancelSound.String();
};

}  // namespace velkaro
