/*
 * Turns changes in an object's activity and in a behaviour's own flags into hook calls. Sync
 * compares what should run with what is running and calls only the hooks that are due, so calling
 * it again with nothing changed does nothing. SetEnabled and Finish both go through it, and Call
 * logs a standard exception from a hook instead of letting it stop the caller.
 */
#include "engine/scene/behaviour.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"

namespace velkaro {

Behaviour::Behaviour(const Behaviour& other)
    : Tracked(), _takesPart(other._takesPart), _enabled(other._enabled) {}

void Behaviour::SetEnabled(bool enabled) {
  _enabled = enabled;
  if (_object) Sync();
}

void Behaviour::Remove() {
  // The layout keeps pointers to a widget and to what it shows.
  if (this == _object->AsWidget() || (_object->AsWidget() && AsDrawable())) {
    throw Error("{} cannot be taken off '{}': disable it, or destroy the object", TypeName(typeid(*this)),
                _object->Path());
  }
  if (!std::exchange(_doomed, true)) Scene()._doomedBehaviours.emplace_back(this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!_object->_live || _finished) {
    LogInfo("{} is inactive and starts no routine", _object->Path());
    return {};
  }
  return RoutineHandle::Start(std::move(routine), _routines, _object->_activity);
}

std::unique_ptr<Behaviour> Behaviour::Clone() const {
  if (!_factory) return nullptr;
  std::unique_ptr<Behaviour> fresh = _factory();
  fresh->_factory = _factory;
  fresh->_attributes = _attributes;
  fresh->_enabled = _enabled;
  fresh->Configure(*_attributes);
  return fresh;
}

void Behaviour::Sync() {
  if (_object->_live && !_finished && !std::exchange(_created, true)) Call(&Behaviour::OnCreate);

  // Worked out after OnCreate, which may itself have disabled the behaviour; OnEnable is then not
  // called.
  const bool shouldRun = _object->_live && _enabled && !_finished;
  if (shouldRun == _running) return;
  // Set before the hook runs, so a hook that calls SetEnabled enters Sync again with the current
  // state.
  _running = shouldRun;
  if (_running) {
    Scene().Enlist(*this);
    Call(&Behaviour::OnEnable);
  } else {
    Scene().Dismiss(*this);
    Call(&Behaviour::OnDisable);
  }
}

void Behaviour::Call(Hook hook) {
  try {
    (this->*hook)();
  } catch (const std::exception& error) {
    Log(LogLevel::Exception,
        fmt::format("{} on {}: {}", TypeName(typeid(*this)), _object->Path(), error.what()));
  }
}

void Behaviour::Finish() {
  if (std::exchange(_finished, true)) return;
  // With `_finished` set, Sync can only switch off, so OnDisable comes before OnDestroy.
  Sync();
  if (_created) Call(&Behaviour::OnDestroy);
  StopAllRoutines();
}

}  // namespace velkaro
