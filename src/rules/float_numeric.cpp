/*
 * Works out a value from a base and five groups of modifiers. Each collection keeps its own total,
 * and `FloatNumeric::Update` combines them into the stored result. A change to the base or a
 * modifier does not show in that result until `Update` runs again.
 */
#include "rules/float_numeric.h"

#include <algorithm>

#include "engine/core/numbers.h"

namespace velkaro {

float FloatModifierCollection::AddModifier(FloatModifier modifier) {
  _modifiers.push_back(modifier);
  return Update();
}

float FloatModifierCollection::RemoveModifier(FloatModifier modifier) {
  // Only the first match goes: of two +5 modifiers one stays.
  if (const auto found = std::ranges::find(_modifiers, modifier); found != _modifiers.end()) {
    _modifiers.erase(found);
  }
  return Update();
}

// Summed afresh, so that a removal leaves no rounding error behind.
float FloatModifierCollection::Update() {
  _totalValue = 0;
  for (const FloatModifier& modifier : _modifiers) _totalValue += modifier.Value;
  return _totalValue;
}

float FloatNumeric::MinusBase(float value) { return SetBase(std::max(0.0f, _baseValue - value)); }

void FloatNumeric::AddModifier(ModifierType type, FloatModifier modifier) {
  _collections.at(static_cast<size_t>(type)).AddModifier(modifier);
}

void FloatNumeric::RemoveModifier(ModifierType type, FloatModifier modifier) {
  _collections.at(static_cast<size_t>(type)).RemoveModifier(modifier);
}

float FloatNumeric::Total(ModifierType type) const {
  return _collections.at(static_cast<size_t>(type)).TotalValue();
}

float FloatNumeric::Update() {
  using enum ModifierType;
  // Base 100, Add 20, PctAdd 50, FinalAdd 10, FinalPctAdd 10 and Final2Add 5 give 120 * 1.5 = 180,
  // then 190 * 1.1 = 209, and 214 at the end.
  const float scaled = (_baseValue + Total(Add)) * (Total(PctAdd) + 100) / 100;
  const float rescaled = (Total(FinalPctAdd) + 100) * (Total(FinalAdd) + scaled) / 100;
  return _value = Total(Final2Add) + rescaled;
}

int FloatNumeric::IntValue() const { return RoundToInt(_value); }

}  // namespace velkaro
