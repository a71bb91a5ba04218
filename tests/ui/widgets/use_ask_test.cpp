/*
 * Drives two item dialogs, the one that asks whether to use an item and the one that shows a
 * status effect, through the running UI. A test puts stock in the camp's warehouse or an effect on
 * a survivor, shows the modal, then reads and taps its nodes by path. Answers to the use question
 * collect in one string, so their order across several dialogs can be checked at the end.
 */
#include "app/translation.h"
#include "camp/supplies/supplier_effect.h"
#include "camp/survivors/survivor_inst.h"
#include "driver/prepared_runs.h"
#include "rules/ids.h"
#include "support/sounds.h"
#include "support/ui_test.h"
#include "ui/widgets/items/inventory_use_ask_modal.h"
#include "ui/widgets/items/status_info_modal.h"

namespace velkaro {
namespace {

const std::string kAsk = "InventoryUseAskModal/Content/";

class UseAskTest : public UiTest {
 protected:
  UseAskTest() { StartNewRun(); }

  // Items are compared by value, so the slot found need not hold the very object passed in. Null
  // if nothing in the warehouse matches.
  static SlotPtr Stock(ItemPtr item, int units) {
    Camp().Warehouse().AddItem(item, units);
    for (const SlotPtr& slot : Camp().Warehouse().ItemSlots()) {
      if (*slot->Item() == *item) return slot;
    }
    return nullptr;
  }
  InventoryUseAskModal& Ask() { return Ui().ShowModal<InventoryUseAskModal>(); }
  // What the callback heard: "+" for use, "-" for no.
  InventoryUseAskModal::UseAction Record() {
    return {Ui().Self(), [this](bool use, const ItemPtr&) { _heard += use ? "+" : "-"; }};
  }

  std::string _heard;
};

TEST_F(UseAskTest, APropShowsWhetherItCanBeUsedNow) {
  // The props mirror each other: the flare can be used by day, the freezer by night. Out of their
  // hours they differ, as the freezer shows a tip and the flare shows neither tip nor button.
  const struct {
    PropId prop;
    CampDayStateEnum state;
    bool tip;
    bool ok;
  } cases[] = {
      {kSignalFlare, CampDayStateEnum::Day, false, true},
      {kFlashFreezer, CampDayStateEnum::Day, true, false},
      {kSignalFlare, CampDayStateEnum::Night, false, false},
      {kFlashFreezer, CampDayStateEnum::Night, false, true},
  };
  for (const auto& [prop, state, tip, ok] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", prop.Key(), state == CampDayStateEnum::Day ? "day" : "night"));
    Camp().DayState().SetDayState(state);
    Ask().Set(Stock(InventoryItem::GetNewPropItem(prop.Key()), 2));
    Frames();
    EXPECT_EQ(IsShown(kAsk + "Tip"), tip);
    EXPECT_EQ(IsShown(kAsk + "OkBtn"), ok);
    if (ok && state == CampDayStateEnum::Day) {
      EXPECT_EQ(Text(kAsk + "OkBtn"), Translate(TextId("745")));
    }
    Ui().CloseModal();
    Frames();
  }
}

TEST_F(UseAskTest, ClosingAnswersNoAndOkAnswersYesUnlessItsTestFails) {
  const SlotPtr supply = Stock(InventoryItem::GetNewSuppliesItem("3"), 2);
  Ask().SetAudioId(AudioId("87"), AudioId("68")).Set(supply, Record());
  EXPECT_EQ(Text(kAsk + "Num"), "x2");
  EXPECT_FALSE(IsShown(kAsk + "Tip"));
  Tap(kAsk + "Close");
  EXPECT_TRUE(IsPlaying(AudioId("68")));
  Frames();

  bool passes = false;
  // The checker reads the flag by reference, so the same open dialog first refuses OK and then
  // accepts it.
  Ask().SetOkChecker([&](const InventoryItem&) { return passes; }).Set(supply, Record());
  Tap(kAsk + "OkBtn");
  EXPECT_TRUE(Find("InventoryUseAskModal"));
  EXPECT_FALSE(IsPlaying(AudioId("119")));
  passes = true;
  Tap(kAsk + "OkBtn");
  Frames();
  EXPECT_TRUE(IsPlaying(AudioId("119")));
  EXPECT_FALSE(Find("InventoryUseAskModal"));

  // With the close checker answering false, OK still reports a yes but the dialog stays up.
  Ask().SetCloseModalChecker([](const InventoryItem&) { return false; }).Set(supply, Record());
  Tap(kAsk + "OkBtn");
  Frames();
  EXPECT_TRUE(Find("InventoryUseAskModal"));
  // The minus is from Close, the first plus from the OK that passed, the second from the dialog
  // that stayed. The refused tap added nothing.
  EXPECT_EQ(_heard, "-++");
}

TEST_F(UseAskTest, AnEffectTellsWhatIsLeftOfIt) {
  SurvivorInst& survivor = *Camp().Survivors().front();
  survivor.AddSupplierEffect(SupplierEffect::CreateEffect(kAdrenaline), 1);
  survivor.AddSupplierEffect(SupplierEffect::CreateEffect(kBlackCoffee), 1);
  ASSERT_EQ(survivor.SupplierEffects().size(), 2u);
  for (const SupplierEffectPtr& effect : survivor.SupplierEffects()) {
    SCOPED_TRACE(effect->SupplierId().Key());
    Ui().ShowModal<StatusInfoModal>().SetStatus(*effect);
    Frames();
    const std::string left = Text("StatusInfoModal/Content/TimeBg/Time");
    EXPECT_THAT(left, testing::HasSubstr(std::to_string(effect->RemainNum())));
    // The adrenaline's remaining time must open with this wording and the coffee's must not.
    EXPECT_EQ(left.starts_with(Translate(TextId("1080"), {""})), effect->SupplierId() == kAdrenaline);
    EXPECT_EQ(Text("StatusInfoModal/Content/Name"), Translate(TextId(effect->SupplierData().Name)));
    Tap("StatusInfoModal/Content/Close");
    Frames();
    EXPECT_FALSE(Ui().HasModal());
  }
}

}  // namespace
}  // namespace velkaro
