/*
 * Exercises the older role screen and its dialogs: the three-card panel with its confirmation, the
 * occupation chooser with its pager, and the video offer. The tests open them directly on the
 * canvas, since no tap leads there, and then go on by tapping. Choices come back through callbacks
 * that fill chosen, while kLegacyKey in the persistent data carries the unlocked state: 1 lets the
 * chooser confirm an occupation, and starting a run with a legacy sets it back to 0.
 */
#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/setup/card_list_manage.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "entry/legacy/sel_ad_modal.h"
#include "entry/legacy/sel_roe_confirm_modal.h"
#include "entry/legacy/sel_roe_det_modal.h"
#include "entry/legacy/sel_role_panel.h"
#include "entry/legacy/yi_chan_choose_occ_modal.h"
#include "support/game_test.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The older role screen, which nothing in the game opens.
class LegacyRolesTest : public GameTest {
 protected:
  LegacyRolesTest() {
    BootToTitle();
    PersistentData::SetBool(kDayGuideDoneKey, true);
  }
  // Shows the chooser with its callback already set, so a test can compare chosen with what was
  // confirmed. The reference is good only while the modal is open.
  YiChanChooseOccModal& OpenChooser() {
    auto& chooser = velkaro::Canvas().ShowModal<YiChanChooseOccModal>(YiChanChooseOccModal::kTemplate);
    chooser.SetSelectAction({owner, [this](const std::string& roleId) { chosen.push_back(roleId); }});
    return chooser;
  }
  bool IsOkOn() const { return At("YiChanChooseOccModal/Content/OkBtn").Get<Button>().IsInteractable(); }
  // The #0 step picks a child by its position, here the first card in the box.
  std::string CardName() const { return Text("SelRoeDetModal/Content/CardBox/#0/Tit"); }

  Tracked owner;
  std::vector<std::string> chosen;
};

TEST_F(LegacyRolesTest, ThreeCardsAreOfferedAndTheConfirmationStartsTheRunWithTheLegacySurvivor) {
  velkaro::Canvas().ShowPanel(SelRolePanel::kTemplate);
  Wait(1);
  // The legacy offer is filled in, and hidden.
  const Object& legacy = At("SelRolePanel/Content/CardBox/CardMore/NoOpen");
  EXPECT_EQ(legacy.Get<Label>("Tip1").PlainText(), "Coins ×1.5");
  EXPECT_EQ(legacy.Get<Label>("Tip2").PlainText(), "Food ×1.5");
  EXPECT_EQ(legacy.Get<Label>("Tip3").PlainText(), "1 more survivor");
  EXPECT_FALSE(IsShown("SelRolePanel/Content/CardBox/CardMore"));
  EXPECT_FALSE(IsShown("SelRolePanel/Button"));
  EXPECT_THAT(Flaws(), IsEmpty());
  // Choosing a card swaps the hint for the start button, which was hidden until now.
  Tap("SelRolePanel/Content/CardBox/Card3");
  EXPECT_TRUE(IsShown("SelRolePanel/Content/CardBox/Card3/SelTip"));
  EXPECT_FALSE(IsShown("SelRolePanel/Tip"));
  Tap("SelRolePanel/Button");
  EXPECT_EQ(Text("SelRoeConfirmModal/Content/Name"), Translate(TextId{"role.3.name"}));
  Tap("SelRoeConfirmModal/Content/CancelButton");
  EXPECT_FALSE(IsShown("SelRoeConfirmModal"));

  // Only the legacy's occupation reaches the run: the first survivor is the setup's.
  PersistentData::SetInt(kLegacyKey, 1);
  Tap("SelRolePanel/Button");
  // Replaces the data the panel gave the dialog: the third entry of the card list, as positions
  // count from 0, with role "2" as the legacy.
  At("SelRoeConfirmModal").Get<SelRoeConfirmModal>().SetData(CardListManage::GetCardList().at(2), "2");
  Tap("SelRoeConfirmModal/Content/OkButton");
  WaitFor("StartGamePanel/Start");
  Tap("StartGamePanel/Start");
  // An assertion that stops the test, because the lines below index both survivors.
  ASSERT_EQ(Camp().Survivors().size(), 2);
  EXPECT_EQ(Camp().Survivors().at(0)->RoleId(), RunSetup().StartRoleId);
  EXPECT_EQ(Camp().Survivors().at(1)->RoleId(), "2");
  EXPECT_EQ(Camp().Survivors().at(1)->Level(), 1);
  // The legacy is spent by the run: both the unlocked state and the role kept for it are cleared,
  // so a later run does not get it again.
  EXPECT_EQ(PersistentData::GetInt(kLegacyKey), 0);
  EXPECT_EQ(RunSetup().YichanRoleId, "");
}

TEST_F(LegacyRolesTest, OnceUnlockedTheChooserTakesTheOccupationMarkedOnThePager) {
  PersistentData::SetInt(kLegacyKey, 1);
  OpenChooser();
  EXPECT_FALSE(IsShown("YiChanChooseOccModal/Content/AdBtn"));
  EXPECT_FALSE(IsOkOn());
  // With nothing selected the button is visible but off, and a tap on it must report nothing.
  Tap("YiChanChooseOccModal/Content/OkBtn");
  EXPECT_THAT(chosen, IsEmpty());

  // Position 2 is the third occupation. Right wraps to role 1, Left returns to the third, and
  // another Left reaches the second, whose place in the list is #1 and whose id is "2".
  Tap("YiChanChooseOccModal/Content/List/#2");
  // The pager leafs round at both ends.
  const std::string last = CardName();
  Tap("SelRoeDetModal/Content/Right");
  Wait(1);
  const std::string first = CardName();
  EXPECT_EQ(first, Translate(TextId{"role.1.name"}));
  Tap("SelRoeDetModal/Content/Left");
  Wait(1);
  EXPECT_EQ(CardName(), last);
  Tap("SelRoeDetModal/Content/Left");
  Wait(1);
  // Confirming in the pager just marks the occupation in the chooser. The callback runs when the
  // chooser's own button is tapped.
  Tap("SelRoeDetModal/Content/OkBtn");
  EXPECT_TRUE(IsShown("YiChanChooseOccModal/Content/List/#1/Select"));
  EXPECT_TRUE(IsOkOn());
  Tap("YiChanChooseOccModal/Content/OkBtn");
  EXPECT_THAT(chosen, ElementsAre("2"));
  EXPECT_FALSE(Find("YiChanChooseOccModal"));
}

TEST_F(LegacyRolesTest, TheLegacyIsUnlockedOnlyByAVideoWatchedToTheEnd) {
  // The occupation is selected before the unlock, so the video is the one thing missing and the
  // chooser offers AdBtn instead of OkBtn.
  OpenChooser().SetSelectId("3");
  EXPECT_FALSE(IsShown("YiChanChooseOccModal/Content/OkBtn"));
  Tap("YiChanChooseOccModal/Content/AdBtn");
  Wait(1);
  // Ending the video early leaves the key at 0 and shows the failure text. The chooser stays open,
  // so the second attempt starts from the same selection.
  SkipAd();
  Wait(0.5f);
  EXPECT_EQ(PersistentData::GetInt(kLegacyKey), 0);
  EXPECT_THAT(Tree(), HasSubstr(Translate(kAdFailedText)));
  EXPECT_TRUE(IsShown("YiChanChooseOccModal"));

  Tap("YiChanChooseOccModal/Content/AdBtn");
  Wait(1);
  WatchAd();
  Wait(0.5f);
  EXPECT_EQ(PersistentData::GetInt(kLegacyKey), 1);
  // A full video unlocks the legacy and confirms the selection in one go: the role is reported and
  // the chooser closed without a tap on OkBtn.
  EXPECT_THAT(chosen, ElementsAre("3"));
  EXPECT_FALSE(Find("YiChanChooseOccModal"));
}

// The panel goes back to the title; the pager closes on a tap beside its buttons; the video offer hands its
// ending on to the waiting dialog, or closes without one.
TEST_F(LegacyRolesTest, ThePanelThePagerAndTheOfferEachLetThePlayerOut) {
  velkaro::Canvas().ShowPanel(SelRolePanel::kTemplate);
  Wait(1);
  Tap("SelRolePanel/Back");
  EXPECT_TRUE(IsShown("EnterPanel"));
  EXPECT_FALSE(IsShown("SelRolePanel"));

  int closed = 0;
  auto& pager = velkaro::Canvas().ShowModal<SelRoeDetModal>(SelRoeDetModal::kTemplate);
  pager.SetData("2");
  pager.SetOnClose({owner, [&closed] { ++closed; }});
  pager.SetSelectAction({owner, [this](const std::string& roleId) { chosen.push_back(roleId); }});
  // The tap lands on the card's position, and the pager still closes as for a tap beside its
  // buttons. Closing runs its own callback once and selects nothing.
  TapAt(At("SelRoeDetModal/Content/CardBox/#0").Position());  // the card is only to look at
  EXPECT_FALSE(Find("SelRoeDetModal"));
  EXPECT_EQ(closed, 1);
  EXPECT_THAT(chosen, IsEmpty());

  std::vector<bool> ends;
  // Each call opens a fresh offer that reports into the same list, so the cancelled offer and the
  // accepted one are judged together at the end.
  const auto offer = [&] {
    auto& modal = velkaro::Canvas().ShowModal<SelAdModal>(SelAdModal::kTemplate);
    modal.SetOnEnd({owner, [&ends](bool rewarded) { ends.push_back(rewarded); }});
  };
  offer();
  Tap("SelAdModal/Content/CancelButton");
  EXPECT_FALSE(Find("SelAdModal"));
  EXPECT_FALSE(IsShown("SelAdShowModal"));
  offer();
  Tap("SelAdModal/Content/OkButton");
  EXPECT_FALSE(Find("SelAdModal"));
  Wait(1);
  // The offer is already gone by now, yet its callback must still receive the result of the video.
  WatchAd();
  Wait(0.5f);
  // A single entry shows that cancelling reported nothing, not even false.
  EXPECT_THAT(ends, ElementsAre(true));
}

}  // namespace
}  // namespace velkaro
