#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>

namespace velkaro {

// "Chest" for `velkaro::Chest`.
std::string TypeName(const std::type_info& type);
[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

// Something whose end can be noticed: the target of a `Ref` and the owner of callbacks. A copy has a life of
// its own. A class can derive from it, or hold one as a member and replace that to end a group of callbacks
// early.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }
  ~Tracked() { RenewLife(); }

  // Empties every handle made so far and ends all that this owned. Later ones work again.
  void RenewLife() {
    if (_alive) *_alive = false;
    _alive.reset();
  }

 protected:
  // Empties every handle for good, ahead of the destructor.
  void EndLife() { *AliveFlag() = false; }

 private:
  friend class Owner;

  const std::shared_ptr<bool>& AliveFlag() const {
    if (!_alive) _alive = std::make_shared<bool>(true);
    return _alive;
  }

  mutable std::shared_ptr<bool> _alive;
};

// Whoever a listener, tween, timer or reply belongs to, and ends with.
class Owner {
 public:
  Owner() = default;
  Owner(const Tracked* owner) : _alive(owner ? owner->AliveFlag() : nullptr) {}
  Owner(const Tracked& owner) : Owner(&owner) {}
  template <std::derived_from<Tracked> T>
  Owner(const std::shared_ptr<T>& owner) : Owner(owner.get()) {}

  // For a callback that captures nothing that can die.
  static Owner Forever();

  bool IsAlive() const { return _alive && *_alive; }
  bool operator==(const Owner&) const = default;

 private:
  std::shared_ptr<const bool> _alive;
};

// A checked handle: it reads empty once its target is destroyed, and throws if it is used then.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target), _life(target) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return _life.IsAlive() ? _target : nullptr; }
  explicit operator bool() const { return _life.IsAlive(); }
  operator Owner() const { return _life; }

  T& operator*() const {
    if (!_life.IsAlive()) ThrowEmptyRef(typeid(T*));
    return *_target;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* _target = nullptr;
  Owner _life;
};

}  // namespace velkaro
