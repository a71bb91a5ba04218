/*
 * Keeps a list of the figures inside a trigger box and hands out their units on request. The
 * instance registers itself as a service on creation, which is how Find reaches it.
 */
#include "buildings/house_defense_fence.h"

#include "combat/healther_controller.h"
#include "config/global_keys.h"
#include "engine/core/service.h"
#include "rules/game_utils.h"

namespace velkaro {

Ref<HouseDefenseFence> HouseDefenseFence::Find() { return Service<Ref<HouseDefenseFence>>(); }

void HouseDefenseFence::OnCreate() { Service<Ref<HouseDefenseFence>>() = this; }

void HouseDefenseFence::OnStart() {
  const Vec2 size{GameUtils::ConvertPxToUnit(Global(kDefenseAreaWidth)),
                  GameUtils::ConvertPxToUnit(Global(kDefenseAreaHeight))};
  Get<Collider>().SetShape(Shape::Box(Vec2(0), size));
}

std::vector<HealtherPtr> HouseDefenseFence::RoundHealthers() const {
  std::vector<HealtherPtr> units;
  units.reserve(_inside.size());
  for (const Ref<HealtherController>& figure : _inside) {
    // A figure may have been destroyed, or have no unit yet; both are passed over.
    if (figure && figure->GetHealther()) units.push_back(figure->GetHealther());
  }
  return units;
}

void HouseDefenseFence::OnTriggerEnter(Collider& other) {
  if (HealtherController* figure = HealtherController::Of(other)) _inside.emplace_back(figure);
}

void HouseDefenseFence::OnTriggerExit(Collider& other) {
  // Entries whose figure is gone are cleared out along with the one that leaves.
  std::erase_if(_inside,
                [&](const Ref<HealtherController>& figure) { return !figure || figure->Body() == &other; });
}

}  // namespace velkaro
