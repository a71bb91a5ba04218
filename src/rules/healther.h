#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/rows_fwd.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "rules/bool_value_compose.h"

namespace velkaro {

class EffectModifier;
class Healther;
class HealtherController;
class HealtherSkillHandler;
class JsonArchive;

using HealtherPtr = std::shared_ptr<Healther>;
using SkillHandlerList = std::vector<std::shared_ptr<HealtherSkillHandler>>;

enum class EffectFightStatusEnum {
  LiuXue = 39,      // bleeding
  TunShi = 40,      // swallowed
  JianSu = 41,      // slowed
  PoFang = 42,      // armour broken
  DingShen = 43,    // held in place
  ZhiMang = 44,     // blinded
  CaoFeng = 47,     // taunted
  MaBi = 56,        // paralysed
  DianJi = 107,     // shocked into dropping the weapon
  ZhiLiao = 10000,  // being healed in the infirmary
};

// A timed stat modifier on a unit.
struct HealtherEffect2 {
  float duration = 0;  // seconds; 0 lasts until it is removed
  float time = 0;      // seconds so far
  std::shared_ptr<EffectModifier> effectModifier;
};

// What a unit asks of its figure in the scene. `HealtherController` is the one that answers.
class HealtherActor {
 public:
  virtual HealtherController* AsController() = 0;
  // Passes the flag to every active skill component under "Effect".
  virtual void SetSkillComponentsInvalid(bool invalid) = 0;
  // Runs the modifier's `OnRemoveEffect`, then destroys the effect object named after the key.
  virtual void EndEffectModifier(const std::string& key, EffectModifier& modifier) = 0;

 protected:
  ~HealtherActor() = default;
};

// Marks the units that a zombie takes for people: survivors and their decoys.
class HealtherSurvivorProtocol {};

// Anything that fights at night (a survivor, zombie, dog, decoy or building) as numbers and fight state.
// Rules read the `Final...` values, never the base ones. Always made with `std::make_shared`.
class Healther : public std::enable_shared_from_this<Healther> {
 public:
  virtual ~Healther() = default;

  const std::string& Id() const { return _id; }
  int Level() const { return _level; }
  int InitHealth() const { return _initHealth; }
  int Health() const { return _health; }
  int Attack() const { return _attack; }
  int Defense() const { return _defense; }
  void SetInitHealth(int health) { _initHealth = health; }
  void SetHealth(int health) { _health = health; }
  void SetAttack(int attack) { _attack = attack; }
  void SetDefense(int defense) { _defense = defense; }
  // Capped at the maximum, but free to go below 0.
  void AddHealth(int health);
  // The maximum stays at least 1, and health is cut back to it.
  void AddInitHealth(int add);

  virtual float FinalAttack() const { return static_cast<float>(_attack); }
  virtual int FinalDefense() const { return _defense; }
  virtual int FinalInitHealth() const { return _initHealth; }
  virtual float FinalMoveSpeed() const { return 1; }
  // World units.
  virtual float FinalAttackRange() const { return 1; }
  // Seconds, before modifiers and skills.
  virtual float AttackCdTime() const { return 1; }
  virtual bool IsRemoteAttack() const { return false; }
  virtual bool CheckIsFight() const { return !_isDead && _isFight; }
  float FinalAttackCdTime();

  // Which kind of unit this is, for the rules that lie below the kinds' own classes.
  virtual bool IsBuild() const { return false; }
  // Null for anything but a zombie.
  virtual const cfg::Zombie* ZombieData() const { return nullptr; }
  // Null when the unit is of another class: `if (auto* survivor = hit.to->As<SurvivorInst>())`.
  template <class T>
  T* As() {
    return dynamic_cast<T*>(this);
  }
  template <class T>
  bool Is() const {
    return dynamic_cast<const T*>(this) != nullptr;
  }

  bool IsDead() const { return _isDead; }
  // From the moment that death is certain until its animation is over.
  bool IsPrepareDead() const { return _isPrepareDead; }
  // May attack and be attacked.
  bool IsFight() const { return _isFight; }
  void SetIsDead(bool dead) { _isDead = dead; }
  void SetIsPrepareDead(bool dying) { _isPrepareDead = dying; }
  void SetIsFight(bool fighting) { _isFight = fighting; }

  // Links the unit to its figure for as long as `life` lasts.
  void SetActor(HealtherActor& actor, Owner life);
  void ClearActor() { _actorLife = {}; }
  // Null while the unit has no figure. A dead unit may still have one.
  HealtherController* Controller() const;
  // Alive and in the scene.
  bool HasTransform() const { return !_isDead && Actor(); }

  // A copy, because a hook may change the list; empty while the skills are suppressed.
  SkillHandlerList ValidSkillHandlers() const;
  bool IsSkillInvalid() const { return _isSkillInvalid; }
  void SetIsSkillInvalid(bool invalid);

  // A status lasts while any source holds it. Adding and removing tell whether it began or ended.
  bool AddFightStatus(EffectFightStatusEnum status, std::string_view fromKey);
  bool RemoveFightStatus(EffectFightStatusEnum status, std::string_view fromKey);
  bool HasFightStatus(EffectFightStatusEnum status) const { return _fightStatusToFromKeys.Contains(status); }
  std::vector<EffectFightStatusEnum> FightStatus() const;
  void ClearFightStatus();

  // Tallies that skills keep and the night screen shows. Adding gives the new value.
  int AddFightCounter(std::string_view key, int count);
  void RemoveFightCounter(std::string_view key);
  void ClearFightCounter();
  const OrderedMap<std::string, int>& FightKeyToInt() const { return _fightKeyToInt; }

  // Under a key that is taken, this replaces the modifier and restarts its time, and neither is told.
  void AddEffectModifier(std::string_view key, std::shared_ptr<EffectModifier> modifier, float duration = 0);
  void RemoveEffectModifier(std::string_view key);
  // Lets game time pass for the modifiers, and removes those whose time is up.
  void AgeEffectModifiers(float seconds);
  const OrderedMap<std::string, HealtherEffect2>& KeyToEffects() const { return _keyToEffects; }
  // A copy to call hooks on.
  std::vector<std::shared_ptr<EffectModifier>> EffectModifiers() const;

  // Claims this unit as the one that `from` walks to, or strikes. A claim keeps the other defenders off for a
  // while, which spreads them over the zombies. `now` is game time in seconds.
  bool TryLockMove(const Healther& from, float now) { return _moveLock.TryTake(from, now); }
  bool TryLockAttack(const Healther& from, float now) { return _attackLock.TryTake(from, now); }

  // The saved fields, which a derived record lists before its own.
  void Serialize(JsonArchive& archive);

  // Maximum health and defence that mutations have gathered in fights.
  float initHealthSum = 0;
  float defenseSum = 0;
  // The enemy whose taunt this unit must follow.
  std::weak_ptr<Healther> PriorMarkTarget;
  // No health does not mean death, as inside the infirmary.
  bool IsIgnoreDead = false;
  // In the order in which their hooks are called. Made anew for each fight.
  SkillHandlerList SkillHandlers;

 protected:
  std::string _id;
  int _level = 0;
  int _initHealth = 0;
  int _health = 0;
  int _attack = 0;
  int _defense = 0;

 private:
  class TargetLock {
   public:
    bool TryTake(const Healther& from, float now);

   private:
    std::weak_ptr<const Healther> _holder;
    float _takenAt = 0;
  };

  HealtherActor* Actor() const { return _actorLife.IsAlive() ? _actor : nullptr; }

  bool _isDead = false;
  bool _isPrepareDead = false;
  bool _isFight = true;
  bool _isSkillInvalid = false;
  OrderedMap<EffectFightStatusEnum, BoolValueCompose> _fightStatusToFromKeys;
  OrderedMap<std::string, HealtherEffect2> _keyToEffects;
  OrderedMap<std::string, int> _fightKeyToInt;
  // The night screen hears of a clearing only from a unit that has had something to clear.
  bool _hasHadFightStatus = false;
  bool _hasFightCounters = false;
  TargetLock _moveLock;
  TargetLock _attackLock;
  HealtherActor* _actor = nullptr;
  Owner _actorLife;
};

}  // namespace velkaro
