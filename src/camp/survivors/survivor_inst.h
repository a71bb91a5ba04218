#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "camp/items/inventory_item.h"
#include "camp/setup/card_data.h"
#include "camp/supplies/supplier_effect.h"
#include "camp/survivors/survivor_look.h"
#include "camp/traits/sheng_hua_inst.h"
#include "camp/traits/talent.h"
#include "engine/io/newer_fields.h"
#include "rules/healther.h"
#include "rules/ids.h"

namespace velkaro {

class BuildInst;

using SurvivorPtr = std::shared_ptr<SurvivorInst>;
using SurvivorList = std::vector<SurvivorPtr>;

// The numbers of these four are saved.
enum class SurvivorWorkStateEnum {
  IN_HOUSE,
  GO_OUT,        // on an expedition
  RENTI_SHIYAN,  // in the human trial
  PEIXUN,        // retraining
  REST,
  SHENGHUA,  // in the mutation lab
  ZhiLiao,   // being treated for infection
  BUSY,
};
enum class SurvivorDeadTypeEnum {
  Killed,
  Starve,
  ShiYan,  // the human trial
  TanSuo,  // an expedition
  BianYi,  // infection
};
// How a survivor moves in the fight: with a short, a middling or a long reach.
enum class MoveType { TYPE1, TYPE2, TYPE3 };
enum class SaturationEnum { Full };

// A role's id less one. The names are older than the role table, and no longer match it.
enum class OccupationEnum {
  Farmer,
  WhiteCollar,
  Worker,
  Beggar,
  Businessman,
  Gambler,
  Doctor,
  Cook,
  Thief,
  Scientist,
  Soldiers,
  Athlete,
  Police,
  Writer,
  Driver,
  Star
};

// Base values, or what each level adds to them.
struct SurvivorStats {
  int attack = 0;
  int defense = 0;
  int health = 0;
};

// One of the camp's people: a fighter by night, who by day also tires, sickens, works and learns.
class SurvivorInst : public Healther, public HealtherSurvivorProtocol {
 public:
  static constexpr int kFullEnergy = 100;

  // For loading.
  SurvivorInst() = default;
  // With a random name and look, and no weapon.
  SurvivorInst(velkaro::RoleId role, int level, SurvivorStats stats, SurvivorStats growth);

  SurvivorPtr Shared() { return std::static_pointer_cast<SurvivorInst>(shared_from_this()); }
  std::string NickNameLocalization() const;
  const SurvivorLook& Look() const { return _look; }

  // Notes the moment of joining the camp.
  void Join();
  int64_t JoinTime() const { return _joinTime; }
  int JoinDay() const { return _joinDay; }

  // --- Occupation ---

  velkaro::RoleId RoleId() const { return velkaro::RoleId{_roleId}; }
  void SetRoleId(velkaro::RoleId role) { _roleId = role.String(); }
  OccupationEnum Occupation() const;
  CardData RoleCardData() const;
  // Levelling stops here, but supplies do not.
  static int MaxOccupationLevel();
  int FinalOccupationLevel() const;
  // This survivor's own share of the camp's talent.
  velkaro::Talent Talent() const { return {_roleId, FinalOccupationLevel()}; }
  // The building that they administer, or null.
  std::shared_ptr<BuildInst> GlyBuild() const;
  bool IsGly() const { return GlyBuild() != nullptr; }

  // --- Fighting strength, after weapon, mutation, tiredness and supplies ---

  float FinalAttack() const override { return FinalAttack(true); }
  int FinalDefense() const override { return FinalDefense(true); }
  int FinalInitHealth() const override { return FinalInitHealth(true); }
  float FinalAttack(bool withTalent) const;
  int FinalDefense(bool withTalent) const;
  int FinalInitHealth(bool withTalent) const;
  float FinalAttackRange() const override;
  float AttackCdTime() const override;
  bool IsRemoteAttack() const override;
  // What the camp's soldiers, police and doctors add.
  int TalentAddAttack() const;
  int TalentAddDefense() const;
  int TalentAddInitHealth() const;

  // Readies the numbers for a fight: full health, no status, and the supplies at work on the figure, if
  // there is one.
  void InitFightData();

  // --- Levels ---

  int Experience() const { return _experience; }
  int GetNextExperience() const;
  // Tells whether it brought a level.
  bool GainExperience(int amount, bool notify);
  void LevelUp(bool notify);
  // The last experience brought a level that has not been shown yet.
  bool HasLevelUp() const { return _hasLevelUp; }
  void ClearHasLevelUp() { _hasLevelUp = false; }

  // --- Energy and infection ---

  int Energy() const { return _energy; }
  // Never below 0, and never raised past 100. Too little costs an administrator the post.
  void SetEnergy(int energy);
  void AddEnergy(int add);
  void AddEnergyIgnoreMax(int add);
  void AddFood() { _saturation = SaturationEnum::Full; }

  bool IsInHouse() const { return WorkState == SurvivorWorkStateEnum::IN_HOUSE; }
  bool IsGoOut() const { return WorkState == SurvivorWorkStateEnum::GO_OUT; }
  // So infected that being knocked down is death (BinSi).
  bool IsBinSi() const;
  // Knocked down, but only injured (FuShang).
  bool IsFuShang() const { return IsDead() && !IsBinSi(); }
  // The infection that the running treatment will leave.
  float ZhiliaoTargetGanRanDu() const;
  // The price of suppressing (YiZhi) the virus for some days from today.
  static int YiZhiCostJinBi(int days);

  // --- Weapon and mutation ---

  bool HasWeapon() const { return IsItem(_weapon); }
  // Null for none.
  ItemPtr Weapon() const { return HasWeapon() ? _weapon : nullptr; }
  // Trades places with the warehouse. Null disarms.
  void SetWeapon(ItemPtr weapon);
  velkaro::MoveType MoveType() const { return _moveType; }

  bool HasShengHua() const { return _shengHua.IsSet(); }
  const ShengHuaInst& ShengHua() const { return _shengHua; }
  void SetShengHua(ShengHuaInst mutation);
  void LevelUpShengHua() { ++_shengHua.level; }
  // What the lab would make of it.
  ShengHuaInst NextShengHua(int mutationId) const { return _shengHua.Next(mutationId); }
  FormatArgs ShengHuaDescParams() const;

  // --- Supplies and tactics ---

  const std::vector<SupplierEffectPtr>& SupplierEffects() const { return _supplierEffects; }
  // Takes `num` units. The caller gets them out of the warehouse.
  void AddSupplierEffect(const SupplierEffect& effect, int num);
  void RemoveOverdueEffects();

  // One at most: a new tactic (ZhanShu) replaces the old.
  const std::vector<int>& ZhanShuIds() const { return _zhanShuIds; }
  void AddZhanShu(int tacticId, bool executeCommand);
  void RemoveZhanShu(int tacticId);
  // At daybreak, and unannounced.
  void ClearZhanShu() { _zhanShuIds.clear(); }

  void Serialize(JsonArchive& archive);
  void Validate() const;

  SurvivorWorkStateEnum WorkState = SurvivorWorkStateEnum::IN_HOUSE;
  int WorkPlaceId = 0;  // where the latest expedition went
  int OccupationLevel = 0;
  int AttackGrowth = 0;
  int DefenseGrowth = 0;
  int HealthGrowth = 0;
  int KillZombieCount = 0;
  SurvivorDeadTypeEnum DeadType = SurvivorDeadTypeEnum::Killed;
  int DeadDay = 0;

  bool isNew = false;               // not looked at yet
  bool isJingYing = false;          // came as an elite visitor
  bool isLockRest = false;          // kept resting by the player
  bool isIgnoreNextFenPei = false;  // left out of the next rations

  float ganRanDu = 0;            // infection; 1 is 100%
  std::string zhiliaoCaiLiaoId;  // the material that treats them
  int zhiliaoCaiLiaoNum = 0;     // how much of it is in the running treatment
  int zhiliaoRemainDay = 0;      // of the treatment; outside it, of suppression

  // Not saved
  bool IsHelp = false;   // called by radio for one night
  bool IsQuzhu = false;  // being expelled

 private:
  int Tired(int64_t value) const;
  int MutationBonus(int baseValue) const;
  float BaseAttackRange() const;
  void AddTemporaryEffect(const SupplierEffect& effect);

  std::string _firstName;  // text ids
  std::string _lastName;
  std::string _roleId;
  SurvivorLook _look;
  int64_t _joinTime = 0;  // Unix seconds
  int _joinDay = 0;
  int _experience = 0;
  bool _hasLevelUp = false;
  int _energy = kFullEnergy;
  SaturationEnum _saturation = SaturationEnum::Full;
  float _attackRange = 0;  // unarmed, in pixels
  ItemPtr _weapon;
  velkaro::MoveType _moveType = velkaro::MoveType::TYPE1;
  ShengHuaInst _shengHua;
  std::vector<SupplierEffectPtr> _supplierEffects;
  std::vector<int> _zhanShuIds;
  NewerFields _newerFields;
};

}  // namespace velkaro
