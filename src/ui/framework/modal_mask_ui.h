#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

// The shade under the top modal. A tap on it closes that modal.
class ModalMaskUI : public BaseUi {
 private:
  void OnCreate() override;
};

}  // namespace velkaro
