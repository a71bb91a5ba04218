#pragma once

#include <memory>

#include "engine/scene/timer.h"
#include "night/chests/zhan_shu_manager.h"

namespace velkaro {

class BuildController;
class BuildInst;
class Healther;
class SurvivorController;

enum class YiLiaoShiStatus {
  Empty,
  Moving,   // somebody is on the way
  ZhiLiao,  // somebody is inside, being healed
};

// The infirmary's (YiLiaoShi) healing station on a night when it has an administrator. A tap on the infirmary
// sends the weakest survivor in, who is healed every second while they stay out of the fight; another tap, or
// the loss of their tactic, brings them out again.
class YiLiaoShiFightMono : public HealingStation {
 public:
  // Null while there is none.
  static YiLiaoShiFightMono* Instance();

  YiLiaoShiStatus Status() const { return _status; }
  // Whoever is on the way or inside, or null.
  SurvivorInst* Patient() const;

  void Enter(SurvivorInst& survivor) override;
  void Exit(SurvivorInst& survivor) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnFrame() override;

  bool IsInfirmaryStanding() const;
  void OnPress(const Ref<Object>& pressed);
  void SendWeakest() const;
  void CheckArrival();
  void TakeIn();
  void Heal();
  void Interrupt();
  // The survivor was knocked down on the way, or their figure is gone.
  void LoseOnTheWay();
  void RefreshView();
  Vec2 Door() const;

  Routine MoveTo();
  Routine ReissueWalk();
  void OnFightStatusChange(Healther& unit, bool added);
  void OnBuildDestroy(BuildInst& build);
  void OnSurvivorPrepareDead(SurvivorInst& survivor);
  void OnGameEnd();

  YiLiaoShiStatus _status = YiLiaoShiStatus::Empty;
  Ref<BuildController> _buildController;
  std::shared_ptr<SurvivorInst> _patient;
  Ref<SurvivorController> _yiLiaoSurvivorController;
  bool _isFinish = false;
  bool _isClickReady = true;
  Timer _clickPause;
  Timer _healing;
  RoutineHandle _walk;
  RoutineHandle _recheck;
};

}  // namespace velkaro
