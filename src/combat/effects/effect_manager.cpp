/*
 * Runs keyed effects on the units of a battle until their time runs out, RemoveEffect is called or
 * the day comes. _effectInfos holds one running effect for each key, and each effect lists the
 * units it has reached, so that its end can be told to them. AddEffect covers the units already
 * there, and NightNewHealther those that appear later.
 */
#include "combat/effects/effect_manager.h"

#include <algorithm>

#include "camp/game_manager.h"
#include "combat/healther_controller.h"
#include "engine/core/service.h"

namespace velkaro {

EffectManager& EffectManager::Instance() { return *Service<Ref<EffectManager>>(); }

void EffectManager::OnCreate() { Service<Ref<EffectManager>>() = this; }

void EffectManager::OnEnable() {
  Game().OnNightNewHealther.Connect(this, &EffectManager::NightNewHealther);
  Game().OnNightToDayHandler.Connect(this, &EffectManager::OnNightToDay);
}

void EffectManager::OnDisable() {
  Game().OnNightNewHealther.Disconnect(this);
  Game().OnNightToDayHandler.Disconnect(this);
}

void EffectManager::AddEffect(std::string_view key, std::shared_ptr<EffectTargetProvider> targets,
                              std::shared_ptr<EffectInterceptor> interceptor, float duration,
                              std::string data) {
  const auto effect = std::make_shared<EffectInfo>();
  effect->tag = {std::string(key), std::move(data)};
  effect->effectTargetProvider = std::move(targets);
  effect->effectInterceptor = std::move(interceptor);
  // The one that it replaces takes its timer with it.
  _effectInfos[key] = effect;
  // With a duration of 0 or less no timer starts, and the effect lasts until RemoveEffect or the
  // morning.
  if (duration > 0) {
    // The lambda owns a copy of the key, because the text behind the string_view may be gone when
    // the timer fires.
    effect->expiry.Start(duration, {this, [this, key = effect->tag.key] { RemoveEffect(key); }});
  }
  for (const HealtherPtr& unit : effect->effectTargetProvider->Healthers()) {
    if (unit->HasTransform()) EffectHealther(*effect, unit);
  }
}

void EffectManager::RemoveEffect(std::string_view key) {
  // This pointer keeps the effect alive after Erase drops the map's own. Erasing before the
  // callbacks means that a nested call for the same key finds nothing and returns.
  const auto effect = _effectInfos.ValueOr(key);
  if (!_effectInfos.Erase(key)) return;
  for (const HealtherPtr& unit : effect->effectHealthers) {
    if (unit->HasTransform()) effect->effectInterceptor->OnRemoveEffect(effect->tag, *unit->Controller());
  }
}

void EffectManager::EffectHealther(EffectInfo& effect, const HealtherPtr& unit) {
  // A unit is listed once however often it is affected, so it gets a single OnRemoveEffect.
  if (std::ranges::count(effect.effectHealthers, unit) == 0) effect.effectHealthers.push_back(unit);
  effect.effectInterceptor->OnEffect(effect.tag, *unit->Controller());
}

void EffectManager::NightNewHealther(Healther& unit) {
  // Walks a copy of the map, because OnEffect may add or remove effects.
  for (const auto& [key, effect] : decltype(_effectInfos)(_effectInfos)) {
    if (unit.Controller() && effect->effectTargetProvider->IsEffectNew(unit)) {
      EffectHealther(*effect, unit.shared_from_this());
    }
  }
}

void EffectManager::OnNightToDay() {
  // The map is emptied first, so callbacks that remove effects find none, and ones that add them
  // do not disturb this loop.
  for (const auto& [key, effect] : std::exchange(_effectInfos, {})) {
    for (const HealtherPtr& unit : effect->effectHealthers) {
      // A unit may have lost its transform since it was listed, and then there is no figure to
      // restore.
      if (!unit->HasTransform()) continue;
      HealtherController& figure = *unit->Controller();
      // One effect that fails to end must not leave the others on for the day.
      Guarded([&] { effect->effectInterceptor->OnRemoveEffect(effect->tag, figure); });
      figure.ClearEffectInterceptor();
    }
  }
}

}  // namespace velkaro
