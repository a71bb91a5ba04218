/*
 * Takes a survivor's weapon and the skill handlers that go with it off the unit, holds both in the
 * modifier, and gives them back when the modifier ends. `Disarm` puts the modifier already under
 * the key on again, so what it holds is kept through a second shock.
 */
#include "combat/effects/effect_remove_weapon_modifier.h"

#include "camp/survivors/survivor_inst.h"
#include "combat/healther_controller.h"
#include "rules/healther_skill_handler.h"

namespace velkaro {

void EffectRemoveWeaponModifier::Disarm(Healther& unit, float seconds) {
  std::shared_ptr<EffectModifier> disarm = unit.KeyToEffects().ValueOr(kKey).effectModifier;
  // Plain `new`, because `std::make_shared` cannot reach the private constructor.
  if (!disarm) disarm.reset(new EffectRemoveWeaponModifier);
  unit.AddEffectModifier(kKey, std::move(disarm), seconds);
}

// The figure is dressed anew by those who listen for a change of weapon.
void EffectRemoveWeaponModifier::OnEffect(const std::string&, Healther& unit) {
  auto* survivor = unit.As<SurvivorInst>();
  if (!survivor || !survivor->HasWeapon()) return;
  _backWeapon = survivor->Weapon();
  survivor->SetWeapon(nullptr);

  // Walks a copy, since the body erases from the unit's own list.
  for (const auto& skill : SkillHandlerList(unit.SkillHandlers)) {
    if (!dynamic_cast<WeaponSkillHandlerProtocol*>(skill.get())) continue;
    std::erase(unit.SkillHandlers, skill);
    _backSkillHandlers.push_back(skill);
    if (HealtherController* figure = unit.Controller()) skill->SetEnable(*figure, false);
  }
}

void EffectRemoveWeaponModifier::OnRemoveEffect(const std::string&, HealtherController& figure) {
  Healther& unit = *figure.GetHealther();
  // Only `OnEffect` fills the field, and only for a survivor, so the cast needs no check here. The
  // exchange leaves nothing to give back twice.
  if (_backWeapon) unit.As<SurvivorInst>()->SetWeapon(std::exchange(_backWeapon, nullptr));
  for (const auto& skill : std::exchange(_backSkillHandlers, {})) {
    // The dying have lost their skills' components, and must not be given new ones.
    if (!unit.IsDead()) skill->SetEnable(figure, true);
    unit.SkillHandlers.push_back(skill);
  }
  unit.RemoveFightStatus(EffectFightStatusEnum::DianJi, kKey);
}

}  // namespace velkaro
