#pragma once

#include "engine/core/service.h"
#include "engine/core/signal.h"

namespace velkaro {

// The ways out of a scene. The application object listens and does the switching.
struct SceneRequests {
  Signal<> Game;
  Signal<> Enter;
};

// Into the run, at the end of this frame.
inline void LoadGameScene() { Service<SceneRequests>().Game.Raise(); }
// To the title screen, by way of the loading screen.
inline void LoadEnterScene() { Service<SceneRequests>().Enter.Raise(); }

}  // namespace velkaro
