/*
 * Simulates and draws a spray whose particles live in the object's own space, so moving the object
 * moves those already in the air. Configure sets the ranges and OnEnable starts afresh. Each
 * OnAnimate then ages and moves the particles, drops the spent ones and emits what is owed, and
 * Draw only reads the result.
 */
#include "engine/render/particles.h"

#include "engine/core/service.h"
#include "engine/render/painter.h"
#include "engine/scene/attributes.h"

namespace velkaro {
namespace {

struct ParticleSeeds {
  RandomStream stream;
};

}  // namespace

void Particles::Draw(Painter& painter) const {
  const Affine& toWorld = Self().ToWorld();
  const float pixelSize = Self().AsWidget() ? 1 : 1 / kPixelsPerUnit;
  for (const Particle& particle : _particles) {
    const float age = particle.age / particle.life;
    const Affine place =
        Affine::From(particle.position, particle.spin * particle.age, Vec2(Lerp(_startSize, _endSize, age)));
    Color color = particle.color * GetColor();
    // Fades in over the first eighth of a life and out over the last third: at 0.05 the factor is
    // 0.4, at 0.5 it is 1, at 0.9 it is 0.3.
    color.a *= std::min({1.0f, age * 8, (1 - age) * 3});
    painter.DrawPicture(*_picture, toWorld * place, Rect::Around(Vec2(0), _picture->Size() * pixelSize),
                        {.color = color,
                         .pixelSize = pixelSize * std::max(_startSize, _endSize),
                         .steadyPlacement = &toWorld});
  }
}

void Particles::Configure(const Attributes& attributes) {
  Drawable::Configure(attributes);
  _picture = &Picture::Load(attributes.Get<std::string>("picture"));
  attributes.Read("rate", _rate);
  attributes.Read("burst", _burst);
  attributes.Read("area", _area);
  attributes.Read("life", _life);
  attributes.Read("speed", _speed);
  attributes.Read("direction", _direction);
  attributes.Read("spread", _spread);
  attributes.Read("gravity", _gravity);
  attributes.Read("start-size", _startSize);
  attributes.Read("end-size", _endSize);
  attributes.Read("spin", _spin);
  // Draw divides by a particle's life, so even the shortest must be above zero.
  if (_life.x <= 0) attributes.Fail("life", "must be above 0");
}

void Particles::OnEnable() {
  // Takes its seed from a stream that all sprays share and nothing else here uses.
  _random = RandomStream(Service<ParticleSeeds>().stream.NextBits());
  _particles.clear();
  // The burst is paid out by the next OnAnimate, even after Stop, which only halts the rate.
  _owed = static_cast<float>(_burst);
}

void Particles::OnAnimate() {
  const float delta = Time().Delta();
  for (Particle& particle : _particles) {
    particle.age += delta;
    particle.velocity.y -= _gravity * delta;
    particle.position += particle.velocity * delta;
  }
  // Dropped before Draw sees them, so the fraction of life drawn stays below 1.
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
  // The fraction left over is carried on: at a rate of 30 and a delta of 1/60, half a particle is
  // owed each frame, so one appears every second frame.
  for (_owed += _emitting ? _rate * delta : 0; _owed >= 1; --_owed) Emit();
}

void Particles::Emit() {
  const Vec2 place{_random.Range(-0.5f, 0.5f), _random.Range(-0.5f, 0.5f)};
  // The spread is the whole width around the direction: 90 with a spread of 40 gives 70 to 110.
  const Vec2 heading = Rotated({1, 0}, _direction + _spread * _random.Range(-0.5f, 0.5f));
  _particles.push_back({place * _area, heading * _random.Range(_speed.x, _speed.y), _startColor,
                        _random.Range(-_spin, _spin), _random.Range(_life.x, _life.y), 0});
}

}  // namespace velkaro
