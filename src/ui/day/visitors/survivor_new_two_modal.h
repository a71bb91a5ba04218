#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

// Today's two visitors at the gate. The player takes one (the other walks on), takes both for a video, turns
// both away, or puts off the choice until nightfall. An elite visitor waits behind a video of its own.
class SurvivorNewTwoModal : public BaseUi {
 public:
  void OnActiveModal() override;

 private:
  void OnCreate() override;
  void SetSurvivorInfo(int index) const;
  void OnReceive(int index);
  void UnlockElite(int index);
  void Receive(int index);
  void OfferAll();
  void OnAllAdEnd(bool rewarded);
  void Reject();
};

}  // namespace velkaro
