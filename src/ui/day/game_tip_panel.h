#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

// The page that opens a player's first run. It stays beneath the morning news, which closes it.
class GameTipPanel : public BaseUi {
 private:
  void OnCreate() override;
};

}  // namespace velkaro
