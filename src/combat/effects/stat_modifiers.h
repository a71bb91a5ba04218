#pragma once

// Timed modifiers that several skills and props share. Put one on with `Healther::AddEffectModifier`.

#include "rules/effect_hooks.h"

namespace velkaro {

// Takes a share off the defence.
class EffectReduceDefenseModifier final : public EffectModifier {
 public:
  explicit EffectReduceDefenseModifier(float pct) : _pct(pct) {}

  void OnModifyDefense(Healther&, FloatNumeric& defense) override;

 private:
  float _pct;
};

// Multiplies the pace: 0.5 is a slow to half.
class EffectSpeedModifier final : public EffectModifier {
 public:
  explicit EffectSpeedModifier(float pct) : _pct(pct) {}

  void OnEffect(const std::string& key, Healther& unit) override;
  void OnRemoveEffect(const std::string& key, HealtherController& unit) override;
  void OnModifyMoveSpeed(Healther&, FloatNumeric& speed) override;

 private:
  float _pct;
};

// The bugler's haste: adds a share to the pace, and marks the unit.
class EffectSpeedAddModifier final : public EffectModifier {
 public:
  explicit EffectSpeedAddModifier(float pct) : _pct(pct) {}

  void OnEffect(const std::string& key, Healther& unit) override;
  void OnRemoveEffect(const std::string& key, HealtherController& unit) override;
  void OnModifyMoveSpeed(Healther&, FloatNumeric& speed) override;

 private:
  float _pct;
};

}  // namespace velkaro
