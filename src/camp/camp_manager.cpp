/*
 * Tells which run rules are in force and what they change, adds piles, and keeps the run's news,
 * log and props in use. Changes to the electricity and the props raise their event afterwards, so
 * listeners find the new state; news and log entries raise none.
 */
#include "camp/camp_manager.h"

#include <algorithm>

#include "app/random_streams.h"
#include "camp/game_manager.h"
#include "camp/setup/card_list_manage.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/core/numbers.h"
#include "rules/run_rules.h"

namespace velkaro {
namespace {

// A day is worth one rule point more than a day this long before it.
constexpr int kDaysPerPointStep = 10;

}  // namespace

CampManager::CampManager() : autoRestEnergy(Global(kAutoRestDefault)) {}

void CampManager::SetElectric(float electric) {
  _electric = electric;
  Game().NotifyElectricChange();
}

bool CampManager::IsFaZheOpen(RuleId rule) const { return GameUtils::HasRule(OpenFaZheIds, rule); }

// Judged from the news alone, so it must be asked before Reports is emptied.
bool CampManager::IsLostByNoDeathsRule() const {
  return IsFaZheOpen(RuleId::kNoDeaths) && std::ranges::any_of(Reports, [](const ReportInst& report) {
           return report.DataId == ReportId::kSurvivorDied || report.DataId == ReportId::kDiedOnExpedition;
         });
}

const cfg::FaZhe* CampManager::OpenFaZhe(RuleId rule) const {
  return IsFaZheOpen(rule) ? &Tables().TbFaZhe[rule] : nullptr;
}

// Day 25 has two full steps and five days over: 10 * 2 * 3 / 2 = 30, and 5 * 3 = 15, so 45 points.
int CampManager::RewardFaZhePoint() const {
  const int64_t steps = Day() / kDaysPerPointStep;
  const int64_t daysLeft = Day() % kDaysPerPointStep;
  return SaturateToInt(kDaysPerPointStep * steps * (steps + 1) / 2 + daysLeft * (steps + 1));
}

ItemPtr CampManager::CreateDefaultWeapon() const {
  const cfg::FaZhe* rule = OpenFaZhe(RuleId::kStartWeaponLevel);
  return InventoryItem::GetNewWeaponItem(RunSetup().StartWeaponId, rule ? ParseInt(rule->Param0) : 1);
}

void CampManager::CheckGenLaJi() {
  // Tested once per batch, so the batch may pass the limit: with a limit of 5 and 4 piles lying, a
  // batch of 3 makes 7.
  if (std::ssize(LaJis) >= Global(kPileLimit)) return;
  RandomStream& random = Streams().Default();
  for (int left = random.RangeInclusive(Global(kNewPilesMin), Global(kNewPilesMax)); left > 0; --left) {
    auto pile = std::make_shared<LaJiInst>();
    pile->Type = random.RangeInclusive(1, LaJiInst::kTypes);
    pile->Size = random.RangeInclusive(1, LaJiInst::kSizes);
    pile->GenerateReward();
    LaJis.push_back(std::move(pile));
  }
}

void CampManager::AddReport(ReportId id, std::string_view targetId) {
  Reports.push_back({id, std::string(targetId)});
}

bool CampManager::HasLogInst(LogTypeEnum type) const {
  return std::ranges::find(_logInsts, type, &LogInst::type) != _logInsts.end();
}

void CampManager::AddLogInst(LogTypeEnum type, std::string survivorName) {
  _logInsts.push_back({.type = type, .day = Day(), .survivorName = std::move(survivorName)});
}

void CampManager::AddLogInst(LogTypeEnum type, int day) { _logInsts.push_back({.type = type, .day = day}); }

// New uses are appended, so the first match is the oldest.
PropUsePtr CampManager::FindPropUse(PropId prop) const {
  const auto found = std::ranges::find(_propUseInsts, prop.Key(), &PropUseInst::DataId);
  return found == _propUseInsts.end() ? nullptr : *found;
}

// The list and the caller share the returned record, so a change through either is seen by both.
PropUsePtr CampManager::AddUsingProp(PropId prop, int days, bool isClearZero, PropUseInst::Param param) {
  auto use = std::make_shared<PropUseInst>(PropUseInst{prop.String(), days, isClearZero, std::move(param)});
  _propUseInsts.push_back(use);
  Game().NotifyPropUseInstChange();
  return use;
}

// Matches the very record, not its prop, so another use of the same prop stays. The reference may
// dangle afterwards if the list held the last pointer.
void CampManager::RemovePropUse(const PropUseInst& use) {
  std::erase_if(_propUseInsts, [&](const PropUsePtr& each) { return each.get() == &use; });
  Game().NotifyPropUseInstChange();
}

}  // namespace velkaro
