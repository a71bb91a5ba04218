/*
 * Turns combat events into the effects of mutations. Handlers that change a plain figure write it
 * straight to the fighter, while effects that last or are drawn over time go to components, which
 * are handed the mutation or its number. A fighter's controller may be absent when a hook runs, so
 * several hooks test for it before they touch the figure.
 */
#include "skills/mutations/mutation_skill_handlers.h"

#include <algorithm>

#include "camp/game_manager.h"
#include "combat/field_utils.h"
#include "combat/healther_controller.h"
#include "engine/core/numbers.h"
#include "engine/scene/template.h"
#include "night/field/fight_data.h"
#include "rules/damage_context.h"
#include "skills/mutations/sheng_hua2_shi_du_component.h"
#include "skills/mutations/sheng_hua4_mu_bei_component.h"
#include "skills/mutations/sheng_hua5_skill_component.h"
#include "skills/mutations/sheng_hua6_anim_component.h"

namespace velkaro {
namespace {

constexpr std::string_view kVampireEffect = "吸血_SkeletonData";
constexpr std::string_view kTombstoneTemplate = "Prefabs/Game/Survivor/ShengHua4";
constexpr std::string_view kCarapaceEffect = "Skeleton/Role/甲壳兽能力_SkeletonData";
constexpr std::string_view kCarapaceFlash = "sh7";

}  // namespace

void XiXueSkillHandler::OnCauseDamageAfter(DamageContext& hit, int damage) {
  HealtherController* vampire = hit.from->Controller();
  // The healing needs a figure to receive it and a victim with zombie data, so damage to anything
  // else heals nothing.
  if (!vampire || !hit.to->ZombieData()) return;
  vampire->PlayEffect(kVampireEffect);
  // A share of 0.1 turns 40 damage into 4 health. With 3 damage the product rounds to 0, and the
  // floor raises it to 1.
  vampire->AddHealth(std::max(1, RoundToInt(_shengHuaInst.LevelParam() * static_cast<float>(damage))));
}

void ShengHua2SkillHandler::OnCauseDamageAfter(DamageContext& hit, int /*damage*/) {
  // The pulse would keep a corpse from fading.
  if (!hit.to->HasTransform()) return;
  HealtherController& victim = *hit.ToHealtherController();
  victim.AddEffectComponent<ShengHua2ShiDuComponent>().Set(victim, _shengHuaInst);
}

void ShengHua4SkillHandler::OnPrepareDead(HealtherController& survivor) {
  // A shot can outlive the last zombie, and nothing would clear its victim's tombstone away before the day.
  if (!Game().IsInFight) return;
  // The tombstone is parented apart from the fallen figure and keeps the survivor's data instead
  // of the controller, because the revival creates a new figure.
  Instantiate(kTombstoneTemplate, FightData::Instance().FinishDestoryParent(), survivor.Position())
      .Add<ShengHua4MuBeiComponent>()
      .Set(survivor.GetHealther(), _shengHuaInst.LevelParam());
}

void ShengHua5SkillHandler::OnInit(HealtherController& survivor) {
  _shengHua5SkillComponent = survivor.AddEffectComponent<ShengHua5SkillComponent>();
  // The attack passed here is the base that later hits are measured against in Grown.
  _shengHua5SkillComponent->Set(survivor, _shengHuaInst, survivor.GetHealther()->FinalAttack());
}

float ShengHua5SkillHandler::OnModifyAttack(HealtherController&, float attack) {
  return _shengHua5SkillComponent ? _shengHua5SkillComponent->Grown(attack) : attack;
}

void ShengHua6SkillHandler::OnKill(DamageContext& hit) {
  // The health is credited before the controller is looked up, so the kill counts even if there is
  // no figure for the blood to fly to.
  hit.from->initHealthSum += _shengHuaInst.LevelParam();
  if (HealtherController* ghoul = hit.from->Controller()) ShengHua6AnimComponent::Fly(hit.position, *ghoul);
}

void ShengHua7SkillHandler::OnDamageAfter(DamageContext& hit) {
  // A hit that was brought down to zero is no wound and earns no defence.
  if (hit.damage.Update() <= 0) return;
  hit.to->defenseSum += _shengHuaInst.LevelParam();
  HealtherController* survivor = hit.ToHealtherController();
  // The flash is found again by the name it is given below, so quick wounds do not stack flashes,
  // though each still adds defence.
  if (!survivor || survivor->HasEffectObject(kCarapaceFlash)) return;
  survivor->PlayEffect(kCarapaceEffect, kFeet).SetName(std::string(kCarapaceFlash));
}

}  // namespace velkaro
