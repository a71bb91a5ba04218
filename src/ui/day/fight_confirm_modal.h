#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ui/framework/base_ui.h"

namespace velkaro {

class SurvivorInst;

// Asks at the end of the day who fights and who rests. It proposes a bed for the tired and for those locked
// to rest, always keeps one fighter, and changes nobody's work before OK.
class FightConfirmModal : public BaseUi {
 public:
  // A day ends with it: the day has its picture rasterised ahead.
  static void RasteriseAhead();
  // The action runs after OK.
  void Set(Action okAction) { _okAction = std::move(okAction); }
  void OnActiveModal() override;

 private:
  using SurvivorPtr = std::shared_ptr<SurvivorInst>;

  void OnCreate() override;
  void OnStart() override;

  bool IsResting(const SurvivorInst& survivor) const;
  // The most energetic first.
  std::vector<SurvivorPtr> Column(bool resting) const;
  void RefreshAutoRest();
  void KeepOneFighter();
  void MoveToRest(const SurvivorInst& survivor);
  void MoveToFight(SurvivorInst& survivor);

  void Refresh();
  void RefreshItem(const SurvivorPtr& survivor, Object& item);
  void BindFighter(const SurvivorPtr& survivor, Object& item);
  void BindRester(const SurvivorPtr& survivor, Object& item);

  void GuideEneryFinish();
  void Confirm();

  Action _okAction;
  // Everybody else who is at home fights.
  std::set<std::string> _restSurvivorIds;
  // The threshold behind the proposal; -1 before the first.
  int _lastAutoRestEnergy = -1;
};

}  // namespace velkaro
