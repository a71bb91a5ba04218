#include "ui/night/night_move_orders.h"

#include <algorithm>

#include "buildings/build_controller.h"
#include "camp/camp_manager.h"
#include "combat/field_utils.h"
#include "config/global_keys.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/scroll_view.h"
#include "night/chests/chest.h"
#include "night/chests/zhan_shu_manager.h"
#include "night/fight_manager.h"
#include "night/survivors/survivor_base_move.h"
#include "night/survivors/survivor_controller.h"
#include "night/survivors/survivor_manager.h"
#include "ui/framework/ui_drag_listener.h"

namespace velkaro {
namespace {

bool IsPartOfStaffedInfirmary(const Ref<Collider>& collider) {
  const Ref<BuildController> plot = collider->Self().TryGetInParents<BuildController>();
  return plot && plot->BuildInst() && plot->BuildInst()->isYiLiaoShi() && plot->BuildInst()->HasGly();
}

// Those who were told to follow orders, or else all who have been told nothing.
std::vector<Ref<SurvivorController>> Movers() {
  const auto withTactics = [](const std::vector<int>& tactics) {
    std::vector<Ref<SurvivorController>> actors = SurvivorManager::Instance().AllSurvivors();
    std::erase_if(actors, [&](const auto& actor) { return actor->Survivor().ZhanShuIds() != tactics; });
    return actors;
  };
  const auto followers = withTactics({kGroupMoveTactic});
  return followers.empty() ? withTactics({}) : followers;
}

}  // namespace

void NightMoveOrders::OnCreate() {
  // It moves nothing, but without it no press would count as a drag.
  Self().Add<UIDragListener>();
  AddEventListener("").SetIsCheckDraging().SetForceGamepadFocusable().OnClick(this,
                                                                              &NightMoveOrders::OnGroundTap);
}

void NightMoveOrders::OnGroundTap(Object& screen, const PointerEvent& tap) {
  if (!FightManager::Instance() || Fight().IsZombieFinish() || PassToField(tap.position)) return;
  // Taps on the screen's own panels come up to here too. They may be meant for a chest that lies half under
  // one, but never for the ground.
  const bool isOnGround = tap.hit == &screen || (tap.hit && tap.hit->Has<ScrollView>());
  if (!isOnGround || Camp().IsFaZheOpen(RuleId::kNoOrders)) return;

  const Vec2 pos = Camera::ToWorld(tap.position);
  const float duration = GlobalSeconds(kMoveOrderTime);
  ShowMoveIndicator(pos, duration);
  StartRoutine(SwitchToFightMove(pos, duration));
}

bool NightMoveOrders::PassToField(Vec2 screenPoint) const {
  // A tap on a chest's cross counts as one on the chest, which calls its opener back.
  for (const Ref<Object>& hit : Pointer().HitsAt(screenPoint)) {
    if (const Ref<Chest> chest = hit->TryGetInParents<Chest>()) {
      Pointer().Click(chest->Self());
      return true;
    }
  }
  return std::ranges::any_of(Physics().OverlapPoint(Camera::ToWorld(screenPoint), kAllLayers),
                             IsPartOfStaffedInfirmary);
}

void NightMoveOrders::ShowMoveIndicator(Vec2 pos, float duration) {
  if (!_moveIndicator || _moveIndicator->IsDoomed()) {
    Skeleton& marker = GameUtils::CreateSkeletonEffect("移动指针_SkeletonData");
    marker.Play("on", true);
    _moveIndicator = marker.Self();
  }
  _moveIndicator->SetPosition(pos);
  _moveIndicatorTimeout.Restart(duration, {this, &NightMoveOrders::FinishShowMoveIndicator});
}

void NightMoveOrders::FinishShowMoveIndicator() {
  if (_moveIndicator) _moveIndicator->Destroy();
}

Routine NightMoveOrders::SwitchToFightMove(Vec2 pos, float duration) {
  for (const auto& actor : SurvivorManager::Instance().AllSurvivors()) actor->SetToFightMoveComponent();
  // A new walk takes no order before it has started.
  co_await NextFrame();
  for (const auto& actor : Movers()) {
    if (!actor->Survivor().IsDead() && actor->FightMove()) actor->FightMove()->MoveTo(pos, duration);
  }
}

}  // namespace velkaro
