#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/id.h"

namespace velkaro {

struct GuideTip {
  TextId text;
  std::string_view icon;
};

// One stop of a walkthrough.
struct GuideStep {
  // What is lit up: paths below the canvas.
  std::vector<std::string_view> elements;
  // A hand for each of the first elements: how far it goes from the middle of the screen towards it.
  std::vector<float> handReaches;
  std::array<GuideTip, 3> tips;
};

std::span<const GuideStep> DayGuideSteps();
std::span<const GuideStep> NightGuideSteps();

}  // namespace velkaro
