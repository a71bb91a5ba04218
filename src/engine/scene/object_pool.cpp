/*
 * Keeps released objects inactive in the scene and hands them out last in, first out, building a
 * new one from the template only when no usable one is waiting.
 */
#include "engine/scene/object_pool.h"

#include <algorithm>

#include "engine/scene/template.h"

namespace velkaro {

Object& ObjectPool::Take(Object& parent, Vec2 position) {
  while (!_waiting.empty()) {
    const Ref<Object> object = _waiting.back();
    _waiting.pop_back();
    // A waiting object can be destroyed or doomed from elsewhere, so such entries are dropped
    // here.
    if (!object || object->IsDoomed()) continue;
    object->SetParent(parent);
    object->SetPosition(position);
    object->SetActive(true);
    return *object;
  }
  return _source->Instantiate(parent, position);
}

void ObjectPool::Release(Object& object) {
  object.SetActive(false);
  if (std::ranges::count(_waiting, &object, &Ref<Object>::Get) == 0) _waiting.emplace_back(object);
}

void ObjectPool::Clear() {
  for (const Ref<Object>& object : std::exchange(_waiting, {})) {
    if (object) object->Destroy();
  }
}

}  // namespace velkaro
