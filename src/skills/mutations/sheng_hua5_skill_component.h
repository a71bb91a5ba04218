#pragma once

#include "camp/traits/sheng_hua_inst.h"
#include "engine/scene/behaviour.h"

namespace velkaro {

class HealtherController;

// A night fiend's attack, which grows by a share of itself at a steady beat. It starts afresh each night and
// after a revival.
class ShengHua5SkillComponent final : public Behaviour {
 public:
  void Set(HealtherController& survivor, const ShengHuaInst& mutation, float attack);
  float Attack() const { return _attack; }

 private:
  void Trigger();

  Ref<HealtherController> _healtherController;
  ShengHuaInst _shengHuaInst;
  float _attack = 0;
  Timer _growth;
};

}  // namespace velkaro
