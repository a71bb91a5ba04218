#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "rules/effect_hooks.h"
#include "rules/healther.h"

namespace velkaro {

// The night's register of group effects: one interceptor on many units under one key, until its time is up or
// day breaks. The game scene has one.
class EffectManager : public Behaviour {
 public:
  // Throws when the scene has none.
  static EffectManager& Instance();

  // Takes the place of any effect under the key, which is told nothing. With a duration of 0 it lasts the
  // night.
  void AddEffect(std::string_view key, std::shared_ptr<EffectTargetProvider> targets,
                 std::shared_ptr<EffectInterceptor> interceptor, float duration, std::string data = {});
  void RemoveEffect(std::string_view key);
  bool HasEffect(std::string_view key) const { return _effectInfos.Contains(key); }

 private:
  struct EffectInfo {
    EffectTag tag;
    std::shared_ptr<EffectTargetProvider> effectTargetProvider;
    std::shared_ptr<EffectInterceptor> effectInterceptor;
    // Those that it was started on.
    std::vector<HealtherPtr> effectHealthers;
    Timer expiry;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  static void EffectHealther(EffectInfo& effect, const HealtherPtr& unit);
  void NightNewHealther(Healther& unit);
  void OnNightToDay();

  OrderedMap<std::string, std::shared_ptr<EffectInfo>> _effectInfos;
};

}  // namespace velkaro
