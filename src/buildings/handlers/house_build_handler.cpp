/*
 * Gives the main house its effects: a level-up raises the camp's count of buildable plots, and the
 * night skill heals tonight's fighters and plays an effect on each.
 */
#include "buildings/handlers/house_build_handler.h"

#include "buildings/builds.h"
#include "camp/camp_manager.h"
#include "camp/lifetime/stat_data.h"
#include "camp/save_checks.h"
#include "combat/field_utils.h"
#include "combat/healther_controller.h"
#include "rules/game_utils.h"

namespace velkaro {
namespace {

constexpr int kCooldownParam = 0;
constexpr int kPlotsParam = 1;
constexpr int kRepairShareParam = 4;

constexpr std::string_view kRepairEffect = "紧急修理_SkeletonData";
constexpr Vec2 kRepairEffectOffset{0, -0.4f};
constexpr float kRepairEffectScale = 0.6f;

}  // namespace

void HouseBuildHandler::OnLevelUp(BuildInst&) { AddToTally(Camp().buildableNum); }

void HouseBuildHandler::OnAddLevelUpInfos(const BuildInst& build, BuildLevelUpInfos& infos) const {
  for (const int param : {kCooldownParam, kPlotsParam, kRepairShareParam})
    CheckAddLevelInfo(build, infos, param);
}

void HouseBuildHandler::OnNightUse(BuildInst& build) {
  ++Stats().useHouseCounter;
  const float share = build.paramLevelValue(kRepairShareParam);
  // FightHealthers returns a copy, so the loop holds even if the list of fighters changes
  // meanwhile.
  for (const HealtherPtr& unit : Builds::Instance().FightHealthers()) {
    HealtherController& plot = *unit->Controller();
    // The share is taken of the unit's full health, not of what it has lost.
    plot.AddHealth(GameUtils::PercentCal(unit->FinalInitHealth(), share));
    Object& effect = GameUtils::PlaySkeletonEffect(kRepairEffect, plot.Position() + kRepairEffectOffset);
    // The effect's own scale is kept as a factor: 2 becomes 1.2.
    effect.SetScale(effect.Scale() * kRepairEffectScale);
  }
}

}  // namespace velkaro
