/*
 * Plays the burst, then arms a timer that calls the same method again, so it repeats every two
 * seconds until disabling cancels the timer.
 */
#include "ui/widgets/occ_trigger_anim.h"

#include "engine/anim/skeleton.h"

namespace velkaro {
namespace {

constexpr std::string_view kBurstAnimation = "职业技能触发";
constexpr float kReplaySeconds = 2;

}  // namespace

void OccTriggerAnim::PlayAnim() {
  Get<Skeleton>().Play(kBurstAnimation);
  _replay.Restart(kReplaySeconds, {this, &OccTriggerAnim::PlayAnim});
}

}  // namespace velkaro
