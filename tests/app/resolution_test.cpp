#include "app/resolution.h"

#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/app/screen.h"
#include "support/fresh_test.h"

namespace velkaro {
namespace {

using ResolutionTest = FreshTest;

TEST_F(ResolutionTest, AnythingButTwoWholeNumbersOrFullScreenGivesTheDefaultRow) {
  TablesUtil::Load();
  SetGlobal(kDefaultResolutionId, "2");
  for (const char* stored :
       {"", "800", "800x", "x600", "-800x600", "8.5x6", "1x2x3", "99999999999x1", "1280x0", "0x720"}) {
    PersistentData::SetString(SK_RESOLUTION, stored);
    EXPECT_EQ(GetSaveResolution(), glm::ivec2(1366, 768)) << stored;
  }
  PersistentData::SetString(SK_RESOLUTION, "0x0");
  EXPECT_EQ(GetSaveResolution(), glm::ivec2(0, 0));
}

TEST_F(ResolutionTest, TheChoiceIsKeptAndAppliedWithinTheDisplay) {
  const auto applied = [this](int width, int height, bool fullScreen) {
    SaveResolution(width, height, fullScreen);
    Restart();
    std::string asked;
    Screen().SetDisplaySize({1920, 1200});
    const Tracked listening;
    Screen().OnResolutionAsked.Connect(listening, [&](glm::ivec2 size, bool full) {
      asked = full ? "full" : fmt::format("{}x{}", size.x, size.y);
    });
    ApplySavedResolution();
    return asked;
  };
  EXPECT_EQ(applied(1280, 720, false), "1280x720");
  EXPECT_EQ(applied(3840, 2160, false), "1920x1080");
  EXPECT_EQ(applied(1280, 720, true), "full");
  EXPECT_EQ(PersistentData::GetString(SK_RESOLUTION), "0x0");
}

// A laptop's display holds less than the size chosen: the full-screen key there and back is no new choice.
TEST_F(ResolutionTest, TheKeyBackFromFullScreenKeepsAChoiceTheDisplayScaledDown) {
  Screen().SetDisplaySize({1366, 768});
  glm::ivec2 window{0};
  const Tracked listening;
  Screen().OnResolutionAsked.Connect(listening, [&](glm::ivec2 size, bool full) {
    if (!full) window = size;
  });
  SaveResolution(1920, 1080, false);
  ApplySavedResolution();
  ASSERT_EQ(window, glm::ivec2(1365, 768));

  SwitchSavedFullScreen(window, true);
  EXPECT_EQ(PersistentData::GetString(SK_RESOLUTION), "0x0");
  SwitchSavedFullScreen(window, false);
  EXPECT_EQ(PersistentData::GetString(SK_RESOLUTION), "1920x1080");
  EXPECT_EQ(window, glm::ivec2(1365, 768));

  // A window of another size is what the player made it.
  SwitchSavedFullScreen(window, true);
  SwitchSavedFullScreen({1000, 700}, false);
  EXPECT_EQ(PersistentData::GetString(SK_RESOLUTION), "1000x700");
}

// What the last game scaled down is none of the next one's: started again with full screen stored, the key
// back to a window of the display's size keeps that size, not a choice that an earlier start could not hold.
TEST_F(ResolutionTest, AGameStartedAgainKeepsNoScaledChoiceOfTheOneBefore) {
  Screen().SetDisplaySize({1920, 1200});
  SaveResolution(3840, 2160, false);
  ApplySavedResolution();
  SwitchSavedFullScreen({1920, 1080}, true);
  ASSERT_EQ(PersistentData::GetString(SK_RESOLUTION), "0x0");

  Restart();
  Screen().SetDisplaySize({1920, 1080});
  ApplySavedResolution();
  SwitchSavedFullScreen({1920, 1080}, false);
  EXPECT_EQ(PersistentData::GetString(SK_RESOLUTION), "1920x1080");
}

}  // namespace
}  // namespace velkaro
