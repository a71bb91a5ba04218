#pragma once

#include <string>

#include "ui/framework/base_ui.h"

namespace velkaro {

// Explains something under a title, with nothing to decide.
//
//   TipDialog3::Show().SetTitle(kForgingTitle).SetContent(kForgingHelp);
class TipDialog3 : public BaseUi {
 public:
  static TipDialog3& Show();
  TipDialog3& SetTitle(const UiText& title);
  TipDialog3& SetContent(const UiText& content);
  // The sound of its close button.
  TipDialog3& SetOkAudioId(AudioId audioId);

 private:
  void OnCreate() override;
  void Close() const;

  std::string _okAudioId = kDialogCancelSound.String();
};

}  // namespace velkaro
