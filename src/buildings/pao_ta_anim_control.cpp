/*
 * Plays a bombardment in two independent strands. OnStart launches a routine that shows the bursts
 * one by one, while DelayDamage stores the turret and schedules Damage, which does the actual
 * harm. The bursts themselves hurt nobody, so changing their number or pace leaves the damage
 * alone.
 */
#include "buildings/pao_ta_anim_control.h"

#include <algorithm>

#include "camp/builds/build_inst.h"
#include "combat/field_utils.h"
#include "combat/healther_controller.h"
#include "config/build_rows.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "night/field/fight_data.h"
#include "night/fight_manager.h"
#include "rules/damage_context.h"
#include "rules/game_utils.h"

namespace velkaro {
namespace {

constexpr float kStrikeDelay = 4;
constexpr int kShareParam = 1;
constexpr float kLeastPause = 0.2f;
constexpr float kMostPause = 0.5f;
constexpr float kKillMarkSeconds = 1.5f;

constexpr std::string_view kBurstEffect = "天幕炮击_SkeletonData";
constexpr std::string_view kKillMark = "Prefabs/Game/Night/Kill";

// Across the whole view, left to right.
constexpr Vec2 kBursts[] = {{-6, -1}, {-4.5f, 3}, {0.1f, -2.5f}, {3.4f, 2}, {7, -1.5f}};

// Those nearest the camp's middle first; bosses are too tough to be picked off.
ZombieList Nearest(int count) {
  ZombieList near;
  // Zombies without a controller are left out here because the sort and PickOff both dereference
  // it.
  std::ranges::copy_if(Fight().Zombies(), std::back_inserter(near),
                       [](const ZombiePtr& zombie) { return !zombie->IsBoss() && zombie->Controller(); });
  std::ranges::stable_sort(
      near, {}, [](const ZombiePtr& zombie) { return Distance(zombie->Controller()->Position(), Vec2(0)); });
  // With five candidates, a count of 3 keeps the nearest three, and a negative count keeps none.
  if (static_cast<int>(near.size()) > count) near.resize(static_cast<size_t>(std::max(count, 0)));
  return near;
}

void PickOff(const ZombieInst& zombie) {
  HealtherController& figure = *zombie.Controller();
  // Read before the kill, so that the mark's place does not depend on what Kill does to the
  // figure.
  const Vec2 at = figure.Position();
  figure.Kill();
  Instantiate(kKillMark, FightData::Instance().Self(), at).DestroyAfter(kKillMarkSeconds);
}

}  // namespace

void PaoTaAnimControl::DelayDamage(std::shared_ptr<BuildInst> turret) {
  _buildInst = std::move(turret);
  After(kStrikeDelay, &PaoTaAnimControl::Damage);
}

void PaoTaAnimControl::OnStart() {
  _poses.assign(std::begin(kBursts), std::end(kBursts));
  StartRoutine(Explode());
}

Routine PaoTaAnimControl::Explode() {
  while (!_poses.empty()) {
    const Vec2 at = _poses.front();
    _poses.pop_front();
    GameUtils::PlaySkeletonEffect(kBurstEffect, at);
    // Five bursts have four pauses between them, so the last one starts roughly 0.8 to 2 seconds
    // after the first.
    co_await Seconds(Random().Range(kLeastPause, kMostPause));
  }
}

void PaoTaAnimControl::Damage() {
  // The fight may have ended during the delay.
  if (!FightManager::Instance()) return;
  if (_buildInst->HasGly()) {
    for (const ZombiePtr& zombie : Nearest(ParseInt(_buildInst->GlyData().Param0))) {
      if (zombie->CheckIsFight()) PickOff(*zombie);
    }
  }
  const float share = _buildInst->paramLevelValue(kShareParam);
  // A copy, since damage may change the field's own list while the loop runs. It is taken after
  // the picking off, and the loop still checks each zombie because an earlier hit can affect a
  // later one.
  const ZombieList struck = Fight().Zombies();
  for (const ZombiePtr& zombie : struck) {
    HealtherController* figure = zombie->Controller();
    if (!figure || !zombie->CheckIsFight()) continue;
    figure->OnDamage(DamageContext(
        nullptr, zombie, static_cast<float>(GameUtils::PercentCal(zombie->FinalInitHealth(), share))));
  }
}

}  // namespace velkaro
