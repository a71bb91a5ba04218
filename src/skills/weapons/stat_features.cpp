/*
 * Small features that work through the handler's hooks, without a component of their own. Some
 * adjust a number while it is being worked out, such as attack, interval or move speed; others act
 * on a single hit or set up a bullet. Strengths come from the level parameter, the table row or
 * the global settings.
 */
#include "skills/weapons/stat_features.h"

#include <algorithm>

#include "app/audio_manager.h"
#include "combat/effects/stat_modifiers.h"
#include "combat/field_utils.h"
#include "combat/healther_controller.h"
#include "config/global_keys.h"
#include "config/item_rows.h"
#include "config/row.h"
#include "engine/anim/skeleton.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "night/weapon_bullet.h"
#include "rules/damage_context.h"
#include "rules/game_utils.h"
#include "skills/weapons/feature_tools.h"

namespace velkaro {
namespace {

constexpr std::string_view kSingularityEffect = "Skeleton/Role/量子黑洞_SkeletonData";
constexpr std::string_view kChillEffect = "冰雾喷射减速状态_SkeletonData";
// Of the slow and of its effect object, which therefore goes with it.
constexpr std::string_view kChillKey = "wf18";

// The cut by level stands in the settings for the tables' levels only. A feature past the last, from a run
// edited by hand, cuts as the last does, as its own cells read.
int SettingLevel(const WeaponFeatureInst& feature) {
  // A level of 0 reads as 1, and a level above kLevels reads as kLevels.
  return std::clamp(feature.level, 1, cfg::LevelCells::kLevels);
}

}  // namespace

void Id1WeaponFeatureSkillHandler::OnModifyAttackCd(Healther&, FloatNumeric& seconds) {
  seconds.AddShare(-Global(kAcceleratorIntervalCut, SettingLevel(_featureInst)));
}

void Id2WeaponFeatureSkillHandler::OnModifyWeaponAttack(const InventoryItem&, FloatNumeric& attack) {
  attack.AddShare(_featureInst.LevelParam());
}

void Id3WeaponFeatureSkillHandler::OnCauseDamageAfter(DamageContext& hit, int) {
  // Starts from the victim's present attack, so blows compound: with a parameter of 0.1, 100 falls
  // to 90 and then to 81.
  hit.to->SetAttack(GameUtils::PercentCal(hit.to->Attack(), 1 - _featureInst.LevelParam()));
}

float Id6WeaponFeatureSkillHandler::OnModifyAttack2(DamageContext& hit, float attack) {
  // The parameter is the chance. At 0.25, a roll of 0.4 leaves the attack as it is, while a roll
  // of 0.1 goes on to the sound, the effect and the multiplied attack.
  if (Random().Value() > _featureInst.LevelParam()) return attack;
  PlayAudioEffect(AudioId{_featureInst.Data().Audio2});
  GameUtils::PlaySkeletonEffect(kSingularityEffect, hit.position);
  return attack * ParseFloat(_featureInst.Data().Param1);
}

void Id9WeaponFeatureSkillHandler::OnModifyWeaponAttack(const InventoryItem&, FloatNumeric& attack) {
  attack.AddShare(_featureInst.LevelParam());
}

void Id9WeaponFeatureSkillHandler::OnDamage(DamageContext& hit) {
  // The extra is a share of the incoming attack, not of the damage so far: an attack of 40 and a
  // cell of 0.5 add 20 to the base. Hits without a positive attack get nothing extra.
  if (hit.inputAttack > 0) hit.damage.AddBase(hit.inputAttack * ParseFloat(_featureInst.Data().Param1));
}

void Id13WeaponFeatureSkillHandler::OnInitWeaponBullet(HealtherController&, WeaponBullet& bullet) {
  const cfg::WeaponFeature& row = _featureInst.Data();
  // The row gives a whole number and a length in design pixels; the last value is the one that
  // changes with level.
  bullet.SetBounce(ParseInt(row.Param1), ParseLength(row.Param2), _featureInst.LevelParam());
}

void Id13WeaponFeatureSkillHandler::OnDamage(DamageContext&) {
  PlayAudioEffect(AudioId{_featureInst.Data().Audio1});
}

void Id15WeaponFeatureSkillHandler::OnInit(HealtherController& controller) { controller.UpdateMoveSpeed(); }

void Id15WeaponFeatureSkillHandler::OnModifyAttackCd(Healther&, FloatNumeric& seconds) {
  seconds.AddShare(-Global(kRepeaterIntervalCut, SettingLevel(_featureInst)));
}

void Id15WeaponFeatureSkillHandler::OnModifyMoveSpeed(HealtherController&, FloatNumeric& speed) {
  // Multiplies the base it finds, so it must run once for each fresh number; a second run on the
  // same one would slow the bearer twice.
  speed.SetBase(speed.BaseValue() * ParseFloat(_featureInst.Data().Param1));
}

void Id18WeaponFeatureSkillHandler::OnCauseDamage(DamageContext& hit) {
  HealtherController* victim = hit.ToHealtherController();
  if (!hit.isNormalAttack || !victim) return;
  // Added before the check below, so that a later hit still applies its slow when the frost is
  // already showing. A parameter of 0.3 passes 0.7 as the speed factor.
  hit.to->AddEffectModifier(kChillKey, std::make_shared<EffectSpeedModifier>(1 - _featureInst.LevelParam()),
                            ParseFloat(_featureInst.Data().Param1));
  // One frost for each victim, however often it is hit.
  if (victim->HasEffectObject(kChillKey)) return;

  Skeleton& frost = GameUtils::CreateSkeletonEffect(kChillEffect);
  // The name is the key that the check above looks for; under another name, frosts would pile up.
  frost.Self().SetName(std::string(kChillKey));
  victim->SetEffectObjectParent(frost.Self());
  frost.Self().SetLocalPosition(kFeet);
  frost.Play("on", true);
}

}  // namespace velkaro
