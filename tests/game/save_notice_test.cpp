// The notice of a save that did not reach the disk, when the scene changes under it.

#include "app/persistent_data.h"
#include "app/scenes.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "support/game_test.h"

namespace velkaro {
namespace {

using SaveNoticeTest = GameTest;

constexpr std::string_view kSaveFailed = "The game could not be saved. Your last save is kept.";

// A save that fails in the frame that leaves a scene is told on the next one, whichever way it goes: into
// the run, or back to the title by way of the loading screen.
TEST_F(SaveNoticeTest, AFailedSaveToldAsTheSceneChangesIsShownOnTheNextScene) {
  struct Case {
    std::string_view to;
    void (*load)();
  };
  BootToTitle();
  for (const Case& change : {Case{"Game", LoadGameScene}, Case{"Enter", LoadEnterScene}}) {
    SCOPED_TRACE(change.to);
    BlockSaves();
    PersistentData::Save();
    change.load();
    UnblockSaves();
    EXPECT_EQ(TakeErrors().size(), 1u);
    WaitForScene(change.to);
    Wait(0.6f);
    ASSERT_TRUE(IsShown("UiTip"));
    EXPECT_EQ(Text("UiTip"), kSaveFailed);
    EXPECT_GT(At("UiTip").Get<Widget>().Opacity(), 0.5f);
    // It stands for its time once, and the scene after does not show it again.
    Wait(3);
    EXPECT_EQ(At("UiTip").Get<Widget>().Opacity(), 0);
  }
}

}  // namespace
}  // namespace velkaro
