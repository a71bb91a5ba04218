#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"

namespace velkaro {

// Changes nearby parts for as long as its own object is shown, as the mark of a chosen tab does. Afterwards
// labels get their colours back, and objects and images are set the other way round.
//
// Attributes: tints ("Name=amber Level=#FFF"; black without a colour), shows, hides, images-on, images-off.
class ShowChangeUI : public Behaviour {
 private:
  struct ChangeColor {
    std::string text;
    Color color;
    Color oldColor{};
  };
  struct ChangeActive {
    std::string obj;
    bool show;
  };
  struct ChangeImage {
    std::string image;
    bool enable;
  };

  void Configure(const Attributes& attributes) override;
  void OnCreate() override;
  void OnEnable() override { Apply(true); }
  void OnDisable() override { Apply(false); }
  void Apply(bool shown) const;

  std::vector<ChangeColor> _changeColors;
  std::vector<ChangeActive> _changeActives;
  std::vector<ChangeImage> _changeImages;
};

}  // namespace velkaro
