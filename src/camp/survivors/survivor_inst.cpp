/*
 * Creates a survivor and carries out what changes them: experience, energy, infection, weapon,
 * mutation, supplies and tactics. Experience is spent on levels, and each level adds the growth
 * values to the base strength. A supply with a count is kept in `_supplierEffects` and leaves the
 * base values alone, while a permanent one alters them at once through SupplierEffectFactory. An
 * administrator's post is recorded in the building, so a loss of energy has to reach into the camp
 * to end it. Weapons trade places with the warehouse, and many of the changes are announced
 * through Game().
 */
#include "camp/survivors/survivor_inst.h"

#include <algorithm>
#include <cmath>

#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/save_checks.h"
#include "camp/supplies/supplier_effect_factory.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "engine/io/json_archive.h"
#include "rules/my_helper.h"
#include "rules/table_helper.h"

namespace velkaro {
namespace {

constexpr std::string_view kFirstNames = "9";
constexpr std::string_view kLastNames = "10";
constexpr int kBioMaterial = 0;

// What a supply's `Overlay` says about taking it while it is still at work. Anything else starts it afresh.
constexpr std::string_view kStacksEffect = "0";
constexpr std::string_view kAddsNights = "1";

std::string DrawName(std::string_view module) {
  const auto names = TableHelper::RowsWhere(
      Tables().TbLanguage, [module](const cfg::Language& row) { return row.Module == module; });
  // The id is kept rather than the text, so the name is translated whenever it is shown.
  return Random().Pick(names)->Id;
}

std::string DrawTreatmentMaterial() {
  auto materials = InventoryItem::CaiLiaoList();
  std::erase_if(materials, [](const cfg::CaiLiao* row) { return row->Type != kBioMaterial; });
  return Random().Pick(materials)->Id;
}

MoveType MoveTypeFor(const ItemPtr& weapon) {
  if (!weapon) return MoveType::TYPE1;
  const int range = weapon->WeaponData().AttackRange;
  // Each limit belongs to the longer class: with limits of 200 and 400, a range of 200 is TYPE2
  // and one of 400 is TYPE3.
  if (range < Global(kMidRangeWeaponFrom)) return MoveType::TYPE1;
  return range < Global(kLongRangeWeaponFrom) ? MoveType::TYPE2 : MoveType::TYPE3;
}

}  // namespace

// Only the occupation level is capped here: with a cap of 10, a survivor made at level 12 starts
// with occupation level 10. The joining time and day stay 0 until Join.
SurvivorInst::SurvivorInst(velkaro::RoleId role, int level, SurvivorStats stats, SurvivorStats growth)
    : OccupationLevel(std::min(level, MaxOccupationLevel())),
      AttackGrowth(growth.attack),
      DefenseGrowth(growth.defense),
      HealthGrowth(growth.health),
      ganRanDu(Global(kStartingInfection)),
      zhiliaoCaiLiaoId(DrawTreatmentMaterial()),
      _firstName(DrawName(kFirstNames)),
      _lastName(DrawName(kLastNames)),
      _roleId(role.Key()),
      _look(SurvivorLook::Draw()),
      _attackRange(Global(kUnarmedRange)) {
  // These members belong to the base class, so the initializer list above can't name them.
  _id = NewGuid();
  _level = level;
  _attack = stats.attack;
  _defense = stats.defense;
  _initHealth = stats.health;
}

std::string SurvivorInst::NickNameLocalization() const {
  return Translate(TextId{_firstName}) + Translate(TextId{_lastName});
}

void SurvivorInst::Join() {
  _joinTime = Clock().UnixSeconds();
  _joinDay = Camp().Day();
}

OccupationEnum SurvivorInst::Occupation() const { return EnumUtil::IdToEnum<OccupationEnum>(_roleId); }

CardData SurvivorInst::RoleCardData() const { return CardData::ToCardData(Tables().TbRole[_roleId]); }

int SurvivorInst::MaxOccupationLevel() { return Global(kOccupationLevelCap); }

int SurvivorInst::FinalOccupationLevel() const {
  return SupplierEffectFactory::ApplyProp(*this, SurvivorProperty::OccupationLevel, OccupationLevel);
}

BuildPtr SurvivorInst::GlyBuild() const {
  // The survivor holds no link to the post, so each call searches all the buildings for their id.
  const auto post = std::ranges::find(Camp().Builds(), _id, &BuildInst::glyId);
  return post == Camp().Builds().end() ? nullptr : *post;
}

int SurvivorInst::GetNextExperience() const {
  // The price is next^power + base + slope * next. With a power of 2, a base of 10 and a slope of
  // 5, leaving level 4 costs 25 + 10 + 25 = 60.
  const int next = _level + 1;
  const float linear = Global(kNextLevelBase) + Global(kNextLevelSlope) * static_cast<float>(next);
  return RoundToInt(std::pow(next, static_cast<double>(Global(kNextLevelPower))) +
                    static_cast<double>(linear));
}

bool SurvivorInst::GainExperience(int amount, bool notify) {
  // Each gain starts the flag anew, so one that brings no level also clears a level-up not yet
  // shown.
  _hasLevelUp = false;
  _experience = SaturateToInt(int64_t{_experience} + amount);
  // One gain can bring several levels. If the next two cost 60 and 76, 150 points buy both and
  // leave 14.
  for (int need = GetNextExperience(); _experience >= need; need = GetNextExperience()) {
    LevelUp(notify);
    _hasLevelUp = true;
    // `need` is still the price of the level just gained; asking again after LevelUp would give
    // the price of the following one.
    _experience -= need;
  }
  return _hasLevelUp;
}

void SurvivorInst::LevelUp(bool notify) {
  // The highest level that a save keeps is the last there is: a survivor past it could no longer be saved.
  if (_level >= kLargestStoredLevel) return;
  ++_level;
  // An occupation level that supplies have put above the cap is left as it is.
  if (OccupationLevel < MaxOccupationLevel()) ++OccupationLevel;
  // The sums are made in 64 bits, so a large value stops at the limit of int instead of wrapping
  // round.
  _attack = SaturateToInt(int64_t{_attack} + AttackGrowth);
  _defense = SaturateToInt(int64_t{_defense} + DefenseGrowth);
  _initHealth = SaturateToInt(int64_t{_initHealth} + HealthGrowth);
  if (notify) Game().NotifySurvivorLevelUp(*this);
}

// With 130 held, setting 150 leaves 130, and setting 90 gives 90, after which the ceiling is 100
// again.
void SurvivorInst::SetEnergy(int energy) {
  // What an energy drink has put above the maximum is kept, but nothing else adds to it.
  _energy = std::clamp(energy, 0, std::max(_energy, kFullEnergy));
  // This is tested after a rise as well: an administrator whose new energy is still below the cost
  // loses the post.
  if (_energy >= Global(kAdministratorEnergyCost)) return;
  if (const BuildPtr post = GlyBuild()) {
    post->glyId.clear();
    post->isGlyTip = true;
    Game().NotifyBuildChange();
  }
}

void SurvivorInst::AddEnergy(int add) { SetEnergy(SaturateToInt(int64_t{_energy} + add)); }

// This goes round SetEnergy, and so round both its ceiling and its check of the post.
void SurvivorInst::AddEnergyIgnoreMax(int add) { AddToTally(_energy, add); }

bool SurvivorInst::IsBinSi() const { return MyHelper::IsGe(ganRanDu, Global(kNearDeathInfection)); }

float SurvivorInst::ZhiliaoTargetGanRanDu() const {
  // At 0.05 a unit, three units take an infection of 0.4 to 0.25, and ten take it to 0, not below.
  return std::max(0.0f, ganRanDu - Global(kTreatmentCurePerUnit) * static_cast<float>(zhiliaoCaiLiaoNum));
}

int SurvivorInst::YiZhiCostJinBi(int days) {
  if (days <= 0) return 0;
  // Each day is charged by its own number, starting with today. On day 10, three days count as 10
  // + 11 + 12 = 33, reached here as 3 * 10 + 3 * 2 / 2.
  const int sumOfDays = SaturateToInt(int64_t{days} * Camp().Day() + int64_t{days} * (days - 1) / 2);
  return SaturateToInt(int64_t{Global(kSuppressionCostPerDayNumber)} * sumOfDays);
}

void SurvivorInst::SetWeapon(ItemPtr weapon) {
  if (!IsItem(weapon)) weapon = nullptr;
  // Taken before `_weapon` is overwritten, since the old weapon still has to go back to the
  // warehouse.
  const ItemPtr held = Weapon();
  // Weapons are compared by value, not by pointer. Handing over an equal one leaves the warehouse
  // alone; otherwise the same weapon would be taken out and put back.
  const bool isAlreadyHeld = held && weapon && *held == *weapon;
  _weapon = weapon;
  _moveType = MoveTypeFor(weapon);
  if (!isAlreadyHeld) {
    // In this order, so that the held weapon finds room in a full warehouse.
    if (weapon) Camp().Warehouse().RemoveItem(*weapon);
    if (held) Camp().Warehouse().AddItem(held, 1, false);
  }
  Game().NotifySurvivorWeaponChange(*this);
}

void SurvivorInst::SetShengHua(ShengHuaInst mutation) {
  // Stored before the weapon is laid down, so whoever hears of the weapon change already finds the
  // new mutation.
  _shengHua = mutation;
  // A juggernaut fights with its fists.
  if (mutation.Is(MutationId::kJuggernaut)) SetWeapon(nullptr);
  // Only the camp's first mutation is logged, and clearing one never is.
  if (mutation.IsSet() && !Camp().HasLogInst(LogTypeEnum::FirstShengHuaRemake)) {
    Camp().AddLogInst(LogTypeEnum::FirstShengHuaRemake, NickNameLocalization());
  }
  Game().NotifySurvivorShengHuaChange(*this);
}

FormatArgs SurvivorInst::ShengHuaDescParams() const {
  return HasShengHua() ? _shengHua.DescParams(*this) : FormatArgs{""};
}

void SurvivorInst::AddSupplierEffect(const SupplierEffect& effect, int num) {
  // An antiviral works at once on the infection and is not kept as an effect. With a `Param0` of
  // 0.1, three units take 0.25 to 0.
  if (effect.SupplierId() == kAntiviral) {
    ganRanDu = std::max(0.0f, ganRanDu - ParseFloat(effect.SupplierData().Param0) * static_cast<float>(num));
    Game().NotifySurvivorChange();
    return;
  }
  // Units are taken one by one, so each permanent unit works on the values that the one before it
  // left, and each temporary one follows the overlay rule anew.
  for (; num > 0; --num) {
    if (effect.IsTemporary()) {
      AddTemporaryEffect(effect);
    } else {
      SupplierEffectFactory::ForeverUse(*this, effect);
    }
  }
}

void SurvivorInst::AddTemporaryEffect(const SupplierEffect& effect) {
  const std::string& overlay = effect.SupplierData().Overlay;
  // With 2 nights left and a new supply of 3, stacking keeps a second effect of 3 beside the
  // first, adding gives 5, and starting afresh gives 3.
  const auto running = std::ranges::find(_supplierEffects, effect.SupplierId(), &SupplierEffect::SupplierId);
  if (running == _supplierEffects.end() || overlay == kStacksEffect) {
    // A copy of its own, so that counting it down touches neither the caller's effect nor another
    // unit's.
    _supplierEffects.push_back(std::make_shared<SupplierEffect>(effect));
  } else {
    int nights = overlay == kAddsNights ? (*running)->RemainNum() : 0;
    AddToTally(nights, effect.RemainNum());
    (*running)->SetRemainNum(nights);
  }
}

void SurvivorInst::RemoveOverdueEffects() {
  // Only effects with a count above 0 are ever added, so 0 here means used up, not permanent.
  std::erase_if(_supplierEffects, [](const SupplierEffectPtr& effect) { return effect->RemainNum() <= 0; });
}

void SurvivorInst::AddZhanShu(int tacticId, bool executeCommand) {
  // A tactic already held is not announced again, so `executeCommand` has no effect then.
  if (std::ranges::count(_zhanShuIds, tacticId) > 0) return;
  // The old tactic's removal is announced before the new one is added. Its id is passed by value,
  // so it outlasts its place in the list.
  if (!_zhanShuIds.empty()) RemoveZhanShu(_zhanShuIds.front());
  _zhanShuIds.push_back(tacticId);
  Game().NotifySurvivorZhanShuChange(*this, tacticId, executeCommand);
}

void SurvivorInst::RemoveZhanShu(int tacticId) {
  // Removing a tactic that is not held does nothing and is not announced.
  if (std::erase(_zhanShuIds, tacticId) > 0) Game().NotifySurvivorZhanShuChange(*this, tacticId, false);
}

void SurvivorInst::Serialize(JsonArchive& archive) {
  Healther::Serialize(archive);
  // The quoted keys are the saved form and need not match the members: OccupationLevel is kept
  // under `_occupationLevel`. Renaming a member is harmless, but changing a key breaks the link
  // with existing saves.
  archive.Field("_firstName", _firstName);
  archive.Field("_lastName", _lastName);
  archive.Field("_roleId", _roleId);
  archive.Field("_joinTime", _joinTime);
  archive.Field("_occupationLevel", OccupationLevel);
  archive.Field("_experience", _experience);
  archive.Field("_saturation", _saturation);
  archive.Field("_supplierEffects", _supplierEffects);
  archive.Field("_hasLevelUp", _hasLevelUp);
  archive.Field("_attackGrowth", AttackGrowth);
  archive.Field("_defenseGrowth", DefenseGrowth);
  archive.Field("_healthGrowth", HealthGrowth);
  archive.Field("_attackRange", _attackRange);
  archive.Field("_weapon", _weapon);
  archive.Field("_shengHua", _shengHua);
  archive.Field("_moveType", _moveType);
  _look.Serialize(archive);
  archive.Field("_joinDay", _joinDay);
  archive.Field("_killZombieCount", KillZombieCount);
  archive.Field("_deadType", DeadType);
  archive.Field("_deadDay", DeadDay);
  archive.Field("_workState", WorkState);
  archive.Field("_workPlaceId", WorkPlaceId);
  archive.Field("_energy", _energy);
  archive.Field("isNew", isNew);
  archive.Field("isJingYing", isJingYing);
  archive.Field("isLockRest", isLockRest);
  archive.Field("isIgnoreNextFenPei", isIgnoreNextFenPei);
  archive.Field("ganRanDu", ganRanDu);
  archive.Field("zhiliaoCaiLiaoId", zhiliaoCaiLiaoId);
  archive.Field("zhiliaoCaiLiaoNum", zhiliaoCaiLiaoNum);
  archive.Field("zhiliaoRemainDay", zhiliaoRemainDay);
  archive.Field("zhanShuIds", _zhanShuIds);
  archive.KeepUnknown(_newerFields);
}

void SurvivorInst::Validate() const {
  if (_id.empty()) throw Error("A survivor has no id");
  RequireLevel("A survivor's level", _level);
  RequireRange("The place of a survivor's expedition", WorkPlaceId, 0, TanSuoInst::kPlaceCount);
  RequireAmounts("A number of a survivor", {OccupationLevel, _experience, _joinDay, DeadDay, KillZombieCount,
                                            _energy, zhiliaoCaiLiaoNum, zhiliaoRemainDay});
  // Each of these enum checks names the last enumerator as its bound, so a value added after it
  // has to be named here instead.
  RequireEnum("A survivor's work", WorkState, SurvivorWorkStateEnum::BUSY);
  RequireEnum("A cause of death", DeadType, SurvivorDeadTypeEnum::BianYi);
  RequireEnum("A way of moving", _moveType, velkaro::MoveType::TYPE3);

  // The rows themselves are not used; the lookups are there to test the saved ids.
  Tables().TbRole.Get(_roleId);
  Tables().TbLanguage.Get(_firstName);
  Tables().TbLanguage.Get(_lastName);
  Tables().TbCaiLiao.Get(zhiliaoCaiLiaoId);
  for (const int tacticId : _zhanShuIds) Tables().TbZhanShu.Get(tacticId);
  _look.Validate();
  _shengHua.Validate();
  // An unarmed survivor is valid, so the weapon is checked only if there is one.
  if (HasWeapon()) ValidateWeapon(_weapon);
  for (const SupplierEffectPtr& effect : _supplierEffects) effect->Validate();
}

}  // namespace velkaro
