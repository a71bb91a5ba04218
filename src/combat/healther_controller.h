#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/healther_figure.h"
#include "engine/core/color.h"
#include "rules/effect_hooks.h"

namespace velkaro {

class Collider;
class HealtherAttackAI;
class HealtherBar;
class HealtherMove;
class Sprite;

// An interceptor at work on one unit, and the note that its hooks get in their tag.
struct HealtherEffect {
  std::shared_ptr<EffectInterceptor> effectInterceptor;
  std::string data;
};

// A fighting unit in the scene, be it a survivor, zombie, dog, decoy or building: it takes hits, carries
// effects, is stopped and sent about, dies and rises again.
//
// Its object has the child "Effect" and may have "Skin", "HealthBar", "Shadow", "EffectNoScale" and "PoFang".
// Whoever makes a unit adds this, calls `SetHealther`, adds the movement and the attack, and calls
// `InitFight`.
class HealtherController : public HealtherFigure, private HealtherActor {
 public:
  // The unit whose body this is, or null.
  static HealtherController* Of(const Collider& collider);

  // From now on the unit's `Controller()` is this one.
  void SetHealther(HealtherPtr healther);
  // Makes the unit's skills anew and starts them.
  void InitFight();
  // Rids the figure of what a fight has left on it. Timed modifiers end with their hooks, effects without.
  void ClearFightStatus();
  SkillHandlerList SkillHandlers() const { return _healther->ValidSkillHandlers(); }

  // Each is null for a unit that has none.
  HealtherMove* Move() const { return _move.Get(); }
  HealtherAttackAI* AttackAI() const { return _attackAI.Get(); }
  HealtherBar* GetHealtherBar() const { return _healtherBar.Get(); }
  Collider* Body() const { return _body.Get(); }
  void ShowHealthBar(bool show);

  // Whom to walk to, and whom to strike among those in reach. Null for nobody.
  virtual HealtherPtr ChooseTarget() { return nullptr; }
  virtual HealtherPtr ChooseTarget(const std::vector<HealtherPtr>& /*targets*/) { return nullptr; }

  // --- Hits and health ---

  // A normal attack of this strength, against the unit's defence. `attackFrom` may be null.
  void OnDamage(HealtherPtr attackFrom, float attack);
  // A hit whose damage is worked out already. Its `to` is this unit.
  void OnDamage(DamageContext& hit);
  // The same for callers that do not look at the hit afterwards.
  void OnDamage(DamageContext&& hit) { OnDamage(hit); }

  // These pass by hooks and shield. Health above 0 brings a dead unit back.
  void SetHealth(int health);
  void AddHealth(int add);
  // Gives the change of the maximum.
  int AddInitHealth(int add);
  void Kill();

  // --- Death and revival ---

  // Begins to die, unless a skill calls it off.
  void PrepareDead();
  // Stands up again, and fights once it has. The caller has cleared the dead flag and restored the health.
  void FuHuo();
  // A death of its own, which is not faded out.
  void SetDeadAnimName(std::string_view name);
  // Without the animation, death is complete within the hit that kills.
  void SetIsPlayDeadAnim(bool play) { _isPlayDeadAnim = play; }

  // --- Effects on this unit ---

  // Starts it in place of any under the key, and ends it after `duration` seconds if that is above 0. The
  // dead take none.
  void AddEffect(std::string_view key, float duration, HealtherEffect effect);
  void RemoveEffect(std::string_view key);
  // These three call no hooks: a group effect signs on and off with them.
  void AddEffectInterceptor(std::string_view key, HealtherEffect effect);
  void RemoveEffectInterceptor(std::string_view key);
  void ClearEffectInterceptor();
  bool HasEffect(std::string_view key) const { return _mapKeyToEffects.Contains(key); }
  // Ends every timed modifier with its hook, which gives a disarmed survivor the weapon back. Death and the
  // reset do this; so must whoever takes a living survivor off the field.
  void EndEffectModifiers();

  // Tallies for skills, which start at 0.
  void AddUserDataInt(std::string_view key, int add) { _mapUserDataInt[key] += add; }
  int UserDataInt(std::string_view key) const { return _mapUserDataInt.ValueOr(key); }

  // --- Stops. Each lasts until its last reason is cleared. ---

  // Walking and attacking.
  void SetStop(std::string_view fromKey, bool stop);
  // With a duration above 0 the reason clears itself.
  void SetStopMove(std::string_view fromKey, bool stop, float duration = 0);
  void SetStopAttack(std::string_view fromKey, bool stop);
  // Refuses the player's orders to move.
  void SetStopControlMove(std::string_view fromKey, bool stop);
  bool IsStopMove() const;
  BoolValueCompose::KeySet StopMoveKeys() const;
  bool IsStopControlMove() const;
  // A frozen unit cannot walk, but still strikes.
  void SetFrozen(bool frozen);
  // Climbs out of the ground, and does nothing else meanwhile.
  void DrillOut();

  // --- Walking (see `HealtherMove`). A unit that cannot walk ignores all of these. ---

  bool ForceMoveTo(Vec2 pos, bool checkForceMoving, std::string_view key);
  void SetForceMoveFinish();
  void SetForceMoving();
  bool IsForceMoving() const;
  // For a skill or modifier that has begun or ceased to change the pace.
  void UpdateMoveSpeed();
  void SetMoveSpeed(float speed, bool changeAnim);
  // The pace at which the walk plays at its own rate, where a skill's walk is made for a pace of its own:
  // whatever speeds or slows the unit then quickens or slows the walk from there.
  void SetMoveAnimPace(float speed) { _moveAnimPace = speed; }

  // A line that shows an errand, in place of any under the key.
  Ref<Sprite> AddIndicateLine(std::string_view key, std::string_view templatePath);
  bool HasIndicateLine(std::string_view key) const;
  // Without a point of its own, a line leads to where the unit is walking.
  void AddIndicateLinePos(std::string_view key, Vec2 pos);
  void RemoveIndicateLine(std::string_view key);

 protected:
  void OnCreate() override;
  void OnPhysicsStep() override;

  // The list holds the unit's own skill; a kind may append more.
  virtual void OnPrevInitSkill(SkillHandlerList&) {}
  virtual void OnTakeDamage(DamageContext&) {}
  // Refreshes the health bar.
  virtual void OnHealthChange(int oldHealth, int newHealth, bool add);
  virtual void OnShieldChange(int /*oldShield*/, int /*newShield*/, bool /*add*/) {}
  virtual void OnMiss(DamageContext& hit);
  // The hit was blocked.
  virtual void OnGeDang(DamageContext&) {}
  // Plays the death and calls `complete` when it is over.
  virtual void OnPlayDeadAnim(Action complete);
  virtual void OnPrepareDead() {}
  virtual void OnDead() = 0;

  // Flashes red, and begins to die if no health is left.
  void OnReduceHealth();
  // Floats the difference over the unit: a gain in green, a loss in the colour given.
  void ShowChangeNumber(int oldValue, int newValue, bool add, Color lossColor) const;

  // Seconds from the knock-down to `OnDead`.
  float _deadFadeTime = 1;
  // See `SetMoveAnimPace`; none stands for the unit's own pace.
  float _moveAnimPace = 0;
  // Absorbs damage before the health does.
  int _shield = 0;
  // What flashes when a unit without a skin is hit: the sprite on its own object, unless the kind sets
  // another.
  Ref<Sprite> _spriteRenderer;

 private:
  friend class HealtherAttackAI;
  friend class HealtherMove;

  // An effect as its hooks see it.
  struct ActiveEffect {
    EffectTag tag;
    std::shared_ptr<EffectInterceptor> interceptor;
  };
  using KeyedTimers = std::map<std::string, Timer, std::less<>>;

  HealtherController* AsController() override { return this; }
  void SetSkillComponentsInvalid(bool invalid) override;
  void EndEffectModifier(const std::string& key, EffectModifier& modifier) override;
  void OnMoveAnimEvent(const std::string& eventName) override;

  // A copy, because a hook may add or remove effects.
  std::vector<ActiveEffect> ActiveEffects() const;
  float DefenseAgainstAttack();
  void ShapeHit(DamageContext& hit);
  int AbsorbWithShield(int damage);
  void ReportHit(DamageContext& hit, int damage, bool killed);
  void FlashDamage();
  void CheckDead();

  Ref<HealtherMove> _move;
  Ref<HealtherAttackAI> _attackAI;
  Ref<HealtherBar> _healtherBar;
  Ref<Collider> _body;
  Ref<Object> _shadow;

  std::string _deadAnimName = "death";
  bool _isDeadFade = true;
  bool _isPlayDeadAnim = true;
  Tween _damageFlash;

  OrderedMap<std::string, ActiveEffect> _mapKeyToEffects;
  KeyedTimers _effectTimers;
  KeyedTimers _mapStopMoveKeyToDuration;
  OrderedMap<std::string, int> _mapUserDataInt;
};

}  // namespace velkaro
