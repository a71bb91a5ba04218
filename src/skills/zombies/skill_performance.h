#pragma once

#include <string_view>

#include "combat/healther_controller.h"

namespace velkaro {

// What zombies' skills share when they act something out.

inline constexpr std::string_view kSkillAnim = "skill";
inline constexpr std::string_view kSkillStop = "skill";

// Runs `action` once, when the animation completes or is cut short, or at once if there is none. It is not
// run for a zombie that has died or left the field.
void WhenOver(HealtherController& zombie, const AnimationEntryPtr& animation, Action action);
// The zombie neither walks nor strikes while it plays the animation. Null if that cannot be played.
AnimationEntryPtr Perform(HealtherController& zombie, std::string_view animName,
                          std::string_view stopKey = kSkillStop);

// Puts a unit back in the fight, and wakes the attacks that were held back while it was out: it is in their
// circles already, so nothing else would.
void RejoinFight(Healther& unit);

}  // namespace velkaro
