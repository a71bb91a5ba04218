#pragma once

#include "engine/core/callback.h"

namespace velkaro {

// The places where the game offers a rewarded video. Their ids with the advertiser are settings.
enum AdSlot {
  SlotIdDefault,
  SlotIdNight,      // doubling the night's rewards
  SlotIdSurvivor,   // taking in an elite visitor
  SlotIdFailAgain,  // retrying a lost night
  SlotIdKongTou,    // claiming an air-drop
};

// Rewarded videos, as the screens see them.
namespace AdManager {

// Once, at start-up.
void Init();
// Plays a video as soon as one is loaded, and then tells whether the reward was earned. Only the latest
// caller is answered, and only if the callback's owner is still there.
void Show(Callback<bool> onEnd, AdSlot slot = SlotIdDefault);
// A success with no video, after a moment of real time.
void DelayCall(Callback<bool> onEnd);

}  // namespace AdManager
}  // namespace velkaro
