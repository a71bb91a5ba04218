/*
 * Answers questions about who is in the camp and moves survivors in and out of it. The queries
 * filter _survivors into new lists that share the survivors themselves. AddSurvivor appends to the
 * roster, Bury moves a survivor from it to _deadSurvivors for SurvivorDead and MoveSurvivorToDead,
 * and QuZhuSurvivor removes one without a death record.
 */
#include "camp/camp_manager.h"

#include <algorithm>
#include <utility>

#include "camp/game_manager.h"
#include "camp/lifetime/stat_data.h"
#include "camp/save_checks.h"
#include "config/global_keys.h"
#include "engine/core/numbers.h"

namespace velkaro {
namespace {

// Keeps roster order, so the front of a result is the match that stands earliest in the roster.
template <class Filter>
SurvivorList Where(const SurvivorList& survivors, Filter filter) {
  SurvivorList chosen;
  for (const SurvivorPtr& survivor : survivors) {
    if (filter(*survivor)) chosen.push_back(survivor);
  }
  return chosen;
}

}  // namespace

SurvivorPtr CampManager::FindSurvivor(std::string_view id) const {
  const auto found = std::ranges::find(_survivors, id, &SurvivorInst::Id);
  return found == _survivors.end() ? nullptr : *found;
}

SurvivorList CampManager::SurvivorsIn(SurvivorWorkStateEnum state) const {
  return Where(_survivors, [state](const SurvivorInst& survivor) { return survivor.WorkState == state; });
}

SurvivorList CampManager::InHouseSurvivors(bool containBusy) const {
  return Where(_survivors, [containBusy](const SurvivorInst& survivor) {
    return survivor.IsInHouse() || (containBusy && survivor.WorkState == SurvivorWorkStateEnum::BUSY);
  });
}

SurvivorList CampManager::InHouseSurvivorsDefSort() const {
  SurvivorList survivors = InHouseSurvivors();
  // Highest level first; equals stay in roster order because the sort is stable.
  std::ranges::stable_sort(survivors, std::greater{}, &SurvivorInst::Level);
  return survivors;
}

SurvivorList CampManager::RestSurvivors() const { return SurvivorsIn(SurvivorWorkStateEnum::REST); }

SurvivorPtr CampManager::ShiYanSurvivor() const {
  const SurvivorList subjects = SurvivorsIn(SurvivorWorkStateEnum::RENTI_SHIYAN);
  return subjects.empty() ? nullptr : subjects.front();
}

SurvivorList CampManager::OccupationSurvivors(RoleId role) const {
  return Where(_survivors, [role](const SurvivorInst& survivor) { return survivor.RoleId() == role; });
}

Talent CampManager::OccupationTalent(RoleId role) const {
  // Summed in 64 bits and then capped: levels 3 and 4 give 7, or the cap if that is lower.
  int64_t sum = 0;
  for (const SurvivorPtr& survivor : OccupationSurvivors(role)) sum += survivor->FinalOccupationLevel();
  return {role, std::min(SaturateToInt(sum), Global(kCampTalentLevelCap))};
}

void CampManager::AddSurvivor(SurvivorPtr survivor, bool fromInit) {
  ++Stats().survivorCounter;
  AddToTally(survivorCounter);
  survivor->Join();
  _survivors.push_back(survivor);
  // Founders come with fromInit set, so they are neither marked as new nor logged as arrivals.
  if (!fromInit) {
    survivor->isNew = true;
    // exchange returns the old flag while setting it, so only the first survivor to join after the
    // start of the run is logged.
    if (!std::exchange(_isNewSurvivorAdded, true)) {
      AddLogInst(LogTypeEnum::NewSurvivor, survivor->NickNameLocalization());
    }
  }
  Game().NotifySurvivorChange();
}

void CampManager::Bury(SurvivorPtr survivor, SurvivorDeadTypeEnum deadType) {
  // Stops when the survivor is not in the roster, so burying twice neither adds a second entry nor
  // changes the day and cause of death.
  if (std::erase(_survivors, survivor) == 0) return;
  survivor->DeadType = deadType;
  survivor->DeadDay = Day();
  _deadSurvivors.push_back(std::move(survivor));
}

void CampManager::SurvivorDead(SurvivorPtr survivor, SurvivorDeadTypeEnum deadType) {
  ++Stats().survivorDeadCounter;
  survivor->SetIsDead(true);
  Bury(survivor, deadType);
  if (deadType == SurvivorDeadTypeEnum::TanSuo && !std::exchange(_hasSurvivorDeadTanSuo, true)) {
    AddLogInst(LogTypeEnum::FirstSurvivorTanSuoDead, survivor->NickNameLocalization());
  }
  if (const BuildPtr post = survivor->GlyBuild()) {
    post->isGlyTip = true;
    Game().NotifyBuildChange();
  }
  Game().NotifySurvivorChange();
}

void CampManager::MoveSurvivorToDead() {
  // Bury erases from _survivors, which is why the loop runs over the separate list from Where.
  for (const SurvivorPtr& fallen : Where(_survivors, std::mem_fn(&SurvivorInst::IsDead))) {
    AddReport(ReportId::kSurvivorDied, fallen->Id());
    MoveSurvivorToDead(fallen);
    if (!std::exchange(_hasSurvivorDeadKilled, true)) {
      AddLogInst(LogTypeEnum::FirstSurvivorKilled, fallen->NickNameLocalization());
    }
  }
}

void CampManager::MoveSurvivorToDead(SurvivorPtr survivor) {
  Bury(std::move(survivor), SurvivorDeadTypeEnum::Killed);
}

void CampManager::QuZhuSurvivor(SurvivorPtr survivor) {
  std::erase(_survivors, survivor);
  Game().NotifySurvivorChange();
}

}  // namespace velkaro
