#pragma once

#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "rules/healther.h"

namespace velkaro {

// A running commentary on the units, for developers. A busy night makes thousands of lines a second, so it is
// off until somebody turns it on.
struct FightLog {
  bool isOn = false;
};

template <class... Args>
void LogFight(fmt::format_string<Args...> format, Args&&... args) {
  if (Service<FightLog>().isOn) LogInfo(format, std::forward<Args>(args)...);
}

// "ZombieInst-<id> Play Temp Anim skill"
inline void LogUnit(const Healther* unit, std::string_view what, std::string_view detail = {}) {
  if (!unit || !Service<FightLog>().isOn) return;
  LogInfo("{}-{} {}{}{}", TypeName(typeid(*unit)), unit->Id(), what, detail.empty() ? "" : " ", detail);
}

}  // namespace velkaro
