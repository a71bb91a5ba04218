#pragma once

#include "engine/scene/behaviour.h"
#include "night/zombies/zombie_inst.h"
#include "rules/effect_hooks.h"

namespace velkaro {

// The shrink ray: the zombies that are fighting now grow small, and lose some of their defence for a while.
class Prop20 : public Behaviour {
 private:
  void OnStart() override;
  void Weaken();

  ZombieList _struck;
};

// When it ends, the zombie grows back.
class Prop20ScaleEffect final : public EffectModifier {
 public:
  Prop20ScaleEffect(float scalePct, float duration) : _scalePct(scalePct), _duration(duration) {}

  void OnRemoveEffect(const std::string& key, HealtherController& unit) override;

 private:
  float _scalePct;
  float _duration;  // of the regrowth
};

}  // namespace velkaro
