#pragma once

#include "engine/core/color.h"
#include "engine/core/id.h"
#include "engine/core/strings.h"
#include "engine/scene/behaviour.h"

namespace velkaro {

inline constexpr Color kHealColor = Color::Rgb(0x8ADC04);
// Also that of a miss.
inline constexpr Color kZombieDamageColor = Color::Rgb(0xEF0808);
// Of survivors and decoys.
inline constexpr Color kDefenderDamageColor = Color::Rgb(0xF8E50F);

// A number or a word that flies off a unit and is gone in half a second. One that starts on a text still in
// flight sits just above it and flies along with it, so that the two never cover each other.
class DamageText : public Behaviour {
 public:
  static void Create(Vec2 pos, const FormatArg& text, Color color);
  // A word, in the player's language.
  static void Create(Vec2 pos, TextId word, Color color);

 private:
  void OnStart() override;
  Rect TextRect() const;

  Vec2 _flight{0};
  bool _isFlying = false;
};

}  // namespace velkaro
