/*
 * Waits five seconds, saves if there is a live camp and it is not night, and repeats without end.
 */
#include "game/game_auto_save.h"

#include "camp/camp_manager.h"
#include "camp/game_manager.h"

namespace velkaro {
namespace {

constexpr float kInterval = 5;

}  // namespace

Routine GameAutoSave::AutoSave() {
  while (true) {
    co_await Seconds(kInterval);
    if (LiveCamp() && !Camp().IsNight()) Game().SaveCampManagerData();
  }
}

}  // namespace velkaro
