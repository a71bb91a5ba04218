#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/scene/behaviour.h"
#include "rules/bool_value_compose.h"
#include "rules/healther.h"

namespace velkaro {

class AnimationEntry;
class Skeleton;
using AnimationEntryPtr = std::shared_ptr<AnimationEntry>;

// Who wants a unit to face a certain way. The first that has a wish wins.
enum class RotatePriority { High, Attack, Move };

// What is seen of a fighting unit: the way it faces, the animation of its "Skin", and whatever hangs under
// its "Effect". `HealtherController` adds the rules. A building has no skin, and ignores facing and
// animation.
class HealtherFigure : public Behaviour {
 public:
  // Null until the unit has been set.
  const HealtherPtr& GetHealther() const { return _healther; }
  Vec2 Position() const { return Self().Position(); }
  // Null without a skin.
  Skeleton* SkeletonAnimation() const { return _skeletonAnimation.Get(); }

  // --- Facing. Each change tells whether the unit was turned to the right. ---

  bool SetRotate(RotatePriority priority, bool left);
  // Withdraws a wish. With none left the unit stays as it is.
  bool RemoteRotate(RotatePriority priority);
  bool UpdateRotate();
  bool IsRotateLeft() const;
  bool AttackRotateToTarget(Vec2 targetPos);
  // The muzzle in the world, plus the offset when facing right and minus it when facing left.
  Vec2 WeaponFirePos(Vec2 offset = Vec2(0)) const;

  // --- Animation: idling or walking, with one-off animations in between ---

  // A one-off animation that this cuts short counts as interrupted.
  void SetToIdle();
  // Once, and then the walk again. Null if the unit is dead or reviving, lacks it, or is playing it already.
  AnimationEntryPtr PlayTempAnim(std::string_view name);
  // The same, and the unit faces its target until it is over.
  AnimationEntryPtr PlayAttackAnim(std::string_view name);
  bool IsPlayingTempAnim() const { return _tempAnim != nullptr; }
  void PlayMoveAnim();
  void StopMoveAnim();
  bool IsMoveingAnim() const { return _isMoveingAnim; }
  void SetMoveAnimName(std::string_view name);
  void SetMoveAnimSpeed(float speed);
  void SetIdleAnimName(std::string_view name) { _idleAnimName = name; }
  void SetAttackAnimName(std::string_view name) { _attackAnimName = name; }
  const std::string& AttackAnim() const { return _attackAnimName; }
  // Holds the skin in its idle pose while any reason is set.
  void SetStopAnim(std::string_view fromKey, bool stop);

  // --- Objects under "Effect". One that is about to be destroyed counts as gone. ---

  Object& AddEffectObject(std::string_view name, std::string_view templatePath);
  Ref<Object> GetEffectObject(std::string_view name) const;
  bool HasEffectObject(std::string_view name) const { return !!GetEffectObject(name); }
  void RemoveEffectObject(std::string_view name, float delay = 0);
  // Plays a skeletal effect on the unit, once.
  Object& PlayEffect(std::string_view effectPath, Vec2 offset = Vec2(0), std::string_view animName = "on");
  // The object keeps its local place.
  void SetEffectObjectParent(Object& effect);
  // Destroys everything under "Effect" and "EffectNoScale".
  void ClearEffect();

  // The unit's `T`, made on an object of its own if there is none.
  template <class T>
  T& AddEffectComponent() {
    if (const Ref<T> existing = GetEffectComponent<T>()) return *existing;
    return EffectRoot().AddChild(TypeName(typeid(T))).template Add<T>();
  }
  template <class T>
  Ref<T> GetEffectComponent() const {
    const Ref<T> found = EffectRoot().TryGetInChildren<T>();
    return found && !found->IsDoomed() ? found : nullptr;
  }
  template <class T>
  bool HasEffectComponent() const {
    return !!GetEffectComponent<T>();
  }
  template <class T>
  void RemoveEffectComponent() {
    if (const Ref<T> component = GetEffectComponent<T>()) component->Self().Destroy();
  }

  // The tween is killed when the unit is reset or destroyed.
  Tween ManageTween(Tween tween);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

  virtual void OnClearEffect() {}
  virtual void OnSetToSetupPose();
  virtual void OnMoveAnimEvent(const std::string& eventName) = 0;

  Object& EffectRoot() const { return *_effectRoot; }
  // Back to an idle, unmasked figure with no effects and no tweens.
  void ResetFigure();
  // Plays an animation that nothing follows, such as a death. Null if the skin lacks it.
  AnimationEntryPtr PlayLastAnim(std::string_view name);
  void FreezePose();
  // Lifts the skin out of the ground.
  Tween RiseFromGround();

  HealtherPtr _healther;
  bool _isFuHuoing = false;  // reviving

 private:
  std::optional<bool> WishesLeft() const;
  void WatchMoveAnim(AnimationEntry& walk);
  void EndTempAnim(const AnimationEntry* entry);
  void KillManagedTweens();
  void EndRise();

  Ref<Skeleton> _skeletonAnimation;
  Ref<Object> _effectRoot;
  // By priority: whether the wish is to face left.
  std::array<std::optional<bool>, 3> _mapRotate;

  std::string _idleAnimName = "idle";
  std::string _moveAnimName = "walk";
  std::string _attackAnimName = "attack";
  float _moveAnimSpeed = 1;
  bool _isMoveingAnim = false;
  AnimationEntryPtr _tempAnim;
  // The one that holds the attack's facing.
  AnimationEntryPtr _attackAnim;
  BoolValueCompose _stopAnim;

  // Where the skin belongs, while it is rising.
  std::optional<Vec2> _skinRest;
  std::vector<Tween> _tweens;
};

}  // namespace velkaro
