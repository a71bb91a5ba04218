/*
 * Keeps the plots in step with the camp's buildings. Init connects to the game's signals,
 * OnBuildChange then matches each child to the building at its number, and a change of day state
 * rebuilds the list of fighters. The navigation mesh is rebuilt when the set of active plots
 * changes, which _lastActivePos helps to detect.
 */
#include "buildings/builds.h"

#include "buildings/build_controller.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "config/build_rows.h"
#include "engine/core/service.h"
#include "engine/physics/collider.h"
#include "night/field/nav_surface.h"

namespace velkaro {
namespace {

BuildPtr BuildOn(int plot) {
  const auto found = std::ranges::find(Camp().Builds(), plot, &BuildInst::pos);
  return found == Camp().Builds().end() ? nullptr : *found;
}

// What the main house's administrator gives every building, as a share of its durability.
float ShieldShare() {
  const BuildPtr house = Camp().HouseBuild();
  return house && house->HasGly() ? ParseFloat(house->GlyData().Param0) : 0;
}

}  // namespace

Ref<Builds> Builds::Find() { return Service<Ref<Builds>>(); }

void Builds::BuildNavMesh() { NavSurface::Rebuild(); }

void Builds::OnCreate() { Service<Ref<Builds>>() = this; }

void Builds::Init() {
  Game().OnBuildChange.Connect(this, &Builds::OnBuildChange);
  Game().OnDayStateChanged.Connect(this, &Builds::OnDayStateChanged);
  // Connecting alone shows nothing, so the buildings already in the camp are drawn here.
  OnBuildChange();
}

BuildController* Builds::Controller(const BuildInst& build) const {
  return TryGet<BuildController>(std::to_string(build.pos)).Get();
}

void Builds::RemoveFighter(const Healther& fallen) {
  // Units are matched by address, and one that is no longer listed changes nothing.
  std::erase_if(_fighters, [&](const HealtherPtr& fighter) { return fighter.get() == &fallen; });
}

std::vector<Shape> Builds::Footprints() const {
  std::vector<Shape> footprints;
  for (const Ref<Object>& plot : Self().Children()) {
    if (plot->IsActiveSelf()) footprints.push_back(plot->Get<Collider>().WorldShape());
  }
  return footprints;
}

void Builds::OnBuildChange() {
  std::set<int> occupied;
  for (const Ref<Object>& plot : Self().Children()) {
    const BuildPtr build = BuildOn(ParseInt(plot->Name()));
    plot->SetActive(build != nullptr);
    if (!build) continue;
    occupied.insert(build->pos);
    plot->Get<BuildController>().SetBuildInst(build);
  }
  // A repair or level-up refreshes the pictures above but leaves the same plots occupied, so the
  // mesh is kept.
  if (occupied == _lastActivePos) return;
  _lastActivePos = std::move(occupied);
  BuildNavMesh();
}

void Builds::OnDayStateChanged(CampDayStateEnum state) {
  // Without this, last night's units would stay in the list beside the new ones.
  _fighters.clear();
  if (state == CampDayStateEnum::Night) {
    BeginNight();
  } else {
    BeginDay();
  }
}

void Builds::BeginNight() {
  const float shieldShare = ShieldShare();
  bool hasHidden = false;
  for (const BuildPtr& build : Camp().Builds()) {
    BuildController* plot = Controller(*build);
    if (!plot) continue;
    if (build->IsUsable()) {
      plot->BeginNight(shieldShare);
      _fighters.push_back(plot->GetHealther());
    } else {
      plot->Self().SetActive(false);
      hasHidden = true;
    }
  }
  // One rebuild after the loop covers all the plots hidden in it.
  if (hasHidden) BuildNavMesh();
}

void Builds::BeginDay() {
  // Forgetting the plots makes OnBuildChange rebuild the mesh if any is occupied. Night may have
  // hidden some without touching this set, so the comparison alone could miss their return.
  _lastActivePos.clear();
  OnBuildChange();
  for (const BuildPtr& build : Camp().Builds()) {
    if (BuildController* plot = Controller(*build)) plot->BeginDay();
  }
}

}  // namespace velkaro
