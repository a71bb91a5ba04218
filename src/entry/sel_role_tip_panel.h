#pragma once

#include "entry/zooming_panel.h"

namespace velkaro {

// Tells a newcomer what the game is about, on the way to the run setup.
class SelRoleTipPanel : public ZoomingPanel {
 public:
  SelRoleTipPanel() : ZoomingPanel(kStartScale) {}

  // While the difficulty is chosen: at the sizes its zoom shows it at, from the first frame to its rest.
  static void RasteriseAhead();
  // While the title is up: at the size of its first frame alone, which a quick tap on the difficulty could
  // open before the rest are made, and which leaves the title's other windows room.
  static void RasteriseOpeningAhead();

 private:
  static constexpr float kStartScale = 0.5f;

  void OnCreate() override;
};

}  // namespace velkaro
