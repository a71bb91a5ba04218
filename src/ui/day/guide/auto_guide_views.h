#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/global.h"
#include "engine/scene/behaviour.h"

// Hints that time themselves, in game time. `saveKey` is the flag that says the player has seen the hint;
// the times are keys of the global table.
namespace velkaro {

// A hint that goes away by itself, and then counts as seen.
class AutoFinishGuideView : public Behaviour {
 public:
  // Show the hint first. If its screen is hidden before the time is up, the hint is put away unseen.
  void Set(FloatKey displayTime, std::string_view saveKey);

 private:
  void OnDisable() override;
  Routine FinishAfter(float seconds, std::string saveKey);

  bool _isWaiting = false;
};

// A hint that comes up by itself after a while, unless it has been seen by then.
class AutoShowGuideView : public Behaviour {
 public:
  AutoShowGuideView& Set(FloatKey delay, std::string_view saveKey);
  // Without this it stays until its screen hides it.
  void SetDelayHideGlobalConfigKey(FloatKey displayTime) { _delayHideGlobalKey = displayTime; }

 private:
  void Show();

  std::string _saveKey;
  std::optional<FloatKey> _delayHideGlobalKey;
};

}  // namespace velkaro
