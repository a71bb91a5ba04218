/*
 * Adds to the common life of a unit on the field what is special to zombies: their fade time, the
 * colour of their damage numbers, a boss's death cry, the report to the fight and the walk
 * animation.
 */
#include "night/zombies/zombie_controller.h"

#include "app/audio_manager.h"
#include "combat/visuals/damage_text.h"
#include "config/global_keys.h"
#include "config/unit_rows.h"
#include "engine/anim/skeleton.h"
#include "night/fight_manager.h"

namespace velkaro {
namespace {

constexpr std::string_view kWalkAnim = "walk";

}  // namespace

void ZombieController::OnCreate() {
  HealtherController::OnCreate();
  _deadFadeTime = GlobalSeconds(kZombieFadeTime);
}

void ZombieController::OnHealthChange(int oldHealth, int newHealth, bool add) {
  HealtherController::OnHealthChange(oldHealth, newHealth, add);
  ShowChangeNumber(oldHealth, newHealth, add, kZombieDamageColor);
}

void ZombieController::OnPrepareDead() {
  if (Zombie().IsBoss()) PlayAudioEffect(AudioId(Zombie().ZombieData()->DeadAudio));
}

void ZombieController::OnDead() { Fight().NotifyZombieDead(Zombie()); }

void ZombieController::OnSetToSetupPose() {
  HealtherController::OnSetToSetupPose();
  Skeleton* skin = SkeletonAnimation();
  // Resetting the pose leaves no walk playing, so the loop is started again; a look without a
  // skeleton or a walk is skipped.
  if (skin && skin->HasAnimation(kWalkAnim)) skin->Play(kWalkAnim, true);
}

}  // namespace velkaro
