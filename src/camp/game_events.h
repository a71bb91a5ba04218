#pragma once

#include "engine/core/signal.h"

namespace velkaro {

class BuildInst;
class Chest;
class Healther;
class SurvivorInst;
struct TanSuoPlace;
enum class CampDayStateEnum;

// How the model, the battle and the screens of a run tell each other about changes. Whoever raises an event
// has made the change already.
//
//   Game().OnCoinsChange.Connect(this, &DayPanel::ShowCoins);
class GameEvents {
 public:
  // The course of a night. `GameManager` raises these itself.
  Signal<> OnGameStartHandler;
  Signal<> OnGameEndHandler;
  Signal<> OnFailEndHandler;
  Signal<> OnAgainHandler;
  Signal<> OnNightToDayHandler;

  // The camp
  Signal<CampDayStateEnum> OnDayStateChanged;
  Signal<> OnWarehouseChange;
  Signal<> OnCoinsChange;
  Signal<> OnElectricChange;
  Signal<> OnZombieEventChange;
  Signal<> OnPropUseInstChange;
  Signal<TanSuoPlace&> OnTanSuoStart;

  void NotifyDateStateChange(CampDayStateEnum state) const { OnDayStateChanged.Raise(state); }
  void NotifyWarehouseChangedEvent() const { OnWarehouseChange.Raise(); }
  void NotifyCoinsChange() const { OnCoinsChange.Raise(); }
  void NotifyElectricChange() const { OnElectricChange.Raise(); }
  void NotifyZombieEventChange() const { OnZombieEventChange.Raise(); }
  void NotifyPropUseInstChange() const { OnPropUseInstChange.Raise(); }
  void NotifyTanSuoStart(TanSuoPlace& place) const { OnTanSuoStart.Raise(place); }

  // Survivors
  Signal<> OnSurvivorChange;
  Signal<> OnSurvivorNewChange;  // the visitors have left the gate
  Signal<SurvivorInst&> OnSurvivorLevelUp;
  Signal<SurvivorInst&> OnSurvivorWeaponChange;
  Signal<SurvivorInst&> OnSurvivorShengHuaChange;

  void NotifySurvivorChange() const { OnSurvivorChange.Raise(); }
  void NotifySurvivorNewChange() const { OnSurvivorNewChange.Raise(); }
  void NotifySurvivorLevelUp(SurvivorInst& who) const { OnSurvivorLevelUp.Raise(who); }
  void NotifySurvivorWeaponChange(SurvivorInst& who) const { OnSurvivorWeaponChange.Raise(who); }
  void NotifySurvivorShengHuaChange(SurvivorInst& who) const { OnSurvivorShengHuaChange.Raise(who); }

  // Buildings
  Signal<> OnBuildChange;
  Signal<> OnBuildLevelUp;
  Signal<> OnBuildTakeDamage;
  Signal<BuildInst&> OnBuildDestroy;  // any but the main house

  void NotifyBuildChange() const { OnBuildChange.Raise(); }
  void NotifyBuildLevelUp() const { OnBuildLevelUp.Raise(); }
  void NotifyBuildTakeDamge() const { OnBuildTakeDamage.Raise(); }
  void NotifyBuildDestroy(BuildInst& build) const { OnBuildDestroy.Raise(build); }

  // Survivors in the fight
  Signal<SurvivorInst&> OnSurvivorTakeDamage;
  Signal<SurvivorInst&> OnSurvivorHealthChange;
  Signal<SurvivorInst&> OnSurvivorPrepareDead;  // knocked down
  Signal<SurvivorInst&> OnSurvivorDead;
  Signal<SurvivorInst&> OnSurvivorFuHuo;  // revived
  Signal<SurvivorInst&> OnSurvivorRecoverAction;
  Signal<SurvivorInst&, int, bool> OnSurvivorZhanShuChange;  // the tactic, and whether to carry it out
  Signal<> OnHelpSurvivorChange;

  void NotifySurvivorTakeDamage(SurvivorInst& who) const { OnSurvivorTakeDamage.Raise(who); }
  void NotifySurvivorHealthChange(SurvivorInst& who) const { OnSurvivorHealthChange.Raise(who); }
  void NotifySurvivorPrepareDead(SurvivorInst& who) const { OnSurvivorPrepareDead.Raise(who); }
  void NotifySurvivorDead(SurvivorInst& who) const { OnSurvivorDead.Raise(who); }
  void NotifySurvivorFuHuo(SurvivorInst& who) const { OnSurvivorFuHuo.Raise(who); }
  void NotifySurvivorRecoverAction(SurvivorInst& who) const { OnSurvivorRecoverAction.Raise(who); }
  void NotifySurvivorZhanShuChange(SurvivorInst& who, int tacticId, bool execute) const {
    OnSurvivorZhanShuChange.Raise(who, tacticId, execute);
  }
  void NotifyHelpSurvivorChange() const { OnHelpSurvivorChange.Raise(); }

  // Any unit in the fight, whatever the names say
  Signal<Healther&, bool> OnSurvivorFightStatusChange;  // whether the status was added
  Signal<Healther&> OnSurvivorFightCounterChange;
  Signal<Healther&> OnSurvivorForceMove;

  void NotifySurvivorFightStatusChange(Healther& unit, bool added) const {
    OnSurvivorFightStatusChange.Raise(unit, added);
  }
  void NotifySurvivorFightCounterChange(Healther& unit) const { OnSurvivorFightCounterChange.Raise(unit); }
  void NotifySurvivorForceMove(Healther& unit) const { OnSurvivorForceMove.Raise(unit); }

  // Zombies
  Signal<int> OnGenZombieTimeCountDown;  // seconds left
  Signal<> OnGenZombieBoss;
  Signal<Healther&> OnNightNewHealther;
  Signal<> OnZombieFinish;  // none is left; raised again as each remaining chest goes

  void NotifyGenZombieTimeCountDown(int seconds) const { OnGenZombieTimeCountDown.Raise(seconds); }
  void NotifyGenZombieBoss() const { OnGenZombieBoss.Raise(); }
  void NotifyNightNewHealther(Healther& zombie) const { OnNightNewHealther.Raise(zombie); }
  void NotifyZombieFinish() const { OnZombieFinish.Raise(); }

  // Chests
  Signal<Chest&> OnChestDrop;
  Signal<Chest&> OnChestOpened;
  Signal<Chest&, Healther&> OnChestOpenIntercept;  // and whoever was opening it
  Signal<Chest&> OnChestFinish;

  void NotifyChestDrop(Chest& chest) const { OnChestDrop.Raise(chest); }
  void NotifyChestOpen(Chest& chest) const { OnChestOpened.Raise(chest); }
  void NotifyChestOpenIntercept(Chest& chest, Healther& opener) const {
    OnChestOpenIntercept.Raise(chest, opener);
  }
  void NotifyChestFinish(Chest& chest) const { OnChestFinish.Raise(chest); }
};

}  // namespace velkaro
