/*
 * Opens the build screen for the building of the nearest parent controller when tapped, except at
 * night.
 */
#include "buildings/build_click.h"

#include "buildings/build_controller.h"
#include "camp/camp_manager.h"
#include "night/field/field_screens.h"

namespace velkaro {

void BuildClick::OnPointerClick(const PointerEvent&) {
  if (!Camp().IsNight()) Screens().OpenBuild(Self().TryGetInParents<BuildController>()->BuildInst());
}

}  // namespace velkaro
