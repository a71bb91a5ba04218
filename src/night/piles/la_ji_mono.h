#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"

namespace velkaro {

class HealtherController;
class Sprite;
class SurvivorInst;
struct LaJiInst;

enum class LaJiState { Idle, Moving, Opening, Finish };

// One pile on the field: a survivor walks up to it and clears it, and then its reward waits for a tap.
class LaJiMono : public Behaviour, public TriggerListener {
 public:
  void Set(std::shared_ptr<LaJiInst> pile);
  // A survivor's walker has set out for it.
  void SetMoveSurvivor(HealtherController& controller);

  const std::shared_ptr<LaJiInst>& Laji() const { return _laji; }
  LaJiState State() const { return _state; }
  // Null while idle.
  const std::shared_ptr<SurvivorInst>& Worker() const { return _worker; }

 private:
  void OnFrame() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
  void OnTriggerStay(Collider& other) override;
  Routine Clear();
  void DismissWorker();
  void KeepBubbleInReach();
  void PlaceBubble(bool below);

  std::shared_ptr<LaJiInst> _laji;
  LaJiState _state = LaJiState::Idle;
  std::shared_ptr<SurvivorInst> _worker;
  Ref<HealtherController> _healtherController;
  Ref<Sprite> _heap;
  Ref<Sprite> _outline;
  float _checkTimer = 0;
  float _bubbleTimer = 0;
  // Where the bubble of what was found goes, unless the screen's controls or its edge are there.
  Vec2 _bubbleAbove{0};
};

}  // namespace velkaro
