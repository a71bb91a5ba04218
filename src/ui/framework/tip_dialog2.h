#pragma once

#include <string>

#include "ui/framework/base_ui.h"

namespace velkaro {

// A notice with one button, that something has gone well or badly.
class TipDialog2 : public BaseUi {
 public:
  static TipDialog2& Show();

  TipDialog2& HideIcon();
  TipDialog2& SetIconFail();
  TipDialog2& SetTitle(const UiText& text);
  TipDialog2& SetContent(const UiText& text);
  TipDialog2& SetOkText(const UiText& text);
  TipDialog2& SetOkAudioId(AudioId id);

 private:
  void OnCreate() override;
  void Close();

  std::string _okAudioId = kDialogCancelSound.String();
};

}  // namespace velkaro
