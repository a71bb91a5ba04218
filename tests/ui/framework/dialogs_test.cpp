/*
 * Opens the question and notice windows, answers them by tapping, and checks which action ran,
 * which sound plays and whether the window has gone. Actions made by Answer append their word to
 * one shared string, which Choose empties before it taps, so a check after Choose sees just what
 * that tap added. Windows are found by object name, so the paths depend on names such as Dialog
 * and OkBtn.
 */
#include "support/ui_test.h"
#include "ui/framework/confirm_ui.h"
#include "ui/framework/tip_dialog2.h"

namespace velkaro {
namespace {

constexpr AudioId kCloseSound{"476"};
constexpr AudioId kButtonSound{"468"};

class DialogsTest : public UiTest {
 protected:
  Action Answer(std::string word) {
    return {Owner::Forever(), [this, word] { answers += word; }};
  }
  // The empty path is a tap beside the dialog.
  void Choose(const std::string& dialog, const std::string& button) {
    answers.clear();
    button.empty() ? TapAt({20, 20}) : Tap(dialog + "/Content/" + button);
  }

  std::string answers;
};

TEST_F(DialogsTest, EachWayOutOfTheQuestionHasItsAnswerAndItsSound) {
  // A tap beside the dialog counts as a cancel, but the Close button runs neither action and still
  // plays the cancel sound.
  for (const auto& [button, answer, sound] : {std::tuple{"OkBtn", "ok", kDialogOkSound},
                                              {"CancelBtn", "cancel", kDialogCancelSound},
                                              {"", "cancel", kDialogCancelSound},
                                              {"Close", "", kDialogCancelSound}}) {
    SCOPED_TRACE(button);
    Ui().ShowDialog("Sell it?", "Sell", Answer("ok")).SetCancelAction(Answer("cancel"));
    // A tap on the dialog's own text must not count as one beside it; the assertion that follows
    // would find no dialog.
    Tap("Dialog/Content/Text");
    ASSERT_EQ(Text("Dialog"), "Sell it? Cancel Sell");
    Choose("Dialog", button);
    EXPECT_EQ(answers, answer);
    EXPECT_TRUE(IsPlaying(sound));
    EXPECT_FALSE(Find("Dialog"));
    // Three rows in turn expect the same sound, so the pause gives one round's sound time to end
    // before the next round listens for it.
    Wait(3);
  }
}

TEST_F(DialogsTest, ASecondQuestionReplacesTheFirstAndAnAnswerMayAskAnother) {
  Ui().ShowDialog("First?", "Yes", Answer("first"));
  // This action opens a dialog while the tap on the previous one is still being handled, so
  // closing the answered dialog must not take the new one with it.
  const Action askAgain(Owner::Forever(),
                        [&] { Ui().ShowDialog("Third?", "Watch", Answer("third")).SetAdOk(); });
  Ui().ShowDialog("Second?", "Yes", "No", askAgain, DialogParams{kButtonSound, kCloseSound});
  Choose("Dialog", "OkBtn");
  // Empty because the second question threw away the first one's action, and the third has not
  // been answered yet.
  EXPECT_EQ(answers, "");
  EXPECT_TRUE(IsPlaying(kButtonSound));

  EXPECT_EQ(Text("Dialog"), "Third? Watch");
  Choose("Dialog", "OkAdBtn");
  EXPECT_EQ(answers, "third");
  EXPECT_FALSE(Ui().HasSharedDialog());
}

TEST_F(DialogsTest, TheTwoTextDialogKeepsItsFirstActions) {
  for (const auto& [button, answer] :
       {std::pair{"OkBtn", "ok"}, {"CancelBtn", "cancel"}, {"Close", ""}, {"", ""}}) {
    Ui().ShowDialog2("a", "b", "c", "d", Answer("ok"), Answer("cancel"));
    // Calling again while the dialog is open changes its texts but not its actions: "Go" is shown,
    // yet OkBtn still answers "ok" and never "late".
    Ui().ShowDialog2("Leave?", "Unsaved", "Go", "Stay", Answer("late"), Answer("late"));
    Tap("Dialog2/Content/Text");
    ASSERT_EQ(Text("Dialog2"), "Leave? Unsaved Stay Go");
    Choose("Dialog2", button);
    EXPECT_EQ(answers, answer) << button;
    EXPECT_FALSE(Find("Dialog2"));
  }
}

TEST_F(DialogsTest, NoticesCloseByTheirButtonWithTheirSound) {
  Ui().ShowTipDialog("Horde", "Tonight", kButtonSound);
  // Unlike the questions, this notice stays open when tapped beside.
  TapAt({20, 20});
  ASSERT_TRUE(Ui().HasTipDialog());
  Choose("TipDialog", "OkBtn");
  EXPECT_FALSE(Ui().HasTipDialog());
  EXPECT_TRUE(IsPlaying(kButtonSound));

  TipDialog2::Show().SetIconFail().SetOkAudioId(kCloseSound);
  EXPECT_TRUE(IsShown("TipDialog2/Content/IconFail"));
  EXPECT_FALSE(IsShown("TipDialog2/Content/IconOK"));
  Choose("TipDialog2", "Close");
  EXPECT_FALSE(Ui().HasModal());
  EXPECT_TRUE(IsPlaying(kCloseSound));
}

TEST_F(DialogsTest, TheVideoQuestionReportsEitherAnswer) {
  for (const auto& [button, answer] : {std::pair{"OkBtn", "yes"}, {"CancelBtn", "no"}}) {
    Ui().ShowAdDialog({Owner::Forever(), [&](bool accepted) { answers += accepted ? "yes" : "no"; }});
    Choose("AdDialog", button);
    EXPECT_EQ(answers, answer);
    EXPECT_FALSE(Find("AdDialog"));
  }
}

TEST_F(DialogsTest, ABareConfirmRunsEachActionOnce) {
  OnCanvas(R"(<Row name="Ask" behaviour="ConfirmUI"><Button name="OkBtn"/><Button name="CancelBtn"/></Row>)")
      .Get<ConfirmUI>()
      .SetOnOk(Answer("ok "))
      .SetOnCancel(Answer("cancel"));
  // Each action is used up separately: the second OkBtn tap adds nothing, and CancelBtn still
  // works after it, once.
  for (const char* path : {"Ask/OkBtn", "Ask/OkBtn", "Ask/CancelBtn", "Ask/CancelBtn"}) Tap(path);
  EXPECT_EQ(answers, "ok cancel");
}

}  // namespace
}  // namespace velkaro
