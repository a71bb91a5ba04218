#include "day_fixture.h"
#include "support/control_sweep.h"

namespace velkaro {
namespace {

// Each dialog that the day screen opens, by the control that opens it, besides the sheets of its lists.
const char* const kOpeners[] = {
    "DayPanel/YiQing",
    "DayPanel/TalentBtn",
    "DayPanel/ZombieInfoBtn",
    "DayPanel/TradeBtn",
    "DayPanel/NewSurvivorBtn",
    "DayPanel/Right/CangkuBtn",
    "DayPanel/Right/PropBtn",
    "DayPanel/Right/WeaponBtn",
    "DayPanel/Right/CaiLiaoBtn",
    "DayPanel/Right/TanSuoBtn",
    "DayPanel/Bottom/SurvivorPanel/MoreButton",
};

// Every control of those dialogs and of the dialogs they open, tapped as it stands, logs no error.
class DayDialogControlsTest : public DayTest {
 protected:
  void TapEveryControl() {
    ControlSweep sweep(*this, "DayPanel/EndButton", [this] { return TakeErrors(); });
    for (const char* opener : kOpeners) sweep.Run(opener, 2);
    // The sheets of the buildings and of the survivors.
    for (const std::string list : {"DayPanel/BuildList", "DayPanel/Bottom/SurvivorPanel/SurvivorList"}) {
      for (const std::string& row : RowNames(list)) sweep.Run(list + "/Viewport/Content/" + row, 2);
    }
  }
};

TEST_F(DayDialogControlsTest, OnTheFirstDay) {
  EnterDay();
  TapEveryControl();
}

TEST_F(DayDialogControlsTest, OnALateDay) {
  StartLateRun();
  Camp().TradeEvent().hasTrader = true;
  EnterDay();
  TapEveryControl();
}

}  // namespace
}  // namespace velkaro
