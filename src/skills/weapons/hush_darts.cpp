/*
 * Each damaging hit plays a burst and puts a timed effect on the zombies in a circle around the
 * hit. The circle grows with the feature's level parameter, while the effect's time comes from the
 * table row.
 */
#include "skills/weapons/hush_darts.h"

#include "app/audio_manager.h"
#include "combat/effects/effect_manager.h"
#include "combat/effects/target_providers.h"
#include "combat/field_utils.h"
#include "combat/healther_controller.h"
#include "combat/layers.h"
#include "config/item_rows.h"
#include "engine/core/numbers.h"
#include "rules/damage_context.h"
#include "rules/game_utils.h"
#include "skills/props/yi_zhi_ji_effect.h"
#include "skills/weapons/feature_tools.h"

namespace velkaro {
namespace {

// In world units, as it is drawn.
constexpr float kBurstWidth = 2.56f;

}  // namespace

void Id16WeaponFeatureSkillHandler::OnInit(HealtherController& controller) { controller.UpdateMoveSpeed(); }

void Id16WeaponFeatureSkillHandler::OnCauseDamageAfter(DamageContext& hit, int) {
  const cfg::WeaponFeature& row = _featureInst.Data();
  const float radius = GameUtils::ConvertPxToUnit(_featureInst.LevelParam());
  PlayAudioEffect(AudioId{row.Audio2});
  // Scaled so that the drawing is as wide as the circle that is searched below: a radius of 1.28
  // gives 2 * 1.28 / 2.56 = 1, its drawn size, and a radius of 2.56 doubles it.
  RemoveWhenPlayed(PlaceOnField("Prefabs/Game/Weapon/Explosion16", hit.position))
      .SetScale(2 * radius / kBurstWidth);

  for (const Ref<HealtherController>& zombie : GameUtils::UnitsInCircle(hit.position, radius, kZombieLayer)) {
    if (!zombie) continue;
    const HealtherPtr unit = zombie->GetHealther();
    // A key for each, so that each has a time of its own.
    EffectManager::Instance().AddEffect("wf16-" + unit->Id(), std::make_shared<SingleTargetProvider>(unit),
                                        std::make_shared<YiZhiJiEffect>(), ParseFloat(row.Param1));
  }
}

}  // namespace velkaro
