#pragma once

#include "camp/survivors/survivor_inst.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// The portraits at the foot of the night screen: how each survivor and helper is doing, and what they have
// been told to do.
class NightSurvivorStrip : public BaseUi {
 public:
  // With `bInit`, everybody is brought to full health first.
  void ShowSurvivor(bool bInit);

 private:
  void OnCreate() override;
  void OnRosterChange();
  Object& Items() const { return Child("SurvivorList/Viewport/Content/Wrap"); }
  Object& AddItem(SurvivorInst& survivor, bool bInit);
  void FitWidth();

  // These three ignore a unit that has no portrait.
  void ShowHealth(const SurvivorInst& survivor) const;
  void ShowStatuses(Healther& unit) const;
  void Blink(const SurvivorInst& survivor) const;

  float _widest = 0;
};

}  // namespace velkaro
