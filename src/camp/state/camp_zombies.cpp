/*
 * Tracks which kinds of zombie the camp can meet and how strong they are. CalcNewZombieStorage
 * rolls for a new kind and AddNewZombieToStorage records it in _zombieStorage, from which
 * RandomZombieDataId draws, leaving out trapped kinds. The level grows separately, through
 * AddZombieLevel and the epidemic stage.
 */
#include "camp/camp_manager.h"

#include <algorithm>
#include <utility>

#include "app/diagnostics.h"
#include "app/random_streams.h"
#include "camp/lifetime/stat_data.h"
#include "camp/save_checks.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/core/numbers.h"
#include "rules/table_helper.h"

namespace velkaro {
namespace {

constexpr int kGradeA = 2;
constexpr int kGradeS = 3;

bool CanComeUp(const CampManager& camp, const cfg::Zombie& zombie) {
  if (zombie.Name.empty()) return false;
  switch (zombie.Grade) {
    case kGradeS: return camp.IsFaZheOpen(RuleId::kGradeSZombies) && camp.Day() >= Global(kGradeSZombiesFrom);
    case kGradeA: return camp.IsFaZheOpen(RuleId::kGradeAZombies) && camp.Day() >= Global(kGradeAZombiesFrom);
    default: return TableHelper::IsUnlock(zombie);
  }
}

}  // namespace

void CampManager::AddZombieStat(std::string_view zombieId, const ZombieStat& tonight) {
  const auto known = std::ranges::find(_zombieStats, zombieId, &ZombieStat::dataId);
  if (known == _zombieStats.end()) {
    _zombieStats.push_back({std::string(zombieId), Day(), tonight.total, tonight.damage});
    return;
  }
  known->total = SaturateToInt(int64_t{known->total} + tonight.total);
  known->damage = SaturateToInt(int64_t{known->damage} + tonight.damage);
}

bool CampManager::IsZombieBuHuo(std::string_view zombieId) const {
  return std::ranges::any_of(_propUseInsts, [zombieId](const PropUsePtr& use) {
    return use->Is(kZombieTrap) && use->ParamVal.ZombieId == zombieId;
  });
}

std::vector<std::string> CampManager::ZombieEnables() const {
  std::vector<std::string> kinds = _zombieStorage;
  std::erase_if(kinds, [this](const std::string& kind) { return IsZombieBuHuo(kind); });
  return kinds;
}

std::string CampManager::RandomZombieDataId(std::span<const std::string> excludeIds) const {
  std::vector<std::string> kinds = ZombieEnables();
  for (const std::string& excluded : excludeIds) std::erase(kinds, excluded);
  // The plain zombie stands in when every stored kind is trapped or excluded, and also when the
  // picked row has no name.
  if (kinds.empty()) return kPlainZombie.String();
  const std::string& kind = Random().Pick(kinds);
  return Tables().TbZombie[kind].Name.empty() ? kPlainZombie.String() : kind;
}

void CampManager::CalcNewZombieStorage() {
  _zombieStorageNewId.clear();
  auto candidates = TableHelper::RowsWhere(Tables().TbZombie,
                                           [this](const cfg::Zombie& row) { return CanComeUp(*this, row); });
  // The plain zombie is a candidate that is never stored.
  if (_zombieStorage.size() + 1 >= candidates.size()) return;

  // Misses raise the chance: a base of 0.05 with a tally of 3 gives (0.05 + 0.15) * 100, so 20
  // percent.
  const float base = Global(kNewZombieKindChance);
  const float percent = (base + base * static_cast<float>(_zombieStorageNewProbT)) * 100;
  const int roll = Streams().NewZombieRandom.Range(0, 100);
  Diagnostics().OnLineInEveryBuild.Raise(
      fmt::format("NewZombieStorage rv:{} prob:{}", roll, FormatFloat(percent)));
  // With nothing stored yet, the day before kFirstNewZombieKindBy brings a new kind whatever the
  // roll.
  const bool isFirstDue = _zombieStorage.empty() && Day() + 1 == Global(kFirstNewZombieKindBy);
  if (static_cast<float>(roll) > percent && !isFirstDue) {
    AddToTally(_zombieStorageNewProbT);
    return;
  }

  std::erase_if(candidates, [this](const cfg::Zombie* row) {
    return kPlainZombie == row->Id || std::ranges::count(_zombieStorage, row->Id) > 0;
  });
  if (!candidates.empty()) AddNewZombieToStorage(Random().Pick(candidates)->Id);
  _zombieStorageNewProbT = 0;
}

void CampManager::AddNewZombieToStorage(std::string zombieId) {
  _zombieStorageNewId = zombieId;
  _zombieStorage.insert(_zombieStorage.begin(), zombieId);
  AddReport(ReportId::kNewZombie, zombieId);
  Stats().UnlockZombie(zombieId);
  // Logged only if the flag was still unset, and dated tomorrow. zombieId is moved away here, so
  // this has to stay the last use of it.
  if (!std::exchange(_zombieEvent.isZombieNewTriggered, true)) {
    _logInsts.push_back({.type = LogTypeEnum::NewZombie, .day = Day() + 1, .zombieId = std::move(zombieId)});
  }
}

// A level of 0 means not yet started and is replaced by the current day, so this cannot be const.
// The result stops at 1: level 5 with a reduction of 7 gives 1.
int CampManager::ZombieLevel() {
  if (zombieLevel == 0) zombieLevel = Day();
  return std::max(1, zombieLevel - zombieLevelReduce);
}

void CampManager::AddZombieLevel() {
  // The table counts the stages from 1, and the camp from 0.
  const int nextStageNumber = yiQingLevel + 2;
  // The last stage is tested first so that the table is not asked for a stage beyond it. At stage
  // 0 the day checked is that of stage number 2.
  if (yiQingLevel < kLastEpidemicStage && Day() >= Global(kEpidemicStageStartDay, nextStageNumber)) {
    AddReport(ReportId::kEpidemicWorsens);
    // Raised before the tally below, so the new stage already counts: going from 0 to 1 adds 1
    // level in the same call.
    ++yiQingLevel;
  }
  // A level a night for each stage, and before the first a level every other night.
  AddToTally(zombieLevel, yiQingLevel > 0 ? yiQingLevel : Day() % 2);
}

}  // namespace velkaro
