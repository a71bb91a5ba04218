/*
 * Steps a fighting survivor through a small state machine at each physics step. Without a living
 * target it asks for a new one. Otherwise CheckTarget sends the survivor to a random point in the
 * fence or, once the target is within weapon range of that fence, hands over to MoveToTarget,
 * which picks positions around the target. The styles differ in their fence, which is taken once
 * on creation, and in their stay times.
 */
#include "night/survivors/survivor_moves.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

#include "buildings/builds.h"
#include "combat/fight_log.h"
#include "combat/healther_controller.h"
#include "config/global_keys.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "night/field/fences.h"
#include "night/fight_manager.h"
#include "rules/game_utils.h"

namespace velkaro {
namespace {

constexpr int kCandidatePositions = 3;
constexpr size_t kZombiesThatCount = 3;
// Half of it on each side of the screen.
constexpr Vec2 kScreenMargin{1, 0};

// The mean distance to the nearest few zombies.
float ElbowRoom(Vec2 point, const ZombieList& zombies) {
  // Kept sorted, so a closer zombie has only the last entry to beat.
  std::array<float, kZombiesThatCount> nearest;
  nearest.fill(std::numeric_limits<float>::max());
  size_t count = 0;
  for (const ZombiePtr& zombie : zombies) {
    const HealtherController* figure = zombie->Controller();
    if (!figure) continue;
    // Counts only zombies with a figure, up to three. With just two, at distances 2 and 4, the
    // mean covers two entries and gives 3, and the huge filler stays out of it.
    count = std::min(count + 1, nearest.size());
    if (const float distance = Distance(figure->Position(), point); distance < nearest.back()) {
      nearest.back() = distance;
      std::ranges::sort(nearest);
    }
  }
  if (count == 0) return 0;
  return std::accumulate(nearest.begin(), nearest.begin() + count, 0.0f) / static_cast<float>(count);
}

// Of a few points that `draw` gives, the first with the most room.
template <class Draw>
Vec2 LeastCrowded(const ZombieList& zombies, Draw draw) {
  Vec2 best{0};
  // Lower than any room, so the first candidate is taken even when ElbowRoom gives 0.
  float mostRoom = -1;
  for (int i = 0; i < kCandidatePositions; ++i) {
    const Vec2 candidate = draw();
    if (const float room = ElbowRoom(candidate, zombies); room > mostRoom) {
      mostRoom = room;
      best = candidate;
    }
  }
  return best;
}

}  // namespace

void SurvivorBMove::OnCreate() {
  SurvivorBaseMove::OnCreate();
  // Asked for here and not in a constructor, where the override of a derived style would not be
  // reached.
  _fence = OnCreateFence();
  _ringAngle = Global(kApproachAngleMax);
  _ringInnerShare = Global(kApproachInnerRadiusShare);
}

void SurvivorBMove::OnPhysicsStep() {
  SurvivorBaseMove::OnPhysicsStep();
  if (!HasLivingTarget()) return ChooseTarget();
  switch (_moveState) {
    case MoveState::Idle: CheckTarget(); break;
    case MoveState::Moving:
      // Tested at each step, so a patrol breaks off midway as soon as the target comes near
      // enough.
      if (IsTargetInReachOfFence()) {
        MoveToTarget();
      } else if (IsReachTargetPos()) {
        StartStay();
      }
      break;
    case MoveState::MovingToTarget:
      if (IsReachTargetPos()) MoveToTarget();
      break;
    case MoveState::Stay: break;
  }
}

void SurvivorBMove::CheckTarget() {
  // Checked again because the time-outs come here too, without passing the check in OnPhysicsStep.
  if (!HasLivingTarget()) return;
  if (IsTargetInReachOfFence()) return MoveToTarget();
  SetTargetPos(
      SamplePos({Random().Range(_fence.min.x, _fence.max.x), Random().Range(_fence.min.y, _fence.max.y)}));
  _moveState = MoveState::Moving;
  LogFight("{} Moving", _healther->Id());
}

bool SurvivorBMove::IsTargetInReachOfFence() const {
  const Vec2 center = TargetNowPos();
  // Clamping gives the fence's nearest point to the target, or the target itself if it is inside,
  // at distance 0. With the fence's edge at x = 5 and a range of 2, a target straight out at x = 7
  // is just in reach.
  return Distance(glm::clamp(center, _fence.min, _fence.max), center) <= _healther->FinalAttackRange();
}

void SurvivorBMove::MoveToTarget() {
  const Vec2 center = TargetNowPos();
  const float range = _healther->FinalAttackRange();
  const FightManager* fight = FightManager::Instance();

  Vec2 position;
  if (!fight || !fight->hasZombie()) {
    position = RandomRingPos(center, range);
  } else if (Distance(center, Builds::CenterPos()) > range) {
    position = LeastCrowded(fight->Zombies(), [&] { return RandomRingPos(center, range); });
  } else {
    // So near the middle there is no camp's side to keep to.
    position = LeastCrowded(fight->Zombies(),
                            [&] { return GameUtils::RandomPosInCircleAndRect(center, range, _fence); });
  }
  SetTargetPos(SamplePos(position));
  _moveState = MoveState::MovingToTarget;
}

// Goes from the target towards the camp's middle and then turns by the angle. With the target at
// (10, 0), the middle at the origin, a radius of 3 and no turn, the result is (7, 0).
Vec2 SurvivorBMove::RandomRingPos(Vec2 center, float range) const {
  const float radius = Random().Range(range * _ringInnerShare, range);
  const float angle = Random().Range(-_ringAngle, _ringAngle);
  return center + Rotated(Normalized(Builds::CenterPos() - center) * radius, angle);
}

// --- Where the styles differ ---

Rect SurvivorAMove::OnCreateFence() const {
  return Rect::Around(Builds::CenterPos(), Camera::View().Size() - kScreenMargin);
}

Rect SurvivorBMove::OnCreateFence() const { return LargeFence(); }

Rect SurvivorCMove::OnCreateFence() const { return SmallFence(); }

float SurvivorBMove::RandomStayTime() const {
  return Random().Range(GlobalSeconds(kRoamingStayMin), GlobalSeconds(kRoamingStayMax));
}

float SurvivorCMove::RandomStayTime() const {
  return Random().Range(GlobalSeconds(kLongRangeStayMin), GlobalSeconds(kLongRangeStayMax));
}

}  // namespace velkaro
