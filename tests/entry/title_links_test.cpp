#include "driver/prepared_runs.h"
#include "support/game_test.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

using testing::IsEmpty;

struct Link {
  std::string control;
  // What then shows, and the control of it that leads back.
  std::string opens;
  std::string back;
};

// Every control of the title screen leads to its page, which leads back to the title, and nothing logs an
// error on the way.
class TitleLinksTest : public GameTest {
 protected:
  void ExpectLinks(const std::vector<Link>& links) {
    for (const auto& [control, opens, back] : links) {
      Tap("EnterPanel/" + control);
      Frames(2);
      EXPECT_TRUE(IsShown(opens)) << control;
      EXPECT_THAT(TakeErrors(), IsEmpty()) << control;
      if (IsShown(opens)) Tap(back);
      WaitUntil([&] { return !IsShown(opens); }, 5, control);
      EXPECT_TRUE(IsShown("EnterPanel/Screen/NewGame")) << control;
      EXPECT_FALSE(velkaro::Canvas().HasModal()) << control;
    }
  }
  static std::vector<Link> Menus() {
    return {{"Screen/Info", "AboutPanel", "AboutPanel/Content/BackBtn"},
            {"Screen/Language", "LanModal", "LanModal/Close"},
            {"Screen/Setup", "SetupMobileModal", "SetupMobileModal/Content/Close"},
            {"TuJianBtn", "TuJianModal", "TuJianModal/Content/Close"},
            {"LongNightBtn", "LongNightPanel", "LongNightPanel/BackBtn"},
            {"XinYuanBtn", "XinYuanModal", "XinYuanModal/Content/Close"},
            {"LiBaoBtn", "LiBaoModal", "LiBaoModal/Content/Close"},
            {"FaZheBtn", "FaZheLockModal", "FaZheLockModal/Content/Close"},
            {"SmallScreen/Text0Label", "LeaderboardModal", "LeaderboardModal/Content/Close"},
            {"SmallScreen/Text1Label", "LeaderboardModal", "LeaderboardModal/Content/Close"},
            {"SmallScreen/Text2Label", "LeaderboardModal", "LeaderboardModal/Content/Close"},
            {"SmallScreen/Text3Label", "LeaderboardModal", "LeaderboardModal/Content/Close"}};
  }
};

TEST_F(TitleLinksTest, EveryControlWithNoRunStored) {
  BootToTitle();
  std::vector<Link> links = Menus();
  links.push_back({"Screen/NewGame", "DifficultChooseModal", "DifficultChooseModal/Content/Close"});
  ExpectLinks(links);
}

TEST_F(TitleLinksTest, EveryControlWithARunStored) {
  BootToTitle();
  StartNewRun();
  SaveAndLeaveRun();
  BootToTitle();
  std::vector<Link> links = Menus();
  links.push_back({"Screen/ContinueGame", "Dialog", "Dialog/Content/CancelBtn"});
  links.push_back({"Screen/NewGame", "Dialog", "Dialog/Content/CancelBtn"});
  ExpectLinks(links);
}

}  // namespace
}  // namespace velkaro
