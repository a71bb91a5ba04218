#pragma once

#include "entry/zooming_panel.h"

namespace velkaro {

// Tells a newcomer what the game is about, on the way to the run setup.
class SelRoleTipPanel : public ZoomingPanel {
 public:
  SelRoleTipPanel() : ZoomingPanel(0.5f) {}

 private:
  void OnCreate() override;
};

}  // namespace velkaro
