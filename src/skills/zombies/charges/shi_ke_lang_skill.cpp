/*
 * Gives the beetle a round trigger that waits for a building, then plays out its blast. Contact
 * stops the beetle and starts the skill animation, whose event deals the damage and whose end
 * kills the beetle. Both paths go through TriggerDamage, and a flag lets the blast through just
 * once.
 */
#include "skills/zombies/charges/shi_ke_lang_skill.h"

#include "buildings/build_controller.h"
#include "buildings/builds.h"
#include "combat/healther_controller.h"
#include "combat/layers.h"
#include "config/unit_rows.h"
#include "engine/anim/skeleton.h"
#include "engine/core/numbers.h"
#include "rules/damage_context.h"
#include "rules/game_utils.h"
#include "rules/table_helper.h"
#include "skills/zombies/skill_performance.h"

namespace velkaro {
namespace {

constexpr float kExtraReach = 0.3f;

}  // namespace

void ShiKeLangSkillHandler::OnInit(HealtherController& zombie) {
  zombie.AddEffectComponent<ShiKeLangSkillComponent>().Set(zombie);
}

void ShiKeLangSkillComponent::Set(HealtherController& beetle) {
  _healtherController = beetle;
  const float reach = TableHelper::ParamPxToFloatUnit(beetle.GetHealther()->ZombieData()->SkillParam1);
  Self().Add<Collider>(Shape::Circle(Vec2(0), reach + kExtraReach), kWeaponLayer, kObstacleLayer);
}

void ShiKeLangSkillComponent::OnTriggerEnter(Collider& other) {
  if (!IsEnabled() || IsDoomed() || !other.Self().TryGetInParents<BuildController>()) return;
  HealtherController& beetle = *_healtherController;
  // Set before the animation starts, so that the stay callbacks that follow while the building is
  // still touched do not begin the blast again.
  _isFuseLit = true;
  PlaySkillAudio(*beetle.GetHealther()->ZombieData());
  beetle.SetIsPlayDeadAnim(false);
  beetle.SetStop(kSkillStop, true);
  const AnimationEntryPtr blast = beetle.PlayTempAnim(kSkillAnim);
  if (blast) blast->OnEvent.Connect(this, &ShiKeLangSkillComponent::TriggerDamage);
  WhenOver(beetle, blast, {this, &ShiKeLangSkillComponent::Perish});
}

// One that arrived while it was suppressed has no other attack, and would stand at the wall all night.
void ShiKeLangSkillComponent::OnTriggerStay(Collider& other) {
  if (!_isFuseLit) OnTriggerEnter(other);
}

void ShiKeLangSkillComponent::TriggerDamage() {
  // The exchange hands back the old value: the first call gets false and goes on, a later one gets
  // true and leaves. The flag is spent even when no building is found below.
  if (std::exchange(_isDamage, true)) return;
  // The blast goes to the nearest building still fighting, which need not be the one that was
  // touched.
  const HealtherPtr building = GameUtils::FindMinDistance(
      Builds::Instance().Fighters(), _healtherController->Position(),
      [](const HealtherPtr& unit) { return unit->Controller()->Position(); },
      [](const HealtherPtr& unit) { return unit->HasTransform() && unit->CheckIsFight(); });
  if (!building) return;
  const HealtherPtr beetle = _healtherController->GetHealther();
  // The parameter is a share of the building's full health, not of what is left: 0.5 against a
  // full 400 deals 200.
  const float damage =
      ParseFloat(beetle->ZombieData()->SkillParam0) * static_cast<float>(building->FinalInitHealth());
  building->Controller()->OnDamage(DamageContext(beetle, building, damage));
}

void ShiKeLangSkillComponent::Perish() {
  // Covers an animation that ended without its event; after the event this does nothing.
  TriggerDamage();
  _healtherController->AddHealth(-_healtherController->GetHealther()->Health());
}

}  // namespace velkaro
