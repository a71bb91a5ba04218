/*
 * Turns a unit's skin, plays its animations and keeps the effects and tweens that hang on it.
 * Facing is a slot per priority: a change writes one slot, and `UpdateRotate` applies the first
 * that is filled. Animation rests on shared state: `_isMoveingAnim` says that the unit is to walk,
 * `_tempAnim` is the one-off in play, and `_attackAnim` the one that owns the attack's facing.
 * One-offs clear themselves through `EndTempAnim`, while `SetToIdle` is the way back for stops,
 * holds and resets. `OnCreate` has to run first, as it finds the skin and the effect root.
 */
#include "combat/healther_figure.h"

#include "combat/field_utils.h"
#include "combat/fight_log.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tweens.h"
#include "engine/scene/template.h"

namespace velkaro {
namespace {

constexpr std::string_view kMuzzleBone = "weapon near";
// How far below its place the skin starts when it rises.
constexpr float kRiseDepth = 1;
constexpr float kRiseSeconds = 0.5f;
// Around the skin: a figure's soles are half a unit below its origin.
constexpr Rect kAboveGround{{-5, -0.55f}, {5, 5}};

}  // namespace

// The skin may be missing, but "Effect" may not: `EffectRoot` uses it unchecked.
void HealtherFigure::OnCreate() {
  _skeletonAnimation = TryGet<Skeleton>("Skin");
  _effectRoot = Child("Effect");
  // A pooled object still faces the way its last unit did.
  if (_skeletonAnimation) _skeletonAnimation->Self().SetMirrored(false);
}

void HealtherFigure::OnDestroy() { KillManagedTweens(); }

void HealtherFigure::ResetFigure() {
  // The reasons for a hold are dropped together with the time scale of 0 that they may have left
  // behind.
  _stopAnim = {};
  if (_skeletonAnimation) _skeletonAnimation->SetTimeScale(1);
  SetToIdle();
  // The skill that was taking aim goes with the effects.
  RemoteRotate(RotatePriority::High);
  ClearEffect();
  // The tweens go before `EndRise`, so that no rise still running can move the skin after it has
  // been put back.
  KillManagedTweens();
  EndRise();
}

// --- Facing ---

bool HealtherFigure::SetRotate(RotatePriority priority, bool left) {
  // The enum's value is the index, so a new priority needs a larger `_mapRotate`, and its place in
  // the enum sets its rank.
  _mapRotate[static_cast<size_t>(priority)] = left;
  return UpdateRotate();
}

bool HealtherFigure::RemoteRotate(RotatePriority priority) {
  _mapRotate[static_cast<size_t>(priority)].reset();
  return UpdateRotate();
}

// Skins are drawn facing left, so mirrored means right. With no High wish, Attack wanting right
// and Move wanting left, the skin is mirrored and the result is true.
bool HealtherFigure::UpdateRotate() {
  const std::optional<bool> left = WishesLeft();
  if (!left) return false;
  if (_skeletonAnimation) _skeletonAnimation->Self().SetMirrored(!*left);
  return !*left;
}

bool HealtherFigure::IsRotateLeft() const { return WishesLeft().value_or(true); }

std::optional<bool> HealtherFigure::WishesLeft() const {
  for (const std::optional<bool> wish : _mapRotate) {
    if (wish) return wish;
  }
  return {};
}

// A target straight above or below counts as left. A High wish still outranks this one.
bool HealtherFigure::AttackRotateToTarget(Vec2 targetPos) {
  return SetRotate(RotatePriority::Attack, targetPos.x <= Position().x);
}

// Needs a skin. Facing left turns both axes of the offset round: (1, 0.5) becomes (-1, -0.5).
Vec2 HealtherFigure::WeaponFirePos(Vec2 offset) const {
  return _skeletonAnimation->BonePosition(kMuzzleBone) + (IsRotateLeft() ? -offset : offset);
}

// --- Animation ---

void HealtherFigure::SetToIdle() {
  // Taken out of the field first, so that listeners find no one-off in play, and held here so that
  // the entry lives until it is raised below.
  const AnimationEntryPtr cutShort = std::exchange(_tempAnim, nullptr);
  _attackAnim.reset();
  _isMoveingAnim = false;
  RemoteRotate(RotatePriority::Attack);
  // A dead unit keeps the pose of its death; the state above is cleared all the same.
  if (!_skeletonAnimation || (_healther && _healther->IsDead())) return;
  // The revival must play to its end, or the unit would never fight again.
  if (_isFuHuoing) return;

  _skeletonAnimation->ClearAnimations();
  OnSetToSetupPose();
  if (_skeletonAnimation->HasAnimation(_idleAnimName)) {
    LogUnit(_healther.get(), "Play Idle anim");
    _skeletonAnimation->Play(_idleAnimName, true);
  }
  // Whoever waits for it may be holding a stop.
  if (cutShort) cutShort->OnInterrupt.Raise();
}

void HealtherFigure::OnSetToSetupPose() { _skeletonAnimation->SetToSetupPose(); }

AnimationEntryPtr HealtherFigure::PlayTempAnim(std::string_view name) {
  if (_healther->IsDead() || _isFuHuoing || !_skeletonAnimation) return nullptr;
  if (!_skeletonAnimation->HasAnimation(name) || (_tempAnim && _tempAnim->Name() == name)) return nullptr;

  LogUnit(_healther.get(), "Play Temp Anim", name);
  // `Play` interrupts the current animation, and its listeners run before this returns.
  const AnimationEntryPtr entry = _skeletonAnimation->Play(name);
  // A listener of the animation that this one interrupted may have played yet another.
  if (_skeletonAnimation->Current() != entry) return nullptr;
  _tempAnim = entry;
  // A walking unit goes back to its walk by itself when the one-off is over.
  if (_isMoveingAnim) WatchMoveAnim(*_skeletonAnimation->Queue(_moveAnimName, true));
  // The bare pointer serves only for comparison. A shared one, kept in the entry's own listeners,
  // would keep the entry alive for ever.
  const auto end = [this, played = entry.get()] { EndTempAnim(played); };
  entry->OnComplete.Connect(this, end);
  entry->OnInterrupt.Connect(this, end);
  return entry;
}

AnimationEntryPtr HealtherFigure::PlayAttackAnim(std::string_view name) {
  // The last attack must not take this one's facing with it when it is interrupted.
  const AnimationEntryPtr previous = std::exchange(_attackAnim, nullptr);
  const AnimationEntryPtr entry = PlayTempAnim(name);
  // If nothing new was played, the earlier attack gets its hold on the facing back.
  _attackAnim = entry ? entry : previous;
  return entry;
}

// An animation is interrupted by its successor even long after it has completed, so only the newest counts.
void HealtherFigure::EndTempAnim(const AnimationEntry* entry) {
  if (_tempAnim.get() == entry) _tempAnim.reset();
  if (_attackAnim.get() == entry) {
    _attackAnim.reset();
    RemoteRotate(RotatePriority::Attack);
  }
}

void HealtherFigure::PlayMoveAnim() {
  if (_isMoveingAnim || _isFuHuoing || _healther->IsDead()) return;
  // Noted even without a skin or during a one-off, so that `PlayTempAnim` and `StopMoveAnim` know
  // that the unit is walking.
  _isMoveingAnim = true;
  if (!_skeletonAnimation) return;
  if (!_tempAnim) {
    WatchMoveAnim(*_skeletonAnimation->Play(_moveAnimName, true));
  } else if (!_skeletonAnimation->HasQueued()) {
    WatchMoveAnim(*_skeletonAnimation->Queue(_moveAnimName, true));
  }
}

// The check keeps a standing unit from having its idle, or a one-off, cut short for nothing.
void HealtherFigure::StopMoveAnim() {
  if (_isMoveingAnim) SetToIdle();
}

void HealtherFigure::SetMoveAnimName(std::string_view name) {
  _moveAnimName = name;
  if (!_isMoveingAnim || !_skeletonAnimation) return;
  LogFight("{} SetMoveAnimName {}", _healther->Id(), name);
  WatchMoveAnim(*_skeletonAnimation->Play(name, true));
}

// During a one-off the speed is only stored, as the current entry is not the walk; the queued walk
// picks it up on its start. Otherwise the current animation changes at once, the idle too.
void HealtherFigure::SetMoveAnimSpeed(float speed) {
  _moveAnimSpeed = speed;
  if (!_skeletonAnimation || _tempAnim || _isFuHuoing || (_healther && _healther->IsDead())) return;
  if (const AnimationEntryPtr current = _skeletonAnimation->Current()) current->timeScale = speed;
}

// Each walk played or queued here must pass through this, or it would miss its pace and its events
// would not reach `OnMoveAnimEvent`.
void HealtherFigure::WatchMoveAnim(AnimationEntry& walk) {
  walk.timeScale = _moveAnimSpeed;
  // A queued walk starts at the pace that holds by then.
  walk.OnStart.Connect(this, [this, &walk] { walk.timeScale = _moveAnimSpeed; });
  walk.OnEvent.Connect(this, &HealtherFigure::OnMoveAnimEvent);
}

void HealtherFigure::SetStopAnim(std::string_view fromKey, bool stop) {
  // True while any key is left: with two reasons set, clearing one keeps the skin held.
  const bool isHeld = _stopAnim.Set(fromKey, stop);
  // Runs on release too and ends the walk, so the caller has to start it again.
  SetToIdle();
  if (_skeletonAnimation) _skeletonAnimation->SetTimeScale(isHeld ? 0 : 1);
}

AnimationEntryPtr HealtherFigure::PlayLastAnim(std::string_view name) {
  if (!_skeletonAnimation) return nullptr;
  // A held skin has a time scale of 0, and the last animation would stand still on its first
  // frame.
  _skeletonAnimation->SetTimeScale(1);
  if (!_skeletonAnimation->HasAnimation(name)) return nullptr;
  _isMoveingAnim = false;
  return _skeletonAnimation->Play(name);
}

// The skin stays in its present frame until something sets the time scale again, as `ResetFigure`
// does.
void HealtherFigure::FreezePose() {
  _isMoveingAnim = false;
  if (_skeletonAnimation) _skeletonAnimation->SetTimeScale(0);
}

Tween HealtherFigure::RiseFromGround() {
  Object& skin = _skeletonAnimation->Self();
  // A second rise during the first keeps the remembered place. If the skin belongs at 0 and has
  // got to -0.5, taking its position now would leave it half a unit too low.
  const Vec2 rest = _skinRest.value_or(skin.LocalPosition());
  _skinRest = rest;
  _skeletonAnimation->SetMask(Rect{rest + kAboveGround.min, rest + kAboveGround.max});
  skin.SetLocalPosition(rest - Vec2(0, kRiseDepth));
  return ManageTween(TweenLocalMoveY(skin, rest.y, kRiseSeconds)).OnComplete(this, &HealtherFigure::EndRise);
}

// Also called when no rise has run: the place is then empty and the skin is not moved. After a
// rise broken off halfway, it goes straight to its place.
void HealtherFigure::EndRise() {
  if (!_skeletonAnimation) return;
  _skeletonAnimation->SetMask({});
  if (const auto rest = std::exchange(_skinRest, {})) _skeletonAnimation->Self().SetLocalPosition(*rest);
}

// --- Effect objects ---

Object& HealtherFigure::AddEffectObject(std::string_view name, std::string_view templatePath) {
  Object& effect = Instantiate(templatePath, EffectRoot());
  effect.SetName(std::string(name));
  return effect;
}

Ref<Object> HealtherFigure::GetEffectObject(std::string_view name) const {
  const Ref<Object> effect = EffectRoot().Find(name);
  return effect && !effect->IsDoomed() ? effect : nullptr;
}

void HealtherFigure::RemoveEffectObject(std::string_view name, float delay) {
  const Ref<Object> effect = GetEffectObject(name);
  if (!effect) return;
  // Zero or a negative delay destroys the object at once.
  if (delay > 0) {
    effect->DestroyAfter(delay);
  } else {
    effect->Destroy();
  }
}

Object& HealtherFigure::PlayEffect(std::string_view effectPath, Vec2 offset, std::string_view animName) {
  Object& effect = GameUtils::PlaySkeletonEffect(effectPath, offset, animName);
  SetEffectObjectParent(effect);
  return effect;
}

void HealtherFigure::SetEffectObjectParent(Object& effect) { effect.SetParent(EffectRoot()); }

void HealtherFigure::ClearEffect() {
  EffectRoot().DestroyChildren();
  // Unlike "Effect", this child is optional.
  if (const Ref<Object> unscaled = Find("EffectNoScale")) unscaled->DestroyChildren();
  OnClearEffect();
}

Tween HealtherFigure::ManageTween(Tween tween) {
  // Finished tweens are cleared out on each addition, so the list does not grow over a long life.
  std::erase_if(_tweens, [](const Tween& each) { return !each.IsActive(); });
  return _tweens.emplace_back(std::move(tween));
}

void HealtherFigure::KillManagedTweens() {
  // The list is emptied before the first kill, so a tween added meanwhile cannot disturb the loop.
  for (const Tween& tween : std::exchange(_tweens, {})) tween.Kill();
}

}  // namespace velkaro
