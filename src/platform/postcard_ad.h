#pragma once

#include "engine/scene/behaviour.h"
#include "platform/ad_kit.h"

namespace velkaro {

// A message from the wasteland, which takes the place of a video advertisement. It covers the game on a
// canvas of its own, and earns the reward if the player lets it run out.
class PostcardAd : public Behaviour {
 public:
  // Real time, so it runs out in a paused game too.
  static constexpr float kSeconds = 3;

  static void Show(RewardVideo::Listener listener);

 private:
  void OnCreate() override;
  void Complete();
  void Skip();
  void Close();

  RewardVideo::Listener _listener;
};

}  // namespace velkaro
