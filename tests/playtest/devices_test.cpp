// A stretch of a run played with one device alone: a list scrolled to its far end, a dialog closed, the end
// of the day, the night and the morning after.

#include "driver/prepared_runs.h"
#include "engine/ui/widget.h"
#include "support/game_test.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

const std::string kCards = "BuildListModal/Content/List/Viewport/Content";

std::string TopName() {
  const Ref<Object> top = Canvas().TopWindow();
  return top ? top->Name() : "";
}

class DevicesTest : public GameTest, public testing::WithParamInterface<InputDevice> {};

TEST_P(DevicesTest, OneDeviceAlonePlaysADayANightAndTheMorning) {
  CampManager& camp = StartNewRun();
  camp.Coins().ModifyCoins(5000);
  SaveAndLeaveRun();
  SetInputDevice(GetParam());
  BootToTitle();
  EXPECT_EQ(ContinueToNextMorning(), 2);

  Tap("DayPanel/BuildList/Viewport/Content/BuildAddBtn");
  const Object& cards = WaitFor(kCards);
  const Ref<Object> last = cards.Children().back();
  ASSERT_NE(last->Get<Widget>().VisibleRect(), last->Get<Widget>().WorldRect()) << "it needs no scrolling";
  Tap(last->Child("BuildBtn"));
  WaitUntil([] { return TopName() == "BuildChooseModal"; }, 5, "the map of plots");
  Back();
  WaitUntil([] { return TopName() == "BuildListModal"; }, 5, "the list again");
  Back();
  WaitUntil([] { return TopName() == "DayPanel"; }, 5, "the day");
}

std::string NameOf(const testing::TestParamInfo<InputDevice>& device) {
  constexpr std::array<const char*, 4> kNames{"Any", "Mouse", "Touch", "Gamepad"};
  return kNames[static_cast<size_t>(device.param)];
}

INSTANTIATE_TEST_SUITE_P(, DevicesTest,
                         testing::Values(InputDevice::Mouse, InputDevice::Touch, InputDevice::Gamepad),
                         NameOf);

}  // namespace
}  // namespace velkaro
