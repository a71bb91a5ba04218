/*
 * Keeps a unit's bar at the right width and opacity. Two alphas are multiplied for the health
 * parts: a current one, which jumps to 1 on a change and later falls back to the resting value,
 * and an overall one. A timer drives that fall and a tween drives the slow refill, so each new
 * health value first stops what would overwrite it.
 */
#include "combat/visuals/healther_bar.h"

#include <algorithm>

#include "engine/anim/tweens.h"
#include "engine/render/sprite.h"
#include "engine/scene/attributes.h"
#include "rules/healther.h"

namespace velkaro {
namespace {

constexpr float kSolidSeconds = 3;
constexpr float kRefillSeconds = 3.3f;

// 45 of 60 gives 0.75. A maximum of 0 gives an empty bar instead of a division by zero.
float Share(int health, int maximum) {
  return maximum > 0 ? std::clamp(static_cast<float>(health) / static_cast<float>(maximum), 0.0f, 1.0f) : 0;
}

}  // namespace

void HealtherBar::Configure(const Attributes& attributes) { attributes.Read("resting-alpha", _originAlpha); }

void HealtherBar::OnCreate() {
  _value = Get<Sprite>("Health/Value");
  // The width at creation stands for a full bar, the shield's too.
  _originWidth = _value->Width();
  _healthParts = Child("Health").AllInChildren<Drawable>();
  if (const Ref<Object> shield = Find("Shield")) _shieldParts = shield->AllInChildren<Drawable>();
}

void HealtherBar::OnEnable() {
  // A pooled zombie may have left in the middle of a refill.
  _refill.Kill();
  ShowOverdue();
}

void HealtherBar::Show(bool show) { Child("Health").SetActive(show); }

void HealtherBar::SetAlpha(float alpha) {
  _originAlpha = alpha;
  ApplyAlpha(alpha);
}

void HealtherBar::SetOverallAlpha(float alpha) {
  _overallAlpha = alpha;
  // Applies the new factor to the current alpha without ending a solid spell.
  ApplyAlpha(_alpha);
  for (const Ref<Drawable>& part : _shieldParts) part->SetAlpha(alpha);
}

void HealtherBar::ApplyAlpha(float alpha) {
  _alpha = alpha;
  for (const Ref<Drawable>& part : _healthParts) part->SetAlpha(Alpha());
}

void HealtherBar::SetValueImage(std::string_view picture) { Get<Sprite>("Health/Value").SetPicture(picture); }

void HealtherBar::SetHealth(const Healther& unit) {
  _refill.Kill();
  SetFill(Share(unit.Health(), unit.FinalInitHealth()));
}

void HealtherBar::UpdateHealthChange(const Healther& unit) {
  ApplyAlpha(1);
  _overdue.Restart(kSolidSeconds, {this, &HealtherBar::ShowOverdue});
  SetHealth(unit);
}

void HealtherBar::PlayFromToAnim(int fromHealth, int toHealth, int maxHealth) {
  // A timer left from an earlier change would fade the bar in the middle of the refill.
  _overdue.Cancel();
  _refill.Kill();
  ApplyAlpha(1);
  SetFill(Share(fromHealth, maxHealth));
  _refill = TweenProperty(*this, &HealtherBar::Fill, &HealtherBar::SetFill, Share(toHealth, maxHealth),
                          kRefillSeconds)
                .SetEase(Ease::Linear);
}

float HealtherBar::Fill() const { return _value->Width() / _originWidth; }

void HealtherBar::SetFill(float fill) {
  // A bar that has never been active has nothing to show yet.
  if (_value) _value->SetWidth(_originWidth * fill);
}

void HealtherBar::ShowShield(bool show) { Child("Shield").SetActive(show); }

void HealtherBar::SetShieldFill(float fill) {
  Get<Sprite>("Shield/Value").SetWidth(_originWidth * std::clamp(fill, 0.0f, 1.0f));
}

}  // namespace velkaro
