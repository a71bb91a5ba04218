// A stretch of a run played with one device alone: a field prop used at night, a pile cleared by day, a
// button tapped as its list is made anew, a list scrolled to its far end and a dialog closed. And how far the
// gamepad's pointer travels for a tap.

#include "camp/game_manager.h"
#include "camp/items/inventory_item.h"
#include "camp/items/item_slot.h"
#include "config/item_rows.h"
#include "driver/prepared_runs.h"
#include "engine/ui/widget.h"
#include "night/piles/la_ji_mono.h"
#include "night/piles/la_jis.h"
#include "support/game_test.h"
#include "ui/framework/canvas_ui.h"
#include "ui/night/night_props.h"

namespace velkaro {
namespace {

const std::string kCards = "BuildListModal/Content/List/Viewport/Content";
const std::string kProps = "NightPanel/PropList/Viewport/Content";
const std::string kWorkers = "LaJiChooseSurvivorModal/Content/List/Viewport/Content";
constexpr int kUsedByNight = 2;
// A pile is drawn a little above its foot.
constexpr Vec2 kHeap{0, 0.3f};

std::string TopName() {
  const Ref<Object> top = Canvas().TopWindow();
  return top ? top->Name() : "";
}

bool NeedsScrolling(const Object& item) {
  return item.Get<Widget>().VisibleRect() != item.Get<Widget>().WorldRect();
}

class DevicesTest : public GameTest, public testing::WithParamInterface<InputDevice> {
 protected:
  // The last of the night's props, which the list holds beyond its end.
  void UseTheLastProp() {
    const Object& cells = WaitFor(kProps);
    const Ref<Object> last = cells.Children().back();
    ASSERT_TRUE(NeedsScrolling(*last)) << "the list of props needs no scrolling";
    const std::string prop = NightProps::Slots().back()->Item()->ID;
    Tap(*last);
    Tap(WaitFor("NightPanel/PropUse/Mask/Content/UseBtn", 3));
    EXPECT_EQ(Camp().Warehouse().Num(ItemType::Prop, prop), 0) << "prop " << prop;
  }

  // From the pile on the field: its dialog, the first worker, and once the worker is done, what it held.
  void ClearAPile() {
    ASSERT_FALSE(Camp().LaJis.empty());
    const std::shared_ptr<LaJiInst> pile = Camp().LaJis.front();
    WaitUntil([&] { return !!LaJis::Instance().PileOf(*pile); }, 5, "the pile on the field");
    const Ref<LaJiMono> heap = LaJis::Instance().PileOf(*pile);
    TapWorld(heap->Self().Position() + kHeap);
    Tap(WaitFor("LaJiModal/Content/Survivor", 3));
    Tap(WaitFor(kWorkers + "/#0/AddBtn", 3));
    Tap(WaitFor("LaJiModal/Content/OkBtn", 3));
    WaitUntil([&] { return heap->State() == LaJiState::Finish; }, 60, "the pile to be cleared");
    Tap(heap->Child("Canvas/Finish"));
    Tap(WaitFor("LaJiFinishModal/Content/OkBtn", 3));
    WaitUntil([] { return TopName() == "DayPanel"; }, 5, "the day");
    EXPECT_EQ(std::ranges::count(Camp().LaJis, pile), 0) << "its finds were not taken";
  }
};

TEST_P(DevicesTest, OneDeviceAlonePlaysANightAndTheDayAfter) {
  CampManager& camp = StartNewRun();
  camp.Coins().ModifyCoins(5000);
  for (const cfg::Prop* row : InventoryItem::PropList()) {
    if (row->UseRange == kUsedByNight) camp.Warehouse().AddItem(InventoryItem::GetNewPropItem(row->Id), 1);
  }
  SaveAndLeaveRun();
  SetInputDevice(GetParam());
  BootToTitle();
  EXPECT_EQ(ContinueToNextMorning({.atNight = [this] { UseTheLastProp(); }}), 2);
  ClearAPile();

  // The day's list of buildings is made anew, as when a building finishes, while the pointer is on its way to
  // the button that adds one: the new button takes the tap.
  const std::string add = "DayPanel/BuildList/Viewport/Content/BuildAddBtn";
  const Ref<Object> old = At(add);
  int frames = 0;
  AfterEachFrame() = [&frames] {
    if (frames++ == 0) Game().NotifyBuildChange();
  };
  const std::shared_ptr<void> unhook(nullptr, [](void*) { AfterEachFrame() = nullptr; });
  Tap(add);
  EXPECT_FALSE(old) << "the list was not made anew";
  const Object& cards = WaitFor(kCards);
  const Ref<Object> last = cards.Children().back();
  ASSERT_TRUE(NeedsScrolling(*last)) << "the list of buildings needs no scrolling";
  Tap(last->Child("BuildBtn"));
  WaitUntil([] { return TopName() == "BuildChooseModal"; }, 5, "the map of plots");
  Back();
  WaitUntil([] { return TopName() == "BuildListModal"; }, 5, "the list again");
  Back();
  WaitUntil([] { return TopName() == "DayPanel"; }, 5, "the day");
}

// A player steering the gamepad's pointer stops as soon as it is well inside a control, and does not travel
// on to its middle.
using GamepadPointerTest = GameTest;

TEST_F(GamepadPointerTest, StopsJustInsideAControlOnTheSideItComesFrom) {
  StartNewRun();
  SaveAndLeaveRun();
  SetInputDevice(InputDevice::Gamepad);
  BootToTitle();
  ContinueToNextMorning();
  WaitUntil([] { return TopName() == "DayPanel"; }, 10, "the day");
  const std::string end = "DayPanel/EndButton";
  const Rect button = WaitFor(end).Get<Widget>().VisibleRect();
  const Vec2 start{button.min.x - button.Width(), button.Center().y};
  MoveTo(start);
  Tap(end);
  const Vec2 rest = Input().VirtualMouse()->position;
  EXPECT_TRUE(button.Contains(rest)) << "the pointer rests outside the button";
  EXPECT_LT(rest.x, button.At({0.25f, 0}).x) << "the pointer travelled on towards the middle";
  WaitUntil([] { return TopName() == "FightConfirmModal"; }, 5, "the question before the night");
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
