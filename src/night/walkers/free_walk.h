#pragma once

#include "night/walkers/camp_walk.h"

namespace velkaro {

class SurvivorController;
class TalkPanel;
struct LaJiInst;

// A survivor's stroll by day, with a remark at each stop and a detour to any pile that the player points out.
class FreeWalk : public CampWalk {
 public:
  float MoveSpeed() const override;
  void UpdateWalkAnim();

  // Heads for the pile and signs on as its worker. The pile repeats this until they are there.
  void ClearLaJi(const LaJiInst& pile);
  // For the rest of this stroll.
  void StopTalk();
  // The fight movement takes over after so many seconds.
  void PrepareFight(float delay);

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;
  void OnArrive() override { ShowTalk(); }

  SurvivorController& Figure() const;
  void ShowTalk();
  void AddFightMoveComponent();

  Ref<TalkPanel> _talkPanel;
  bool _isStopTalk = false;
};

}  // namespace velkaro
