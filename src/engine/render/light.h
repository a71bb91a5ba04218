#pragma once

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"

namespace velkaro {

// How the scene's light falls on something. The ground sinks further into the dark than what stands on it,
// and figures less far, so that a fight can be followed.
enum class Lighting { Unlit, Lit, Ground, Figure };

// The light of the whole scene: white by day. The darker it is, the more lamps and windows shine.
//
// Attributes: color.
class GlobalLight : public Behaviour {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }

 private:
  void Configure(const Attributes& attributes) override;

  Color _color;
};

// A pool of light around its object, which shows only in the dark.
//
// Attributes: color (its alpha is the strength), radius.
class Lamp : public Behaviour {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Radius() const { return _radius; }

 private:
  void Configure(const Attributes& attributes) override;

  Color _color = Color::Rgb(0xFFE6B0);
  float _radius = 1.5f;
};

}  // namespace velkaro
