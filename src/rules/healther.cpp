/*
 * Keeps a unit's health, statuses, counters, timed modifiers and target claims, and tells the game
 * when statuses or counters change. A status is a set of source keys, so its first source begins
 * it and its last one ends it. The figure in the scene may be gone, so it is checked before use.
 * Hook lists are handed out as copies, which lets a hook change the original during the loop.
 */
#include "rules/healther.h"

#include <algorithm>

#include "camp/game_manager.h"
#include "config/global_keys.h"
#include "engine/core/numbers.h"
#include "engine/io/json_archive.h"
#include "rules/effect_hooks.h"
#include "rules/float_numeric.h"
#include "rules/healther_skill_handler.h"
#include "rules/my_helper.h"

namespace velkaro {

void Healther::AddHealth(int health) {
  // Summed in 64 bits, so a large amount cannot overflow before it is limited. From 90 of 100,
  // adding 30 gives 100 and adding -120 gives -30.
  _health = std::min(SaturateToInt(int64_t{_health} + health), FinalInitHealth());
}

void Healther::AddInitHealth(int add) {
  _initHealth = std::max(1, SaturateToInt(int64_t{_initHealth} + add));
  // Goes by the virtual maximum, so an override's figure counts rather than `_initHealth` alone.
  _health = std::min(_health, FinalInitHealth());
}

float Healther::FinalAttackCdTime() {
  FloatNumeric seconds(AttackCdTime());
  // Both loops work on the same value, so equal kinds add up: two `PctAdd` of -20 turn 1 second
  // into 0.6, not 0.64.
  for (const auto& modifier : EffectModifiers()) modifier->OnModifyAttackCd(*this, seconds);
  for (const auto& skill : ValidSkillHandlers()) skill->OnModifyAttackCd(*this, seconds);
  return seconds.Update();
}

void Healther::SetActor(HealtherActor& actor, Owner life) {
  // `_actor` is read only while `_actorLife` is alive, so the two must be replaced together.
  _actor = &actor;
  _actorLife = std::move(life);
}

HealtherController* Healther::Controller() const { return Actor() ? Actor()->AsController() : nullptr; }

SkillHandlerList Healther::ValidSkillHandlers() const {
  return _isSkillInvalid ? SkillHandlerList{} : SkillHandlers;
}

void Healther::SetIsSkillInvalid(bool invalid) {
  if (_isSkillInvalid == invalid) return;
  _isSkillInvalid = invalid;
  if (HasTransform()) Actor()->SetSkillComponentsInvalid(invalid);
}

bool Healther::AddFightStatus(EffectFightStatusEnum status, std::string_view fromKey) {
  // Asked before the source is added, for afterwards the status is there in either case.
  const bool begins = !HasFightStatus(status);
  _fightStatusToFromKeys[status].Set(fromKey, true);
  _hasHadFightStatus = true;
  if (begins) Game().NotifySurvivorFightStatusChange(*this, true);
  return begins;
}

bool Healther::RemoveFightStatus(EffectFightStatusEnum status, std::string_view fromKey) {
  BoolValueCompose* sources = _fightStatusToFromKeys.Find(status);
  // `Set` tells whether another source still holds the status, in which case it has not ended.
  if (!sources || sources->Set(fromKey, false)) return false;
  // An empty entry must go, because `HasFightStatus` looks only for the key.
  _fightStatusToFromKeys.Erase(status);
  Game().NotifySurvivorFightStatusChange(*this, false);
  return true;
}

std::vector<EffectFightStatusEnum> Healther::FightStatus() const {
  std::vector<EffectFightStatusEnum> statuses;
  for (const auto& [status, sources] : _fightStatusToFromKeys) statuses.push_back(status);
  return statuses;
}

void Healther::ClearFightStatus() {
  _fightStatusToFromKeys.clear();
  // The flag stays set, so after a first status each later clearing notifies as well.
  if (_hasHadFightStatus) Game().NotifySurvivorFightStatusChange(*this, false);
}

int Healther::AddFightCounter(std::string_view key, int count) {
  const int total = _fightKeyToInt[key] += count;
  _hasFightCounters = true;
  Game().NotifySurvivorFightCounterChange(*this);
  return total;
}

void Healther::RemoveFightCounter(std::string_view key) {
  if (_fightKeyToInt.Erase(key)) Game().NotifySurvivorFightCounterChange(*this);
}

void Healther::ClearFightCounter() {
  _fightKeyToInt.clear();
  // Here the flag is reset, so a second clearing in a row is silent.
  if (std::exchange(_hasFightCounters, false)) Game().NotifySurvivorFightCounterChange(*this);
}

void Healther::AddEffectModifier(std::string_view key, std::shared_ptr<EffectModifier> modifier,
                                 float duration) {
  const std::string ownKey(key);
  const bool isNew = !_keyToEffects.Contains(ownKey);
  _keyToEffects[ownKey] = {.duration = duration, .effectModifier = modifier};
  // The entry is stored first, so the hook finds the unit already carrying the modifier.
  if (isNew) modifier->OnEffect(ownKey, *this);
}

void Healther::RemoveEffectModifier(std::string_view key) {
  // The caller's text may be the very key that is about to be erased.
  const std::string ownKey(key);
  // This pointer keeps the modifier alive after its entry is erased, for the actor still has to
  // run its ending. Without a figure the entry goes and no ending runs.
  const auto modifier = _keyToEffects.ValueOr(ownKey).effectModifier;
  if (_keyToEffects.Erase(ownKey) && Actor()) Actor()->EndEffectModifier(ownKey, *modifier);
}

void Healther::AgeEffectModifiers(float seconds) {
  // Keys are gathered first, since erasing would disturb the map while it is being walked.
  std::vector<std::string> expired;
  for (auto& [key, effect] : _keyToEffects) {
    if (effect.duration <= 0) continue;
    effect.time += seconds;
    // Summed steps fall a little short: fifty of 0.02 s come to less than a second.
    if (MyHelper::IsGe(effect.time, effect.duration)) expired.push_back(key);
  }
  for (const std::string& key : expired) RemoveEffectModifier(key);
}

std::vector<std::shared_ptr<EffectModifier>> Healther::EffectModifiers() const {
  std::vector<std::shared_ptr<EffectModifier>> modifiers;
  for (const auto& [key, effect] : _keyToEffects) modifiers.push_back(effect.effectModifier);
  return modifiers;
}

bool Healther::TargetLock::TryTake(const Healther& from, float now) {
  // Asking again succeeds but does not renew `_takenAt`.
  if (_holder.lock().get() == &from) return true;
  // If the lock time were 2 seconds, a claim made at 10 would refuse others at 11 and yield at 12.
  // A holder that no longer exists still blocks until then.
  if (now - _takenAt < GlobalSeconds(kTargetLockTime)) return false;
  _holder = from.weak_from_this();
  _takenAt = now;
  return true;
}

void Healther::Serialize(JsonArchive& archive) {
  // Statuses, counters, modifiers and claims are left out, so a loaded unit does not get them back
  // from here.
  archive.Field("_id", _id);
  archive.Field("_level", _level);
  archive.Field("_initHealth", _initHealth);
  archive.Field("_health", _health);
  archive.Field("_attack", _attack);
  archive.Field("_defense", _defense);
  archive.Field("initHealthSum", initHealthSum);
  archive.Field("defenseSum", defenseSum);
}

}  // namespace velkaro
