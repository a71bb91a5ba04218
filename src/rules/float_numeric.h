#pragma once

#include <array>
#include <vector>

namespace velkaro {

// In the order in which they apply. The percentages are whole ones: 20 is a fifth more.
enum class ModifierType { Add, PctAdd, FinalAdd, FinalPctAdd, Final2Add };

// One adjustment. Two of the same amount are interchangeable.
struct FloatModifier {
  float Value = 0;

  bool operator==(const FloatModifier&) const = default;
};

// The modifiers of one kind. Each change gives the new total.
class FloatModifierCollection {
 public:
  float TotalValue() const { return _totalValue; }
  float AddModifier(FloatModifier modifier);
  float RemoveModifier(FloatModifier modifier);

 private:
  float Update();

  float _totalValue = 0;
  std::vector<FloatModifier> _modifiers;
};

// A fighting value while it is worked out: made from the base value, handed to every effect and skill that
// may change it, and then read with `Update`. Percentages of one kind add up before they multiply.
class FloatNumeric {
 public:
  explicit FloatNumeric(float baseValue = 0) : _baseValue(baseValue) {}

  float BaseValue() const { return _baseValue; }
  // These give the new base.
  float SetBase(float value) { return _baseValue = value; }
  float AddBase(float value) { return _baseValue += value; }
  // Stops at 0.
  float MinusBase(float value);

  void AddModifier(ModifierType type, FloatModifier modifier);
  void RemoveModifier(ModifierType type, FloatModifier modifier);
  // A `PctAdd` from a table's fraction: -0.3 takes off 30%.
  void AddShare(float share) { AddModifier(ModifierType::PctAdd, {share * 100}); }
  float Total(ModifierType type) const;

  float Update();
  // The result of the last `Update`.
  float Value() const { return _value; }
  int IntValue() const;

 private:
  float _value = 0;
  float _baseValue;
  std::array<FloatModifierCollection, 5> _collections;
};

}  // namespace velkaro
