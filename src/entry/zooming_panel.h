#pragma once

#include "engine/scene/timer.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// A screen that appears small on the title, rests a moment, and then grows to cover it.
class ZoomingPanel : public BaseUi {
 public:
  // `pivot` is a screen point.
  void Show(Vec2 pivot);

 protected:
  explicit ZoomingPanel(float startScale) : _startScale(startScale) {}

 private:
  void OnDisable() override;
  void ScaleUp() const;

  float _startScale;
  Timer _rest;
};

}  // namespace velkaro
