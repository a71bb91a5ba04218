#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace velkaro {

class Template;

// Keeps objects that are done with, inactive, so that the next one need not be built.
class ObjectPool {
 public:
  explicit ObjectPool(const Template& source) : _source(&source) {}

  // An active object under `parent`, at a position in the world. A used one comes as it was left.
  Object& Take(Object& parent, Vec2 position);
  // Releasing an object twice keeps it once.
  void Release(Object& object);
  // Destroys the objects that are waiting.
  void Clear();

 private:
  const Template* _source;
  std::vector<Ref<Object>> _waiting;
};

}  // namespace velkaro
