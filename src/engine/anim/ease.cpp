/*
 * Shapes a tween's progress. Each curve here is written only as its "in" form, slow at the start,
 * and `Eased` derives the out and in-out forms by mirroring it.
 */
#include "engine/anim/ease.h"

#include <array>
#include <cmath>

#include "engine/core/math.h"

namespace velkaro {
namespace {

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((1 - t) * 2 * kPi / kPeriod);
}

// A ball dropped from the end: each hop lasts half as long as the one before.
float Bounce(float t) {
  // The first drop takes 1, then come hops of 1, 0.5 and 0.25, which makes 2.75.
  constexpr float kDropsInAll = 2.75f;
  const float time = (1 - t) * kDropsInAll;
  if (time < 1) return 1 - Quad(time);
  float start = 1;
  float halfHop = 0.5f;
  while (time > start + 2 * halfHop && halfHop > 0.125f) {
    start += 2 * halfHop;
    halfHop /= 2;
  }
  // A parabola that is zero at both ends of the hop and peaks at `halfHop` squared: 0.25 for the
  // first.
  return Quad(halfHop) - Quad(time - start - halfHop);
}

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are fixed here because some curves miss them: `Expo(0)` is about 0.001.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;

  // After `Linear` the eases come in threes: in, out, and in-out.
  static constexpr std::array kCurves{Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce};
  // `InOutQuad` is 6, so the index is 5: curve 1, `Quad`, in its third form.
  const size_t index = static_cast<size_t>(ease) - 1;
  const auto in = kCurves[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace velkaro
