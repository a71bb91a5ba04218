/*
 * Holds the tree of objects under one root and takes it through each frame. `Run` starts newcomers
 * and then calls one phase's hook on the enlisted behaviours. `EndFrame` starts latecomers,
 * destroys what is doomed, advances a pending load and then empties the graveyard. Requests to
 * load only fill `_load`, so the scene is not replaced under a running phase.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/memory.h"
#include "engine/core/service.h"
#include "engine/scene/template.h"

namespace velkaro {
namespace {

constexpr float kLoadedButHeld = 0.9f;

}  // namespace

SceneGraph::SceneGraph() { _root._live = true; }

// Starting at 0.9 with permission, this passes `AdvanceLoad` at the next `EndFrame`. `LoadAsync`
// starts at 0, so its first pass only raises the progress to 0.9 and a later one replaces the
// scene. A new request overwrites a pending one.
void SceneGraph::Load(std::string name) { _load = {std::move(name), kLoadedButHeld, true}; }
void SceneGraph::LoadAsync(std::string name) { _load = {std::move(name), 0, false}; }

void SceneGraph::AllowActivation() {
  if (_load) _load->mayActivate = true;
}

void SceneGraph::Run(Behaviour::Phase phase) {
  static constexpr std::array<Behaviour::Hook, Behaviour::kPhaseCount> kHooks{
      &Behaviour::OnPhysicsStep, &Behaviour::OnFrame, &Behaviour::OnAnimate, &Behaviour::OnAfterAnimation};

  StartNewcomers();
  std::vector<Behaviour*>& members = _phases[phase];
  // Hooks may enlist behaviours, which can reallocate the vector, hence the index. The count is
  // taken beforehand, so those added meanwhile wait for the next run of the phase.
  for (size_t i = 0, count = members.size(); i < count; ++i) {
    if (members[i]) members[i]->Call(kHooks[phase]);
  }
  if (std::erase(members, nullptr) == 0) return;
  // Closing the gaps moves the rest: in [A, null, B], B goes from place 2 to 1. With a stale
  // place, `Dismiss` would blank the wrong entry.
  for (size_t i = 0; i < members.size(); ++i) members[i]->_placeInPhase[phase] = i;
}

void SceneGraph::EndFrame() {
  StartNewcomers();
  DestroyDoomed();
  bool replaced = false;
  if (_load) Guarded([&] { replaced = AdvanceLoad(); });
  // Has to precede the call below, since memory that the graveyard still owns cannot be given
  // back.
  _graveyard.clear();
  // A scene that goes takes with it a run or the title, scattered all over the heap; the pages that it leaves
  // empty are not kept for the next scene to grow on top of.
  if (replaced) GiveBackFreedMemory();
}

void SceneGraph::BeforeReset() {
  TearDown(true);
  _graveyard.clear();
}

void SceneGraph::Enlist(Behaviour& behaviour) {
  if (!behaviour._started) _newcomers.emplace_back(behaviour);
  for (size_t phase = 0; phase < _phases.size(); ++phase) {
    if (!behaviour._takesPart[phase]) continue;
    behaviour._placeInPhase[phase] = _phases[phase].size();
    _phases[phase].push_back(&behaviour);
  }
}

void SceneGraph::Dismiss(Behaviour& behaviour) {
  for (size_t phase = 0; phase < _phases.size(); ++phase) {
    // Leaves a gap instead of erasing, because `Run` may be walking this vector by index.
    if (behaviour._takesPart[phase]) _phases[phase][behaviour._placeInPhase[phase]] = nullptr;
  }
}

void SceneGraph::StartNewcomers() {
  // An `OnStart` may bring in more newcomers. They land in the emptied member while the old list
  // is walked, and the loop goes on until none are left.
  while (!_newcomers.empty()) {
    for (const Ref<Behaviour>& newcomer : std::exchange(_newcomers, {})) {
      // One that is not running keeps `_started` false, so `Enlist` queues it again when it is
      // next enabled. The flag is set before the hook, so a duplicate entry does not start it
      // twice.
      if (newcomer && newcomer->_running && !std::exchange(newcomer->_started, true)) {
        newcomer->Call(&Behaviour::OnStart);
      }
    }
  }
}

void SceneGraph::DestroyDoomed() {
  // Destroy hooks may doom more, so both lists are drained until they stay empty.
  while (!_doomedObjects.empty() || !_doomedBehaviours.empty()) {
    for (const Ref<Behaviour>& doomed : std::exchange(_doomedBehaviours, {})) {
      Behaviour* behaviour = doomed.Get();
      if (!behaviour) continue;
      behaviour->Finish();
      std::erase_if(behaviour->_object->_behaviours,
                    [&](const auto& owned) { return owned.get() == behaviour; });
    }
    for (const Ref<Object>& doomed : std::exchange(_doomedObjects, {})) {
      if (doomed) doomed->DestroyNow();
    }
  }
}

bool SceneGraph::AdvanceLoad() {
  // Taken out first, so that a load that throws is not tried again every frame, and a request made
  // by a hook during the change survives. `_load` must be set on entry.
  PendingLoad load = *std::exchange(_load, std::nullopt);
  // Read before the teardown: a file that fails to load leaves the old scene standing.
  const Template& scene = Template::LoadScene(load.name);
  if (load.progress < kLoadedButHeld || !load.mayActivate) {
    load.progress = kLoadedButHeld;
    _load = load;
    return false;
  }
  TearDown(false);
  _name = load.name;
  scene.InstantiateChildren(_root);
  OnLoaded.Raise(load.name);
  return true;
}

void SceneGraph::TearDown(bool keptToo) {
  _tearingDown = true;
  // A destroy hook may make new objects.
  const auto goes = [keptToo](const auto& object) { return keptToo || !object->_kept; };
  while (std::ranges::any_of(_root._children, goes)) {
    for (const Ref<Object>& object : _root.Children()) {
      if (object && goes(object)) object->DestroyNow();
    }
  }
  // Still under the flag, so that these destroy hooks see `IsTearingDown` as true.
  DestroyDoomed();
  _tearingDown = false;
}

SceneGraph& Scene() { return Service<SceneGraph>(); }

}  // namespace velkaro
