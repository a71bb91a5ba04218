/*
 * Starts the auto-save routine once and follows it through the title, a run by day and the same
 * run at night: only the day may store anything.
 */
#include "game/game_auto_save.h"

#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "camp/camp_manager.h"
#include "driver/prepared_runs.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"

namespace velkaro {
namespace {

using GameAutoSaveTest = GameTest;

TEST_F(GameAutoSaveTest, OnceStartedItSavesALiveRunByDayOnly) {
  // Deletes the stored run first, so finding the key afterwards proves a save within these 5.1
  // seconds.
  const auto savesInOneInterval = [this] {
    PersistentData::Delete(kSavedRunKey);
    Wait(5.1f);
    return PersistentData::HasKey(kSavedRunKey);
  };
  BootToTitle();
  auto& autoSave = Scene().Root().AddChild().Add<GameAutoSave>();
  autoSave.StartRoutine(autoSave.AutoSave());
  EXPECT_FALSE(savesInOneInterval());
  StartNewRun();
  EXPECT_TRUE(savesInOneInterval());
  Camp().DayState().SetDayState(CampDayStateEnum::Night);
  EXPECT_FALSE(savesInOneInterval());
}

}  // namespace
}  // namespace velkaro
