#pragma once

#include <vector>

#include "camp/survivors/survivor_inst.h"
#include "combat/healther_controller.h"

namespace velkaro {

class FreeWalk;
class SurvivorBaseMove;

// A survivor's figure. By day it strolls and can be tapped; at night it picks the zombies that the survivor
// goes for and strikes, and shows how the fight is going for them.
class SurvivorController : public HealtherController {
 public:
  // Null while the survivor has no figure.
  static SurvivorController* Of(const SurvivorInst& survivor);

  SurvivorInst& Survivor() const { return static_cast<SurvivorInst&>(*_healther); }
  // The figure has one of the two: it strolls by day and for the first moments of a fight.
  FreeWalk* DayWalk() const;
  SurvivorBaseMove* FightMove() const;

  void SetToDayComponent();
  void SetToFightMoveComponent();
  // Full health, fresh skills, a light and a weapon at the ready.
  void InitFightData();

  // Shows the survivor's weapon and mutation as they are now.
  void RefreshLook();
  void UpdateIdleAnim();
  // A juggernaut is larger, but what it says and the lines that lead from it are not.
  void SetShengHuaSkin();
  // The mark over whoever the player is giving orders to.
  void ShowSelect(bool show);

  HealtherPtr ChooseTarget() override;
  HealtherPtr ChooseTarget(const std::vector<HealtherPtr>& targets) override;

 private:
  void OnStart() override;

  void OnPrevInitSkill(SkillHandlerList& skills) override;
  void OnClearEffect() override;
  void OnHealthChange(int oldHealth, int newHealth, bool add) override;
  void OnGeDang(DamageContext& hit) override;
  void OnPrepareDead() override;
  void OnDead() override;

  void OpenSheet();
  void ShowCharges(Healther& unit);
  void ShowTactic(SurvivorInst& survivor, int tacticId, bool execute);
};

}  // namespace velkaro
