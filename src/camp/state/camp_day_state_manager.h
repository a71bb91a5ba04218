#pragma once

#include "engine/io/newer_fields.h"

namespace velkaro {

class JsonArchive;

// The numbers are saved.
enum class CampDayStateEnum { Day, Night };

// The run's calendar. The counter moves on in the settlement, so the morning news is read while it is still
// night.
class CampDayStateManager {
 public:
  void InitializeDayState(CampDayStateEnum state);
  int Day() const { return _day; }
  // The last day that a save keeps is the last there is: a run past it could no longer be saved.
  void AddDay();
  CampDayStateEnum GetCurrentDayState() const { return _currentDayStateEnum; }
  // Announced even when nothing changes.
  void SetDayState(CampDayStateEnum state);

  void Serialize(JsonArchive& archive);
  void Validate() const;

 private:
  CampDayStateEnum _currentDayStateEnum = CampDayStateEnum::Day;
  int _day = 0;
  NewerFields _newerFields;
};

}  // namespace velkaro
