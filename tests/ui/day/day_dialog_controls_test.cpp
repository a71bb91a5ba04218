#include "day_fixture.h"
#include "engine/core/error.h"
#include "ui/framework/ui_event_listener.h"

namespace velkaro {
namespace {

using testing::IsEmpty;

// Each dialog that the day screen opens, by the control that opens it.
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

// Every control of those dialogs, tapped as it stands, logs no error.
class DayDialogControlsTest : public DayTest {
 protected:
  void CloseAll() {
    Wait(4);
    if (IsShown("InfoTip")) TapAt({1, 1});
    if (Ui().HasSharedDialog()) {
      Ui().CloseTipDialog();
      Ui().CloseDialog();
      Ui().CloseDialog2();
    }
    while (Ui().HasModal()) Ui().CloseModal();
    Frames();
  }
  std::vector<Ref<UIEventListener>> Controls() const {
    const Ref<Object> dialog = Ui().ActiveModal();
    if (!dialog) return {};
    return dialog->AllInChildren<UIEventListener>();
  }
  // Opens each dialog afresh for each of its controls, which may change the camp but must leave the day.
  void TapEveryControl() {
    for (const char* opener : kOpeners) {
      if (!IsShown(opener)) continue;
      Tap(opener);
      Frames(2);
      const size_t count = Controls().size();
      EXPECT_GT(count, 0u) << opener;
      CloseAll();
      for (size_t index = 0; index < count; ++index) {
        Tap(opener);
        Frames(2);
        const std::vector<Ref<UIEventListener>> controls = Controls();
        if (index >= controls.size()) break;
        Object& control = controls[index]->Self();
        const std::string path = PathOf(control);
        // One that is hidden, or out of reach, is no control for a player.
        if (control.IsActive()) {
          try {
            Tap(control);
          } catch (const Error&) {
          }
        }
        Frames(2);
        EXPECT_THAT(TakeErrors(), IsEmpty()) << path;
        CloseAll();
        EXPECT_THAT(TakeErrors(), IsEmpty()) << path;
        ASSERT_TRUE(IsShown("DayPanel/EndButton")) << path << " left the day screen";
      }
    }
  }
  static std::string PathOf(const Object& object) {
    std::string path = object.Name();
    for (Ref<Object> parent = object.Parent(); parent && parent->Parent(); parent = parent->Parent())
      path = parent->Name() + "/" + path;
    return path;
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
