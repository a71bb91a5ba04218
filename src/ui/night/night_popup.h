#pragma once

#include "engine/core/id.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// The battle crawls while the player reads a popup of the night screen.
void BeginSlowMotion();
void EndSlowMotion();

// The card that slides out beside the list of skills or of props, on a backdrop that covers the screen.
//
// Attributes: on-left, list (the sibling that stays in reach above the backdrop).
class NightPopup : public BaseUi {
 public:
  // A tap on the backdrop and one on the close button put it away, each with its sound.
  void ListenForClose(AudioId backdropSound, AudioId buttonSound);
  void Open();
  void Close();

 private:
  void Configure(const Attributes& attributes) override;

  std::string _list;
  bool _isOnLeft = false;
};

}  // namespace velkaro
