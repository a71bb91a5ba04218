#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/drawable.h"

namespace velkaro {

class Picture;

// A spray of small pictures that drift, change size and fade, in game time. It disturbs no random stream.
//
// Attributes: picture, rate (a second), burst (at the start), area (w h), life (min max), speed (min max),
// direction, spread, gravity, start-size, end-size, spin.
class Particles : public Drawable {
 public:
  // The colour that new particles are born with.
  Color StartColor() const { return _startColor; }
  void SetStartColor(Color color) { _startColor = color; }
  void Play() { _emitting = true; }
  // Those in the air live out their time.
  void Stop() { _emitting = false; }
  int Count() const { return static_cast<int>(_particles.size()); }

  void Draw(Painter& painter) const override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Color color;
    float spin;
    float life;
    float age;
  };

  void Configure(const Attributes& attributes) override;
  void OnEnable() override;
  void OnAnimate() override;
  void Emit();

  const Picture* _picture = nullptr;
  Color _startColor;
  float _rate = 0;
  int _burst = 0;
  Vec2 _area{0};
  Vec2 _life{1};
  Vec2 _speed{0};
  float _direction = 90;
  float _spread = 0;
  float _gravity = 0;
  float _startSize = 1;
  float _endSize = 1;
  float _spin = 0;

  RandomStream _random;
  std::vector<Particle> _particles;
  float _owed = 0;
  bool _emitting = true;
};

}  // namespace velkaro
