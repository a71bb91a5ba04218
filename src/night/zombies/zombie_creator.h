#pragma once

#include <memory>

namespace velkaro {

class HealtherController;
class Object;

// How a skill places and prepares the zombies that it calls up. The hooks run in this order for each.
class IZombieCreator {
 public:
  virtual ~IZombieCreator() = default;

  // Tells whether it has placed the zombie, which otherwise starts just beyond the screen.
  virtual bool OnSetPosition(Object& /*zombie*/) { return false; }
  // Before and after the zombie's skills are made and started.
  virtual void OnPreInit(HealtherController&) {}
  virtual void OnInit(HealtherController&) {}
};

class EmptyZombieCreator final : public IZombieCreator {};

using ZombieCreatorPtr = std::shared_ptr<IZombieCreator>;

}  // namespace velkaro
