// Setting a unit up, and the effects that it carries. Hits, death and walking have files of their own.
#include "combat/healther_controller.h"

#include "combat/healther_move.h"
#include "combat/skills/healther_skill_component.h"
#include "combat/visuals/healther_bar.h"
#include "engine/anim/skeleton.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "rules/healther_skill_factory.h"

namespace velkaro {
namespace {

// An inactive object shuts off its whole branch: neither it nor its children are told.
void SwitchSkillComponents(const Object& object, bool invalid) {
  if (!object.IsActiveSelf()) return;
  object.Send(&IHealtherSkillComponent::SetSkillInvalid, invalid);
  for (const Ref<Object>& child : object.Children()) SwitchSkillComponents(*child, invalid);
}

}  // namespace

HealtherController* HealtherController::Of(const Collider& collider) {
  return collider.TryGet<HealtherController>().Get();
}

void HealtherController::OnCreate() {
  HealtherFigure::OnCreate();
  _spriteRenderer = TryGet<Sprite>();
  _healtherBar = TryGet<HealtherBar>("HealthBar");
  _body = TryGet<Collider>();
  _shadow = Find("Shadow");
}

void HealtherController::OnPhysicsStep() {
  // A model outlives its figures, and only the newest may count its time.
  if (_healther && !_healther->KeyToEffects().empty() && _healther->Controller() == this) {
    _healther->AgeEffectModifiers(kPhysicsStep);
  }
}

void HealtherController::SetHealther(HealtherPtr healther) {
  // Lets go of the old unit only if this figure is still its actor; otherwise a newer figure would
  // lose its unit.
  if (_healther && _healther->Controller() == this) _healther->ClearActor();
  _healther = std::move(healther);
  if (!_healther) return;
  _healther->SetActor(*this, this);
  if (_healtherBar) _healtherBar->SetHealth(*_healther);
}

void HealtherController::InitFight() {
  // Replaces the whole list. The kind may then append to it, and only when it is complete are the
  // skills started.
  _healther->SkillHandlers = {HealtherSkillFactory::CreateSkillHandler(_healther.get())};
  OnPrevInitSkill(_healther->SkillHandlers);
  ShowHealthBar(true);
  if (Skeleton* skin = SkeletonAnimation()) {
    skin->SetColor(kWhite);
    skin->SetTimeScale(1);
  }
  if (_shadow) _shadow->SetActive(true);
  // Walks a copy, so that a skill may change the unit's list as it starts.
  for (const auto& skill : SkillHandlerList(_healther->SkillHandlers)) skill->OnInit(*this);
}

void HealtherController::ClearFightStatus() {
  // Comes first, because the hooks of ending modifiers still work on the figure and may change its
  // pace, which is set afresh below.
  EndEffectModifiers();
  ResetFigure();
  _moveAnimPace = 0;
  // A factor of 1 plays the walk at its own rate, for units that have no movement.
  SetMoveAnimSpeed(_move ? _move->PaceFactor() : 1);
  if (const Ref<Object> armourBreak = Find("PoFang")) armourBreak->SetActive(false);
  // A zombie that lurches is stopped before its first step, and must stay so.
  const bool isBetweenSteps = _move && _move->StopKeys().contains(kBetweenStepsStop);
  if (const Ref<NavAgent> agent = TryGet<NavAgent>()) agent->SetStopped(isBetweenSteps);
  _mapStopMoveKeyToDuration.clear();
  ClearEffectInterceptor();
  _mapUserDataInt.clear();
  _isPlayDeadAnim = true;
  // A survivor is reset in the middle of a stroll.
  if (_move && _move->IsMoving() && !_move->IsStop()) PlayMoveAnim();
}

void HealtherController::ShowHealthBar(bool show) {
  if (_healtherBar) _healtherBar->Show(show);
}

void HealtherController::SetSkillComponentsInvalid(bool invalid) {
  SwitchSkillComponents(EffectRoot(), invalid);
}

// --- Effects ---

void HealtherController::AddEffect(std::string_view key, float duration, HealtherEffect effect) {
  if (_healther->IsDead()) return;
  const ActiveEffect started{{std::string(key), std::move(effect.data)}, std::move(effect.effectInterceptor)};
  Timer& expiry = _effectTimers[started.tag.key];
  // A timer left by an earlier effect under this key would end the new one too soon. With a
  // duration of 0 no other is started in its place.
  expiry.Cancel();
  if (duration > 0) expiry.Start(duration, {this, [this, key = started.tag.key] { RemoveEffect(key); }});
  _mapKeyToEffects[key] = started;
  // Called last, so that the hook finds the effect entered and may even remove it. The local
  // `started` keeps the interceptor and its tag alive through the call.
  started.interceptor->OnEffect(started.tag, *this);
}

void HealtherController::RemoveEffect(std::string_view key) {
  // A copy, which keeps the interceptor alive once its entry is erased. An unknown key gives an
  // empty one, and nothing happens.
  const ActiveEffect ended = _mapKeyToEffects.ValueOr(key);
  if (!ended.interceptor) return;
  // Before the hook, so that `HasEffect` is false within it, and an effect that the hook adds
  // under the same key is not erased afterwards.
  RemoveEffectInterceptor(key);
  ended.interceptor->OnRemoveEffect(ended.tag, *this);
}

void HealtherController::AddEffectInterceptor(std::string_view key, HealtherEffect effect) {
  _mapKeyToEffects[key] = {{std::string(key), std::move(effect.data)}, std::move(effect.effectInterceptor)};
}

void HealtherController::RemoveEffectInterceptor(std::string_view key) {
  _effectTimers.erase(std::string(key));
  _mapKeyToEffects.Erase(key);
}

void HealtherController::ClearEffectInterceptor() {
  _effectTimers.clear();
  _mapKeyToEffects.clear();
}

std::vector<HealtherController::ActiveEffect> HealtherController::ActiveEffects() const {
  std::vector<ActiveEffect> effects;
  // Each copy shares ownership, so an interceptor that a hook removes lives on until the caller
  // drops the list.
  for (const auto& [key, effect] : _mapKeyToEffects) effects.push_back(effect);
  return effects;
}

void HealtherController::EndEffectModifiers() {
  if (!_healther) return;
  // Copied, because each removal changes the map that is being walked.
  const auto modifiers = _healther->KeyToEffects();
  for (const auto& [key, modifier] : modifiers) _healther->RemoveEffectModifier(key);
}

void HealtherController::EndEffectModifier(const std::string& key, EffectModifier& modifier) {
  modifier.OnRemoveEffect(key, *this);
  // After the hook, and for whichever modifier ends: one that put up an object under its own key
  // need not take it down itself.
  RemoveEffectObject(key);
}

}  // namespace velkaro
