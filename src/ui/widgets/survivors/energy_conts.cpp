/*
 * Draws energy in two ways from the same two thresholds, so the number's marks and the light agree
 * on where a colour starts.
 */
#include "ui/widgets/survivors/energy_conts.h"

#include "camp/survivors/survivor_inst.h"
#include "config/global_keys.h"

namespace velkaro {
namespace {

bool IsBelowGreen(const SurvivorInst& survivor) { return survivor.Energy() < Global(kGreenEnergyFrom); }
bool IsBelowYellow(const SurvivorInst& survivor) { return survivor.Energy() < Global(kYellowEnergyFrom); }

}  // namespace

void EnergyCont::Set(const SurvivorInst& survivor) {
  // Both marks are on below the yellow threshold: with thresholds of 60 and 30, an energy of 20
  // shows Yellow and Red.
  SetShown("Yellow", IsBelowGreen(survivor));
  SetShown("Red", IsBelowYellow(survivor));
  SetLabel("Value", survivor.Energy());
}

void SurvivorEnergyStatusCont::Set(const SurvivorInst& survivor) {
  SetShown("Green", !IsBelowGreen(survivor));
  // Here yellow excludes red: with the same thresholds 45 is Yellow alone, and 60 itself is
  // already Green.
  SetShown("Yellow", IsBelowGreen(survivor) && !IsBelowYellow(survivor));
  SetShown("Red", IsBelowYellow(survivor));
}

}  // namespace velkaro
