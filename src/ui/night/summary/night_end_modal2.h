#pragma once

#include "camp/survivors/survivor_inst.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

class Sequence;
struct RewardItem;

// The summary of a night that was won: how the survivors have come through it, and what it brought. Its OK
// grants that, settles the night and leads to the morning news.
class NightEndModal2 : public BaseUi {
 private:
  void OnCreate() override;
  void OnStart() override;

  void ShowSurvivors();
  void QueueSurvivors(const Sequence& rollCall, const SurvivorList& survivors, AudioId sound);
  void ScrollToCell(int index) const;
  void ShowRewards();

  void OfferDoubling();
  void DoubleRewards();
  void Continue();

  bool _hasDead = false;
};

}  // namespace velkaro
