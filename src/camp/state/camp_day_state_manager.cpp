/*
 * Keeps the day count and the time of day, writes both to the save and checks them. Starting a run
 * sets them silently, while SetDayState also notifies the game.
 */
#include "camp/state/camp_day_state_manager.h"

#include <algorithm>

#include "camp/game_manager.h"
#include "camp/save_checks.h"
#include "engine/io/json_archive.h"

namespace velkaro {

void CampDayStateManager::InitializeDayState(CampDayStateEnum state) {
  _currentDayStateEnum = state;
  _day = 1;
}

void CampDayStateManager::AddDay() { _day = std::min(_day + 1, kLargestStoredLevel); }

void CampDayStateManager::SetDayState(CampDayStateEnum state) {
  _currentDayStateEnum = state;
  Game().NotifyDateStateChange(state);
}

void CampDayStateManager::Serialize(JsonArchive& archive) {
  archive.Field("_currentDayStateEnum", _currentDayStateEnum);
  archive.Field("_day", _day);
  archive.KeepUnknown(_newerFields);
}

void CampDayStateManager::Validate() const {
  // The last argument is the highest state accepted, so it must change if one is added after
  // Night.
  RequireEnum("The time of day", _currentDayStateEnum, CampDayStateEnum::Night);
  RequireLevel("The day", _day);
}

}  // namespace velkaro
