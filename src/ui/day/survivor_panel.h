#pragma once

#include <memory>

#include "ui/framework/base_ui.h"

namespace velkaro {

class SurvivorInst;

// The strip of portraits at the foot of the day screen: everybody alive, how infected they are, and what
// keeps them from home.
class SurvivorPanel : public BaseUi {
 public:
  // Has the portraits of those alive now rasterised ahead, as the strip would show them.
  static void RasteriseAhead();
  void ShowSurvivor();

 private:
  void OnCreate() override;
  void OnEnable() override;

  void BindItem(const std::shared_ptr<SurvivorInst>& survivor, Object& item);
  static void ShowItem(const SurvivorInst& survivor, Object& item);
  void OnItemClick(const std::shared_ptr<SurvivorInst>& survivor, Object& item);
  void FitWidth();
  void OfferInfectionHint();
  void ShowGuideGanRan(const Object& item);
};

}  // namespace velkaro
