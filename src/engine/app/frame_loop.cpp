/*
 * Registers the engine's behaviours and advances the game by one frame in a fixed order. Input is
 * read before the physics steps and the frame hooks, and routines are resumed after the phase they
 * wait for. Drawing is left to the caller.
 */
#include "engine/app/frame_loop.h"

#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/main_thread.h"
#include "engine/input/input.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dialog_chrome.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

namespace velkaro {

void RegisterEngineBehaviours() {
  RegisterBehaviours<Sprite, FrameClip, Particles, Skeleton, GlobalLight, Lamp, Collider, NavAgent>();
  RegisterBehaviours<CanvasRoot, Widget, Image, Label, Button, Toggle, ToggleGroup, ToggleLook, Slider,
                     ScrollView, Dropdown, TextField, DialogChrome>();
}

void StepFrame(float realSeconds) {
  SceneGraph& scene = Scene();
  Clock().Advance(static_cast<double>(realSeconds));
  Time().BeginFrame(realSeconds);
  MainThread().Drain();
  scene.StartNewcomers();
  Input().Update();

  // May run several times in a frame or not at all, so physics hooks cannot count on one run per
  // frame.
  while (Time().BeginPhysicsStep()) {
    scene.Run(Behaviour::kPhysicsPhase);
    Physics().StepTriggers();
    ResumeRoutines(Wait::Phase::PhysicsStep);
  }

  scene.Run(Behaviour::kFramePhase);
  Navigation().MoveAgents(Time().Delta());
  RunDelayedCalls();
  ResumeRoutines(Wait::Phase::Frame);
  // Tweens go before the two animation phases, whose hooks therefore see this frame's values.
  AdvanceTweens();
  scene.Run(Behaviour::kAnimatePhase);
  scene.Run(Behaviour::kAfterAnimationPhase);
  ResumeRoutines(Wait::Phase::EndOfFrame);
  scene.EndFrame();
  // Sound follows the real time passed in, not Time().Delta().
  Mixer().Update(realSeconds);
}

}  // namespace velkaro
