/*
 * Drives the piggy bank prop through its dialogs as a player would, staking coins, waiting out the
 * nights and collecting. The fixture puts one bank in the warehouse, Open sets the balance and
 * shows the stake dialog on that bank's slot, and the tests then tap buttons and compare dialog
 * text with the camp's coins and its record of the use. Open has to come first in a test, because
 * the stake helpers look inside that dialog.
 */
#include "../day/day_fixture.h"
#include "camp/items/item_slot.h"
#include "camp/state/prop_use_inst.h"
#include "engine/ui/text_field.h"
#include "engine/ui/widget.h"
#include "rules/ids.h"
#include "ui/features/piggy_bank/piggy_bank_modals.h"

namespace velkaro {
namespace {

const std::string kStake = "PiggyBankUseConfirmModal/Content/";

class PiggyBankTest : public DayTest {
 protected:
  PiggyBankTest() {
    EnterDay();
    Camp().Warehouse().AddItem(InventoryItem::GetNewPropItem(kPiggyBank.Key()), 1);
  }

  // Looks the bank up afresh on each call; null means that none is left, which is how a test sees
  // that staking used it up.
  SlotPtr Slot() const {
    for (const SlotPtr& slot : Camp().Warehouse().ItemSlots())
      if (slot->Item()->Is(ItemType::Prop, kPiggyBank.Key())) return slot;
    return nullptr;
  }
  // As the props dialog opens it.
  void Open(int coins) {
    Camp().Coins().InitializeCoins(coins);
    Ui().ShowModal<PiggyBankUseConfirmModal>().Set(Slot());
    Frames();
  }
  std::string Stake() const { return At(kStake + "Cost").Get<TextField>().Text(); }
  void TypeStake(std::string_view text) {
    Tap(kStake + "Cost");
    // Six presses outlast the longest stake here, the four digits of 1200, so the typed text
    // replaces the old value.
    for (int i = 0; i < 6; ++i) Key("backspace");
    Type(text);
    Key("return");
  }
  PropUsePtr Use() const { return Camp().FindPropUse(kPiggyBank); }
  void TapUse() {
    const auto& uses = Camp().PropUseInsts();
    // List entries are addressed by position, so the use's index in the camp's list doubles as its
    // child number.
    Tap(fmt::format("DayPanel/PropList/Viewport/Content/#{}", std::ranges::find(uses, Use()) - uses.begin()));
  }
};

TEST_F(PiggyBankTest, ATypedStakeIsMadeAWholeNumberOfStepsWithinTheBalance) {
  Open(1234);
  // With 1234 coins, 5000 is cut to the balance and rounded down to 1200, 650 rounds down to 600,
  // and both 99 and a word become one step of 100.
  for (const auto& [typed, stake] :
       {std::pair{"5000", "1200"}, {"99", "100"}, {"many", "100"}, {"650", "600"}}) {
    TypeStake(typed);
    EXPECT_EQ(Stake(), stake) << typed;
  }
}

TEST_F(PiggyBankTest, PlusAndMinusStopAtTheBalanceAndAtOneStep) {
  Open(350);
  // The stake opens at 100, so minus is refused at once. Two pluses reach 300; a third would need
  // 400 of the 350 coins.
  Tap(kStake + "JianButton");
  EXPECT_EQ(Text("UiTip"), "That is the least you can put in.");
  Tap(kStake + "JiaButton");
  Tap(kStake + "JiaButton");
  EXPECT_EQ(Stake(), "300");
  Tap(kStake + "JiaButton");
  EXPECT_EQ(Text("UiTip"), "There is no more to put in.");
  EXPECT_EQ(Stake(), "300");
}

TEST_F(PiggyBankTest, HoldingPlusOrMinusStepsAsFarAsTheStakeGoesAndSaysWhereItStops) {
  Open(350);
  const auto hold = [&](const std::string& button) {
    TapAt(At(kStake + button).AsWidget()->VisibleRect().Center(), 1.2f);
  };
  hold("JiaButton");
  EXPECT_EQ(Stake(), "300");
  EXPECT_EQ(Text("UiTip"), "There is no more to put in.");
  hold("JianButton");
  EXPECT_EQ(Stake(), "100");
  EXPECT_EQ(Text("UiTip"), "That is the least you can put in.");
}

TEST_F(PiggyBankTest, AStakeIsLockedForItsNightsAndPaysOutWithItsShareAfterASave) {
  Open(1000);
  Tap(kStake + "JiaButton");
  Tap(kStake + "OkBtn");
  EXPECT_FALSE(Ui().HasModal());
  EXPECT_EQ(Text("UiTip"), "200 coins are locked away for 5 nights");
  EXPECT_EQ(Camp().Coins().GetCurrentCoins(), 800);
  EXPECT_FALSE(Slot());
  ASSERT_TRUE(Use());
  EXPECT_EQ(Use()->ParamVal.Coin, 200);
  EXPECT_TRUE(Use()->ParamVal.Ratio >= 20 && Use()->ParamVal.Ratio < 60) << Use()->ParamVal.Ratio;
  // Fixing the drawn ratio makes the payout exact: 200 coins plus 7 percent is 214.
  Use()->ParamVal.Ratio = 7;

  TapUse();
  EXPECT_EQ(Text("PiggyBankUsingModal/Content/Panel3/Val"), "5 nights");
  EXPECT_EQ(Text("PiggyBankUsingModal/Content/Panel2/Val"), "20% to 60%");
  Tap("PiggyBankUsingModal/Content/OkBtn");
  for (int night = 0; night < 5; ++night) {
    BeginNight();
    BeginMorning();
  }
  EnterDay();  // saved and loaded
  ASSERT_TRUE(Use() && Use()->IsOver());
  const int coins = Camp().Coins().GetCurrentCoins();
  TapUse();
  EXPECT_EQ(Text("PiggyBankUsingEndModal/Content/Title"), "214 Coins to Collect");
  // Put off: it waits.
  Tap("PiggyBankUsingEndModal/Content/CancelBtn");
  EXPECT_EQ(Camp().Coins().GetCurrentCoins(), coins);
  TapUse();
  Tap("PiggyBankUsingEndModal/Content/OkBtn");
  EXPECT_EQ(Camp().Coins().GetCurrentCoins(), coins + 214);
  EXPECT_FALSE(Use());
}

TEST_F(PiggyBankTest, NothingIsStakedOnceThePiggyBankHasGone) {
  Open(1000);
  // The open dialog still holds the slot, but OK must go by what the warehouse has now.
  Camp().Warehouse().ReduceItem(Slot(), 1);
  Tap(kStake + "OkBtn");
  EXPECT_TRUE(IsShown("PiggyBankUseConfirmModal"));
  EXPECT_FALSE(Find("UiTip") && IsShown("UiTip"));
  EXPECT_EQ(Camp().Coins().GetCurrentCoins(), 1000);
  EXPECT_FALSE(Use());
}

}  // namespace
}  // namespace velkaro
