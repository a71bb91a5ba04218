#pragma once

#include "camp/traits/sheng_hua_inst.h"
#include "engine/scene/behaviour.h"

namespace velkaro {

class HealtherController;

// A night fiend's attack, which grows by a share of itself at a steady beat. It starts afresh each night and
// after a revival. A hit that carries only a share of the attack (a shotgun's pellet, a ricochet's bounce, a
// bayonet's thrust) carries that share of the grown attack.
class ShengHua5SkillComponent final : public Behaviour {
 public:
  void Set(HealtherController& survivor, const ShengHuaInst& mutation, float attack);
  // What a hit of `attack` comes to, against the attack that the night began with.
  float Grown(float attack) const { return _start > 0 ? _attack * (attack / _start) : _attack; }

 private:
  void Trigger();

  Ref<HealtherController> _healtherController;
  ShengHuaInst _shengHuaInst;
  float _start = 0;
  float _attack = 0;
  Timer _growth;
};

}  // namespace velkaro
