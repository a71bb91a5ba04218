/*
 * Decides whether strangers come to the gate and creates them. CalcSurvivorEvent rolls once: a hit
 * sets _newSurvivorCount, and a miss gives the trade event its turn. CheckGenNewSurvivor turns
 * that count into survivors in _newSurvivors, where the first is ordinary and the next starts as
 * an elite modelled on it. That link runs through _lastVisitorBase, which holds the base stats of
 * the last ordinary visitor.
 */
#include "camp/camp_manager.h"

#include <algorithm>

#include "app/diagnostics.h"
#include "app/random_streams.h"
#include "camp/game_manager.h"
#include "camp/save_checks.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/core/numbers.h"
#include "rules/my_helper.h"
#include "rules/run_rules.h"

namespace velkaro {
namespace {

constexpr int kVisitorsPerVisit = 2;

int Scaled(FloatKey factor, int value) { return MyHelper::ToInt(Global(factor) * static_cast<float>(value)); }

// An elite's level, over its companion's, and never past what a save can keep: a run that the visitor could
// not be saved with would stop being saved at all.
int AboveLevel(int level) { return std::min(Scaled(kEliteLevelFactor, level), kLargestStoredLevel); }

int Draw(IntKey min, IntKey limit) { return Random().Range(Global(min), Global(limit)); }

// Level 1 is the base itself: base 10 with growth 3 gives 10 at level 1 and 22 at level 5.
int AtLevel(int base, int growth, int level) { return SaturateToInt(base + int64_t{growth} * (level - 1)); }

ItemPtr DrawWeapon(int ownerLevel) {
  const auto share = [=](FloatKey key) { return FloorToInt(Global(key) * static_cast<float>(ownerLevel)); };
  const int level = Random().Range(share(kVisitorWeaponLevelMin), share(kVisitorWeaponLevelLimit));
  // A low owner level can floor to 0, as 0.5 of level 1 does, so the weapon is raised to level 1.
  return InventoryItem::GetNewWeaponItem(InventoryItem::RandomWeaponId(), std::max(level, 1));
}

}  // namespace

void CampManager::ClearNewSurvivors() {
  if (_newSurvivors.empty()) return;
  _newSurvivors.clear();
  Game().NotifySurvivorNewChange();
}

void CampManager::CalcSurvivorEvent() {
  _tradeEvent.CalcInit();
  NewSurvivorState = 0;
  if (!RollForVisitors()) {
    // Counts the misses in a row; RollForVisitors lets visitors in once the count reaches
    // kVisitorDroughtLimit, unless the gate rule forbids it.
    AddToTally(newSurvivorP);
    _tradeEvent.Calc();
    return;
  }
  _isNewSurvivorTrigger = true;
  AddReport(ReportId::kVisitor);
  newSurvivorP = 0;
  _newSurvivorProbT = 0;
  _newSurvivorCount = kVisitorsPerVisit;
}

bool CampManager::RollForVisitors() const {
  const cfg::FaZhe* chanceRule = OpenFaZhe(RuleId::kVisitorChance);
  const float base = std::ssize(_survivors) >= Global(kCrowdedCampSize)
                         ? Global(kCrowdedVisitorChance, chanceRule, &cfg::FaZhe::Param1)
                         : Global(kVisitorChance, chanceRule);
  // With a base of 0.1 and a tally of 2 this is (0.1 + 0.2) * 100, so 30 percent.
  const int percent = RoundToInt((base + base * static_cast<float>(_newSurvivorProbT)) * 100);
  // Drawn before the checks below, so SurvivorRandom advances by one draw per call whatever the
  // outcome.
  const int roll = Streams().SurvivorRandom.Range(0, 100);
  LogRoll("survivor", roll, percent);

  const int tomorrow = Day() + 1;
  const cfg::FaZhe* gateRule = OpenFaZhe(RuleId::kLastVisitorDay);
  // Outranks everything after it: with Param0 at 10, nobody comes once tomorrow is day 10, not
  // even an overdue first visitor.
  if (gateRule && tomorrow >= ParseInt(gateRule->Param0)) return false;
  const bool isFirstOverdue = !_isNewSurvivorTrigger && tomorrow >= Global(kFirstVisitorBy);
  return isFirstOverdue || newSurvivorP >= Global(kVisitorDroughtLimit) || roll <= percent;
}

bool CampManager::IsAtGate(std::string_view roleId) const {
  return std::ranges::find(_newSurvivors, RoleId{roleId}, &SurvivorInst::RoleId) != _newSurvivors.end();
}

void CampManager::CheckGenNewSurvivor() {
  const std::vector<std::string> roles = GameUtils::UnlockRoleIds(OpenFaZheIds);
  SurvivorPtr last;
  for (; _newSurvivorCount > 0; --_newSurvivorCount) {
    SurvivorPtr visitor = last ? GenEliteVisitor(*last) : GenNewSurvivor();
    // Asks whether an unlocked role is still missing at the gate. The redraw below runs only then;
    // with all of them present it could never end, so a repeated role is accepted. An elite that
    // clashes is replaced by an ordinary visitor.
    const bool isRoleFree = std::ranges::any_of(roles, [this](const auto& role) { return !IsAtGate(role); });
    while (isRoleFree && IsAtGate(visitor->RoleId().Key())) visitor = GenNewSurvivor();
    _newSurvivors.push_back(visitor);
    last = visitor;
  }
}

SurvivorPtr CampManager::GenEliteVisitor(const SurvivorInst& companion) const {
  const SurvivorStats growth{Scaled(kEliteGrowthFactor, companion.AttackGrowth),
                             Scaled(kEliteGrowthFactor, companion.DefenseGrowth),
                             Scaled(kEliteGrowthFactor, companion.HealthGrowth)};
  // Level and growth are scaled up, but the base stats are the companion's own. That holds only
  // while no other GenNewSurvivor call comes between the two and overwrites _lastVisitorBase.
  SurvivorPtr elite = GenSurvivor(AboveLevel(companion.Level()), _lastVisitorBase, growth);

  std::vector<std::string> otherRoles = GameUtils::UnlockRoleIds(OpenFaZheIds);
  std::erase(otherRoles, companion.RoleId().Key());
  if (!otherRoles.empty()) elite->SetRoleId(RoleId{Random().Pick(otherRoles)});

  elite->OccupationLevel =
      std::min(Scaled(kEliteTalentFactor, companion.OccupationLevel), SurvivorInst::MaxOccupationLevel());
  elite->Weapon()->Level = AboveLevel(companion.Weapon()->Level);
  elite->isJingYing = true;
  return elite;
}

SurvivorPtr CampManager::GenNewSurvivor() {
  int best = 1;
  for (const SurvivorPtr& survivor : _survivors) best = std::max(best, survivor->Level());
  // With a best level of 10 and a shortfall of 0.5, levels 5 to 10 can be drawn. An empty camp
  // counts as best 1 and gives level 1.
  const int least = SaturateToInt((1 - Global(kVisitorLevelShortfall)) * static_cast<float>(best));
  return GenSurvivor(Random().RangeInclusive(std::max(least, 1), best));
}

SurvivorPtr CampManager::GenSurvivor(int level) {
  _lastVisitorBase = {Draw(kVisitorAttackMin, kVisitorAttackLimit),
                      Draw(kVisitorDefenseMin, kVisitorDefenseLimit),
                      Draw(kVisitorHealthMin, kVisitorHealthLimit)};
  const SurvivorStats growth{Draw(kVisitorAttackGrowthMin, kVisitorAttackGrowthLimit),
                             Draw(kVisitorDefenseGrowthMin, kVisitorDefenseGrowthLimit),
                             Draw(kVisitorHealthGrowthMin, kVisitorHealthGrowthLimit)};
  return GenSurvivor(level, _lastVisitorBase, growth);
}

SurvivorPtr CampManager::GenSurvivor(int level, SurvivorStats base, SurvivorStats growth) const {
  const std::string role = Random().Pick(GameUtils::UnlockRoleIds(OpenFaZheIds));
  const SurvivorStats stats{AtLevel(base.attack, growth.attack, level),
                            AtLevel(base.defense, growth.defense, level),
                            AtLevel(base.health, growth.health, level)};
  auto survivor = std::make_shared<SurvivorInst>(RoleId{role}, level, stats, growth);
  survivor->SetWeapon(DrawWeapon(level));
  return survivor;
}

}  // namespace velkaro
