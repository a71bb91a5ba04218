/*
 * Works out a survivor's attack, defence, starting health, range and attack time. The three final
 * stats follow one path: the base value plus its bonuses, scaled by energy in Tired, then passed
 * to the supplier effects. Talent and mutation bonuses are shares of the base alone, so they do
 * not compound with each other. InitFightData must run before a battle, since it fills the health
 * from these results.
 */
#include "camp/survivors/survivor_inst.h"

#include <algorithm>

#include "camp/camp_manager.h"
#include "camp/supplies/supplier_effect_factory.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/core/numbers.h"
#include "rules/float_numeric.h"
#include "rules/game_utils.h"

namespace velkaro {
namespace {

constexpr int kRangedAttackType = 2;

// Rounds up, so a talent worth 0.25 adds 3 to a base of 10. The test for an active talent is
// needed because one at level 0 still reports the value of level 1.
int TalentBonus(RoleId role, int baseValue) {
  const Talent talent = Camp().OccupationTalent(role);
  return talent.IsActive() ? CeilToInt(talent.Param0LevelValue() * static_cast<float>(baseValue)) : 0;
}

// Two features give their weapon a reach of their own.
float RangeInPixels(const InventoryItem& weapon) {
  // Both parameters are in pixels, like AttackRange, because BaseAttackRange converts whatever
  // comes back.
  const WeaponFeatureInst& feature = weapon.FeatureInst;
  if (feature.Is(FeatureId::kSpecOpsBayonet)) return ParseFloat(feature.Data().Param1);
  if (feature.Is(FeatureId::kHushDarts)) return ParseFloat(feature.Data().Param2);
  return static_cast<float>(weapon.WeaponData().AttackRange);
}

}  // namespace

int SurvivorInst::TalentAddAttack() const { return TalentBonus(kSoldierRole, _attack); }

int SurvivorInst::TalentAddDefense() const { return TalentBonus(kPoliceRole, _defense); }

int SurvivorInst::TalentAddInitHealth() const { return TalentBonus(kDoctorRole, _initHealth); }

int SurvivorInst::MutationBonus(int baseValue) const {
  if (!_shengHua.Is(MutationId::kJuggernaut)) return 0;
  // Rounds down, unlike the talents: a strength of 0.25 on a base of 10 adds 2.
  return FloorToInt(_shengHua.LevelParam() * static_cast<float>(baseValue));
}

// The share of a value that the survivor's energy leaves.
int SurvivorInst::Tired(int64_t value) const {
  const int least = Global(kTiredStatsFloor);
  // std::clamp is undefined when its lower bound exceeds the upper one, so this must be checked
  // first.
  if (least > kFullEnergy) throw Error("A tired survivor cannot keep {}% of their strength", least);
  // Energy below the floor counts as the floor. If full energy is 100 and the floor 50, an energy
  // of 20 turns 81 into 40.
  const float share = static_cast<float>(std::clamp(_energy, least, kFullEnergy)) / kFullEnergy;
  return FloorToInt(share * static_cast<float>(value));
}

float SurvivorInst::FinalAttack(bool withTalent) const {
  // The sum is 64 bits wide so that several large parts cannot overflow an int on the way to
  // Tired.
  int64_t attack = int64_t{_attack} + MutationBonus(_attack);
  if (withTalent) attack += TalentAddAttack();
  if (HasWeapon()) attack += _weapon->WeaponAttack(true);
  return static_cast<float>(SupplierEffectFactory::ApplyProp(*this, SurvivorProperty::Attack, Tired(attack)));
}

int SurvivorInst::FinalDefense(bool withTalent) const {
  // The gathered defenseSum is rounded down, whereas FinalInitHealth rounds its own sum to the
  // nearest.
  int64_t defense = int64_t{_defense} + FloorToInt(defenseSum) + MutationBonus(_defense);
  if (withTalent) defense += TalentAddDefense();
  return SupplierEffectFactory::ApplyProp(*this, SurvivorProperty::Defense, Tired(defense));
}

int SurvivorInst::FinalInitHealth(bool withTalent) const {
  int64_t health = int64_t{_initHealth} + RoundToInt(initHealthSum) + MutationBonus(_initHealth);
  if (withTalent) health += TalentAddInitHealth();
  return SupplierEffectFactory::ApplyProp(*this, SurvivorProperty::InitHealth, Tired(health));
}

float SurvivorInst::BaseAttackRange() const {
  if (!HasWeapon()) return GameUtils::ConvertPxToUnit(_attackRange);
  const float range = GameUtils::ConvertPxToUnit(RangeInPixels(*_weapon));
  const cfg::FaZhe* rule = Camp().OpenFaZhe(RuleId::kLongerRange);
  // The rule's parameter is an extra share, not a factor: 0.5 turns a range of 4 into 6. It lifts
  // ranged weapons only.
  return rule && IsRemoteAttack() ? range + range * ParseFloat(rule->Param0) : range;
}

float SurvivorInst::FinalAttackRange() const {
  if (_supplierEffects.empty()) return BaseAttackRange();
  // The effects all work on one FloatNumeric, and the result is read once after the last of them.
  FloatNumeric range(BaseAttackRange());
  for (const SupplierEffectPtr& effect : _supplierEffects) {
    SupplierEffectFactory::CreateEffectInterface(*effect)->OnModifyAttackRange(*this, *effect, range);
  }
  return range.Update();
}

float SurvivorInst::AttackCdTime() const {
  // A cooldown of 1500 in the table gives 1.5.
  return HasWeapon() ? static_cast<float>(_weapon->WeaponData().AttackCd) / 1000 : Healther::AttackCdTime();
}

bool SurvivorInst::IsRemoteAttack() const {
  return HasWeapon() && _weapon->WeaponData().AttackType == kRangedAttackType;
}

void SurvivorInst::InitFightData() {
  SetIsFight(true);
  // This comes before the loop and FinalInitHealth, so what it removes counts for neither.
  RemoveOverdueEffects();
  ClearFightStatus();
  if (HealtherController* figure = Controller()) {
    // The loop walks a copy, so OnStartFight may change _supplierEffects without breaking the
    // iteration.
    for (const SupplierEffectPtr& effect : std::vector(_supplierEffects)) {
      SupplierEffectFactory::CreateEffectInterface(*effect)->OnStartFight(*figure, effect);
    }
  }
  // Set last, so that it includes what the effects changed at the start, and set even when the
  // survivor has no figure.
  _health = FinalInitHealth();
}

}  // namespace velkaro
