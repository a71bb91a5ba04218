#pragma once

namespace velkaro {

// Lets templates name the engine's own behaviours. Call it before any is loaded.
void RegisterEngineBehaviours();

// One frame without the drawing: input, physics steps, frame hooks, agents, delayed calls, routines, tweens,
// animation, and at the end destruction and scene loads.
void StepFrame(float realSeconds);

}  // namespace velkaro
