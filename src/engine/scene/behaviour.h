#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/callback.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/timer.h"

namespace velkaro {

class Attributes;
class Drawable;

// One thing that an object does. Its hooks run in this order:
//
//   Configure   when it is made from a template, before it has an object
//   OnCreate    once, as soon as its object is active, and after its children's
//   OnEnable    whenever it becomes enabled on an active object
//   OnStart     once, before its first frame; whoever made it has set it up by then
//   OnPhysicsStep, OnFrame, OnAnimate, OnAfterAnimation   while it is enabled
//   OnDisable, and at last OnDestroy if it was ever created
class Behaviour : public Tracked {
 public:
  enum Phase { kPhysicsPhase, kFramePhase, kAnimatePhase, kAfterAnimationPhase, kPhaseCount };

  Behaviour() = default;
  virtual ~Behaviour() = default;

  Object& Self() const { return *_object; }
  Object& Child(std::string_view path) const { return _object->Child(path); }
  Ref<Object> Find(std::string_view path) const { return _object->Find(path); }
  template <class T>
  T& Get(std::string_view path = {}) const {
    return _object->Get<T>(path);
  }
  template <class T>
  Ref<T> TryGet(std::string_view path = {}) const {
    return _object->TryGet<T>(path);
  }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an active object.
  bool IsRunning() const { return _running; }
  // Takes this behaviour off its object at the end of the frame.
  void Remove();
  bool IsDoomed() const { return _doomed || _object->IsDoomed(); }

  // The routine ends with this behaviour, or when the object is deactivated. On an inactive object it does
  // not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { _routines.RenewLife(); }
  // Calls a method of this behaviour, or a lambda, after some game time. Use a `Timer` to be able to cancel.
  template <class Function>
  void After(float seconds, Function function, TimeKind kind = TimeKind::Game) {
    CallLater(seconds, Action(this, std::move(function)), kind);
  }
  template <class T>
  void After(float seconds, void (T::*method)(), TimeKind kind = TimeKind::Game) {
    CallLater(seconds, Action(static_cast<T*>(this), method), kind);
  }

  // For the engine. Drawing asks this of every behaviour in every frame.
  virtual const Drawable* AsDrawable() const { return nullptr; }
  template <class T, class... Args>
  static std::unique_ptr<T> Make(Args&&... args);

 protected:
  // For `Clone`: the copy belongs to no object and has not been created.
  Behaviour(const Behaviour& other);

  virtual void Configure(const Attributes&) {}
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnAnimate() {}
  virtual void OnAfterAnimation() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // What the engine's own behaviours need beyond that.
  virtual std::unique_ptr<Behaviour> Clone() const;
  virtual void OnAttach() {}
  // After `WatchMoves`: the object's place in the world is no longer the one that was last read.
  virtual void OnMoved() {}
  void WatchMoves() { _object->_watchesMoves = true; }

 private:
  friend class Object;
  friend class SceneGraph;
  friend class Template;

  using Factory = std::unique_ptr<Behaviour> (*)();
  using Hook = void (Behaviour::*)();

  // Runs the hooks that the state of the object and the flags now call for.
  void Sync();
  void Call(Hook hook);
  void Finish();

  Object* _object = nullptr;
  // Where it came from, if from a template.
  Factory _factory = nullptr;
  std::shared_ptr<const Attributes> _attributes;
  Tracked _routines;
  // Only the phases whose hooks are overridden cost any time.
  std::array<bool, kPhaseCount> _takesPart{};
  std::array<size_t, kPhaseCount> _placeInPhase{};
  bool _enabled = true;
  bool _created = false;
  bool _running = false;
  bool _started = false;
  bool _doomed = false;
  bool _finished = false;
};

template <class T, class... Args>
std::unique_ptr<T> Behaviour::Make(Args&&... args) {
  auto made = std::make_unique<T>(std::forward<Args>(args)...);
  // A hook is overridden unless it can be named from here and is still this class's own.
  // clang-format off
  static_cast<Behaviour&>(*made)._takesPart = {
      !requires { { &T::OnPhysicsStep } -> std::same_as<Hook>; },
      !requires { { &T::OnFrame } -> std::same_as<Hook>; },
      !requires { { &T::OnAnimate } -> std::same_as<Hook>; },
      !requires { { &T::OnAfterAnimation } -> std::same_as<Hook>; }};
// clang-format on
return made;
}

template <class T, class... Args>
T& Object::Add(Args&&... args) {
  auto made = Behaviour::Make<T>(std::forward<Args>(args)...);
  T& behaviour = *made;
  Attach(std::move(made));
  return behaviour;
}

template <class T>
T* Object::FindOwn() const {
  T* doomed = nullptr;
  for (const auto& behaviour : _behaviours) {
    T* match = dynamic_cast<T*>(behaviour.get());
    if (match && !behaviour->_doomed) return match;
    if (!doomed) doomed = match;
  }
  return doomed;
}

template <class T>
T& Object::Get(std::string_view path) const {
  const Object& object = Child(path);
  T* found = object.FindOwn<T>();
  if (!found) object.ThrowMissing(typeid(T));
  return *found;
}

template <class T>
Ref<T> Object::TryGet(std::string_view path) const {
  if (path.empty()) return FindOwn<T>();
  const Ref<Object> object = Find(path);
  return object ? object->FindOwn<T>() : nullptr;
}

template <class T>
T& Object::GetOrAdd() {
  T* found = FindOwn<T>();
  return found && !static_cast<Behaviour*>(found)->_doomed ? *found : Add<T>();
}

template <class T>
Ref<T> Object::TryGetInChildren() const {
  Ref<T> doomed = FindOwn<T>();
  if (doomed && !doomed->IsDoomed()) return doomed;
  for (const auto& child : _children) {
    const Ref<T> found = child->TryGetInChildren<T>();
    if (found && !found->IsDoomed()) return found;
    if (!doomed) doomed = found;
  }
  return doomed;
}

template <class T>
Ref<T> Object::TryGetInParents() const {
  for (const Object* object = this; object; object = object->_parent) {
    if (T* found = object->FindOwn<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> Object::AllInChildren() const {
  std::vector<Ref<T>> found;
  CollectAll(found);
  return found;
}

template <class T>
void Object::CollectAll(std::vector<Ref<T>>& found) const {
  for (const auto& behaviour : _behaviours) {
    if (T* match = dynamic_cast<T*>(behaviour.get())) found.push_back(match);
  }
  for (const auto& child : _children) child->CollectAll(found);
}

template <class T, class... Params, class... Args>
void Object::Send(void (T::*method)(Params...), Args&&... args) const {
  // Behaviours that a receiver adds are not called.
  for (size_t i = 0, count = _behaviours.size(); i < count && !_destroyed; ++i) {
    if (T* receiver = dynamic_cast<T*>(_behaviours[i].get())) Guarded([&] { (receiver->*method)(args...); });
  }
}

}  // namespace velkaro
