#include <ranges>

#include "driver/prepared_runs.h"
#include "support/control_sweep.h"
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
      // "A > B" is a tap on A and then on B.
      for (const auto step : std::views::split(std::string_view(control), std::string_view(" > ")))
        Tap(std::string_view(step.begin(), step.end()));
      Frames(2);
      EXPECT_TRUE(IsShown(opens)) << control;
      EXPECT_THAT(TakeErrors(), IsEmpty()) << control;
      if (IsShown(opens)) Tap(back);
      while (velkaro::Canvas().HasModal()) velkaro::Canvas().CloseModal();
      WaitUntil([&] { return !IsShown(opens); }, 5, control);
      EXPECT_TRUE(IsShown("EnterPanel/Screen/NewGame")) << control;
      EXPECT_FALSE(velkaro::Canvas().HasModal()) << control;
    }
  }
  static std::vector<Link> Menus() {
    return {
        {"EnterPanel/Screen/Info", "AboutPanel", "AboutPanel/Content/BackBtn"},
        {"EnterPanel/Screen/Language", "LanModal", "LanModal/Close"},
        {"EnterPanel/Screen/Setup", "SetupMobileModal", "SetupMobileModal/Content/Close"},
        {"EnterPanel/Screen/Setup > SetupMobileModal/Content/Lan", "LanModal", "LanModal/Close"},
        {"EnterPanel/Screen/Setup > SetupMobileModal/Content/Resolution", "ResolutionModal",
         "ResolutionModal/Content/Close"},
        {"EnterPanel/Screen/Setup > SetupMobileModal/Content/ExitBtn", "Dialog", "Dialog/Content/CancelBtn"},
        {"EnterPanel/TuJianBtn", "TuJianModal", "TuJianModal/Content/Close"},
        {"EnterPanel/LongNightBtn", "LongNightPanel", "LongNightPanel/BackBtn"},
        {"EnterPanel/XinYuanBtn", "XinYuanModal", "XinYuanModal/Content/Close"},
        {"EnterPanel/LiBaoBtn", "LiBaoModal", "LiBaoModal/Content/Close"},
        {"EnterPanel/FaZheBtn", "FaZheLockModal", "FaZheLockModal/Content/Close"},
        {"EnterPanel/SmallScreen/Text0Label", "LeaderboardModal", "LeaderboardModal/Content/Close"},
        {"EnterPanel/SmallScreen/Text1Label", "LeaderboardModal", "LeaderboardModal/Content/Close"},
        {"EnterPanel/SmallScreen/Text2Label", "LeaderboardModal", "LeaderboardModal/Content/Close"},
        {"EnterPanel/SmallScreen/Text3Label", "LeaderboardModal", "LeaderboardModal/Content/Close"}};
  }
};

TEST_F(TitleLinksTest, EveryControlWithNoRunStored) {
  BootToTitle();
  std::vector<Link> links = Menus();
  links.push_back(
      {"EnterPanel/Screen/NewGame", "DifficultChooseModal", "DifficultChooseModal/Content/Close"});
  ExpectLinks(links);
}

TEST_F(TitleLinksTest, EveryControlWithARunStored) {
  BootToTitle();
  StartNewRun();
  SaveAndLeaveRun();
  BootToTitle();
  std::vector<Link> links = Menus();
  links.push_back({"EnterPanel/Screen/ContinueGame", "Dialog", "Dialog/Content/CancelBtn"});
  links.push_back({"EnterPanel/Screen/NewGame", "Dialog", "Dialog/Content/CancelBtn"});
  ExpectLinks(links);
}

// Every control of the dialogs that the title opens, and of those that they open, logs no error.
TEST_F(TitleLinksTest, EveryControlOfTheTitlesDialogs) {
  BootToTitle();
  ControlSweep sweep(*this, "EnterPanel/Screen/NewGame", [this] { return TakeErrors(); });
  for (const Link& link : Menus()) {
    if (link.control.find(" > ") == std::string::npos) sweep.Run(link.control, 2);
  }
}

}  // namespace
}  // namespace velkaro
