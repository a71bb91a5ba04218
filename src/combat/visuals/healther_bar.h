#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/scene/behaviour.h"

namespace velkaro {

class Drawable;
class Healther;
class Sprite;

// The health bar over a unit: faint at rest, and solid for a few seconds after each change. Templates get one
// from the kit's `<HealthBar>`.
//
// Attributes: resting-alpha.
class HealtherBar : public Behaviour {
 public:
  // Shows or hides "Health", with whatever markers it holds.
  void Show(bool show);
  // Of "Health" at rest, and now.
  void SetAlpha(float alpha);
  // Multiplied into the whole bar, a building's "Shield" included.
  void SetOverallAlpha(float alpha);
  void SetValueImage(std::string_view picture);

  void SetHealth(const Healther& unit);
  void UpdateHealthChange(const Healther& unit);
  // A slow refill. The bar stays solid until the next change.
  void PlayFromToAnim(int fromHealth, int toHealth, int maxHealth);

  // For a bar that has a "Shield". The fill is from 0 to 1.
  void ShowShield(bool show);
  void SetShieldFill(float fill);

  // As it is seen.
  float Fill() const;
  float Alpha() const { return _alpha * _overallAlpha; }

 private:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;
  void OnEnable() override;

  void ShowOverdue() { ApplyAlpha(_originAlpha); }
  void ApplyAlpha(float alpha);
  void SetFill(float fill);

  Ref<Sprite> _value;
  std::vector<Ref<Drawable>> _healthParts;
  std::vector<Ref<Drawable>> _shieldParts;
  float _originWidth = 0;
  float _originAlpha = 1;
  float _alpha = 1;
  float _overallAlpha = 1;
  Timer _overdue;
  Tween _refill;
};

}  // namespace velkaro
