#pragma once

#include <memory>
#include <vector>

#include "ui/framework/base_ui.h"

namespace velkaro {

class SurvivorInst;

// Plans an expedition (TanSuo) to one place of the map: the player picks a team of up to four from those at
// home and sees the length, the cost in energy and the risk. START settles the whole trip at once: who fails
// and what it brings back are drawn there and kept in a record that the nights count down.
class TanSuoPlanModal : public BaseUi {
 public:
  static constexpr int kMaxMembers = 4;

  // Trip length in days, by the ring of the place.
  int CostDay() const;
  // Energy that each member pays for the whole trip.
  int CostEnergy() const;
  // The chance that a member fails, for a team of at least one. With the talent, the rangers' own cut.
  float DeadRate(bool bContainTalent) const;
  int AvgEnergy() const;

  void RefreshInfo();
  void RefreshSurvivorList();
  void RefreshChooseList();
  void Set(int placeId);

  void OnActiveModal() override;

 private:
  friend class TanSuoModal;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void BindCell(const std::shared_ptr<SurvivorInst>& survivor, Object& cell) const;
  void Choose(const std::shared_ptr<SurvivorInst>& survivor);
  void Unchoose(const std::shared_ptr<SurvivorInst>& survivor);
  // Members who have been sent elsewhere from the survivor sheet meanwhile leave the team.
  void DropAbsentMembers();
  void OfferSafeTrip();
  void OnSafeTripVideo(bool watched);
  void Start();
  void Depart();

  int _placeId = 0;
  std::vector<std::shared_ptr<SurvivorInst>> _chooseSurvivors;
};

}  // namespace velkaro
