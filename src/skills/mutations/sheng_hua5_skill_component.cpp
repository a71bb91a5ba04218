/*
 * Raises a fighter's attack on a timer, from the value that Set stores as both start and current
 * attack, and shows an effect at each rise.
 */
#include "skills/mutations/sheng_hua5_skill_component.h"

#include "combat/field_utils.h"
#include "combat/healther_controller.h"
#include "config/global_keys.h"

namespace velkaro {
namespace {

constexpr std::string_view kGrowthEffect = "Skeleton/Role/夜魔能力_SkeletonData";

}  // namespace

void ShengHua5SkillComponent::Set(HealtherController& survivor, const ShengHuaInst& mutation, float attack) {
  _healtherController = survivor;
  _shengHuaInst = mutation;
  _start = _attack = attack;
  const float interval = GlobalSeconds(kNightFiendInterval);
  _growth.Cancel();
  _growth.Repeat(interval, interval, {this, &ShengHua5SkillComponent::Trigger});
}

void ShengHua5SkillComponent::Trigger() {
  // The growth compounds: at a share of 0.1, an attack of 100 becomes 110 and then 121.
  _attack += _attack * _shengHuaInst.LevelParam();
  _healtherController->PlayEffect(kGrowthEffect, kFeet);
}

}  // namespace velkaro
