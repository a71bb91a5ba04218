/*
 * Gives the bolt its own speed and pushes a damaged victim straight away from the shooter at that
 * same speed. The victim can't walk until the push ends.
 */
#include "skills/weapons/harpoon.h"

#include "combat/healther_controller.h"
#include "config/item_rows.h"
#include "engine/anim/tweens.h"
#include "engine/scene/scene.h"
#include "rules/damage_context.h"
#include "rules/game_utils.h"
#include "skills/weapons/feature_tools.h"

namespace velkaro {
namespace {

constexpr std::string_view kPushedStop = "wf5";

}  // namespace

float Id5WeaponFeatureSkillHandler::FlySpeed() const { return ParseLength(_featureInst.Data().Param1); }

void Id5WeaponFeatureSkillHandler::OnModifyBulletFlySpeed(HealtherController&, FloatNumeric& speed) {
  speed.SetBase(FlySpeed());
}

void Id5WeaponFeatureSkillHandler::OnCauseDamageAfter(DamageContext& hit, int) {
  const HealtherController* shooter = hit.from->Controller();
  HealtherController* victim = hit.ToHealtherController();
  if (!shooter || !victim) return;
  const float distance = GameUtils::ConvertPxToUnit(_featureInst.LevelParam());
  // Measured from the point of the hit, not from the victim's centre. With the shooter at (0, 0),
  // a hit at (3, 4) and a distance of 2, the push ends at (4.2, 5.6).
  const Vec2 end = hit.position + Normalized(hit.position - shooter->Position()) * distance;

  victim->SetStopMove(kPushedStop, true);
  // A push that is cut short must let go too.
  victim->ManageTween(TweenMove(victim->Self(), end, distance / FlySpeed()))
      .SetEase(Ease::Linear)
      .OnKill(victim, [victim] {
        // A doomed victim, or one in a scene being torn down, is left alone.
        if (!victim->IsDoomed() && !Scene().IsTearingDown()) victim->SetStopMove(kPushedStop, false);
      });
}

}  // namespace velkaro
