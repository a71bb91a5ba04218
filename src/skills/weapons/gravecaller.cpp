/*
 * On a kill, schedules a zombie to rise at the victim's position.
 */
#include "skills/weapons/gravecaller.h"

#include "night/decoys/zombie_dummy_controller.h"
#include "rules/damage_context.h"

namespace velkaro {
namespace {

constexpr float kRiseDelay = 0.5f;

}  // namespace

void Id4WeaponFeatureSkillHandler::OnKill(DamageContext& hit) {
  HealtherController* killer = hit.from->Controller();
  if (!killer) return;
  // The values are copied now, as the hit is only borrowed and the rising comes half a second
  // later.
  killer->After(kRiseDelay,
                [position = hit.position, level = hit.to->Level(), share = _featureInst.LevelParam()] {
                  ZombieDummyController::Raise(position, level, share);
                });
}

}  // namespace velkaro
