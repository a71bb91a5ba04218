#pragma once

#include "entry/zooming_panel.h"

namespace velkaro {

// Tells a newcomer what the game is about, on the way to the run setup.
class SelRoleTipPanel : public ZoomingPanel {
 public:
  SelRoleTipPanel() : ZoomingPanel(kStartScale) {}

  // While the difficulty is chosen: at the sizes its zoom shows it at, from the first frame to its rest.
  static void RasteriseAhead();

 private:
  static constexpr float kStartScale = 0.5f;

  void OnCreate() override;
};

}  // namespace velkaro
