#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"

// A hint is a bubble on a screen, and a stored flag that says it has been seen: once on each installation.
namespace velkaro {

// Shows it, unless it has been seen.
void OfferHint(Object& hint, std::string_view flag);
// Hides it for good, whether or not it ever showed.
void FinishHint(Object& hint, std::string_view flag);
void FinishHintIfShown(Object& hint, std::string_view flag);

// Sways to and fro to catch the eye.
//
// Attributes: sway (how far, x y).
class Beckon : public Behaviour {
 private:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;

  Vec2 _sway{0, 8};
};

}  // namespace velkaro
