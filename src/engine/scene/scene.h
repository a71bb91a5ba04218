#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace velkaro {

// All the objects that there are, and the loading of the scene files in `assets/scenes/`.
class SceneGraph {
 public:
  SceneGraph();

  // The unnamed object above all others: the parent for what stands at the top of the scene.
  Object& Root() { return _root; }
  // The first `T` anywhere.
  template <class T>
  Ref<T> FindFirst() {
    return _root.TryGetInChildren<T>();
  }

  const std::string& Name() const { return _name; }
  // Replaces the scene at the end of the frame.
  void Load(std::string name);
  // The same in the background: the progress climbs to 0.9 and holds until `AllowActivation`.
  void LoadAsync(std::string name);
  float LoadProgress() const { return _load ? _load->progress : 1; }
  void AllowActivation();
  bool IsLoading() const { return _load.has_value(); }
  // True in the destroy hooks that a scene load or the end of the program causes.
  bool IsTearingDown() const { return _tearingDown; }

  // The objects have been created and not yet started. Gives the scene's name.
  Signal<const std::string&> OnLoaded;

  // For the frame loop.
  void StartNewcomers();
  void Run(Behaviour::Phase phase);
  void EndFrame();
  void BeforeReset();

 private:
  friend class Behaviour;
  friend class Object;

  struct PendingLoad {
    std::string name;
    float progress;
    bool mayActivate;
  };

  void Enlist(Behaviour& behaviour);
  void Dismiss(Behaviour& behaviour);
  void DestroyDoomed();
  // Gives whether the last scene has been replaced.
  bool AdvanceLoad();
  void TearDown(bool keptToo);

  Object _root;
  std::string _name;
  std::optional<PendingLoad> _load;
  bool _tearingDown = false;
  // In the order of enabling, with gaps where one was disabled.
  std::array<std::vector<Behaviour*>, Behaviour::kPhaseCount> _phases;
  std::vector<Ref<Behaviour>> _newcomers;
  std::vector<Ref<Object>> _doomedObjects;
  std::vector<Ref<Behaviour>> _doomedBehaviours;
  std::vector<std::unique_ptr<Object>> _graveyard;
};

SceneGraph& Scene();

}  // namespace velkaro
