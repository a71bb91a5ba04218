#pragma once

#include "engine/scene/behaviour.h"

namespace velkaro {

class HealtherController;

// The blood that flies from a ghoul's kill to the ghoul.
class ShengHua6AnimComponent final : public Behaviour {
 public:
  static void Fly(Vec2 from, HealtherController& ghoul);
  void Set(HealtherController& target);

 private:
  void OnPhysicsStep() override;

  Ref<HealtherController> _target;
};

}  // namespace velkaro
