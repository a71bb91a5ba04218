/*
 * Plays the day's exit dialog by taps and the escape key. Escape acts on whatever lies on top, and
 * leaving keeps the settings but not the day's changes to the camp.
 */
#include "ui/day/exit_modal.h"
#include "day_fixture.h"

namespace velkaro {
namespace {

using ExitModalTest = DayTest;

const std::string kMenu = "ExitMobileModal/Content/";

TEST_F(ExitModalTest, EscapeClosesWhatIsOnTopAndElseOpensTheMenu) {
  EnterDay();
  Key("escape");
  Tap(kMenu + "ExitBtn");
  // The question that ExitBtn raised lies on top, so this escape takes away that alone; the next
  // one closes the modal beneath.
  Key("escape");
  EXPECT_FALSE(Ui().HasSharedDialog());
  EXPECT_TRUE(Ui().HasModal<ExitModal>());
  Key("escape");
  EXPECT_FALSE(Ui().HasModal());

  Tap("DayPanel/EndButton");
  Ui().ActiveModal()->Add<ModalMaskNoClose>();
  Key("escape");
  EXPECT_EQ(Ui().ActiveModal(), &At("FightConfirmModal"));
}

TEST_F(ExitModalTest, LeavingKeepsTheSettingsAndNotTheDay) {
  EnterDay();
  const int coinsAtDawn = Camp().Coins().GetCurrentCoins();
  // These coins exist only in the running camp, so after leaving the save must still hold the
  // count from dawn.
  Camp().Coins().ModifyCoins(500);
  Tap("DayPanel/ExitBtn");
  Tap(kMenu + "Music");
  Tap(kMenu + "ExitBtn");
  Tap("Dialog2/Content/CancelBtn");
  Tap(kMenu + "Close");
  EXPECT_FALSE(Ui().HasModal());
  EXPECT_LT(PersistentData::GetFloat(kMusicVolumeKey, 1), 1);

  Tap("DayPanel/ExitBtn");
  Tap(kMenu + "ExitBtn");
  Tap("Dialog2/Content/OkBtn");
  WaitForScene("Enter");
  EXPECT_EQ(LiveCamp(), nullptr);
  EXPECT_EQ(GameManager::NowSave()->Coins().GetCurrentCoins(), coinsAtDawn);
}

}  // namespace
}  // namespace velkaro
