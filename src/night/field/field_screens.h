#pragma once

#include <memory>

#include "engine/core/math.h"

namespace velkaro {

class BuildInst;
class SurvivorInst;
struct KongTouInst;
struct LaJiInst;

// What the things on the field ask of the screens above them. The game scene installs the real ones; these
// show nothing.
class FieldScreens {
 public:
  virtual ~FieldScreens() = default;

  // The player has tapped it by day.
  virtual void OpenBuild(const std::shared_ptr<BuildInst>&) {}
  virtual void OpenSurvivor(const std::shared_ptr<SurvivorInst>&) {}
  virtual void OpenAirDrop(const std::shared_ptr<KongTouInst>&) {}
  virtual void OpenPile(const std::shared_ptr<LaJiInst>&) {}
  virtual void OpenClearedPile(const std::shared_ptr<LaJiInst>&,
                               const std::shared_ptr<SurvivorInst>& /*worker*/) {}

  // The day screen's hint for the first pile.
  virtual void ShowPileHint(Vec2 /*screenPoint*/) {}
  virtual void HidePileHint() {}
  // Whether every device can tap anywhere in that part of the screen: it lies clear of the screen's edges
  // and of the day screen's controls.
  virtual bool IsInReach(const Rect& /*screenArea*/) const { return true; }
};

FieldScreens& Screens();
void SetScreens(std::unique_ptr<FieldScreens> screens);

}  // namespace velkaro
