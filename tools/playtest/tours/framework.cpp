/*
 * Defines gallery tours of the shared dialogs and tips, called straight from Canvas() over the
 * title with borrowed texts. One tour opens the dialogs one after another and closes most before
 * the next; the other puts several tips up together, first on the bare title and then over a
 * dialog.
 */
#include "playtest/gallery.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/tip_dialog2.h"

namespace velkaro {
namespace {

// Any texts of about the right length.
constexpr TextId kName{"rule.32.name"};
constexpr TextId kSentence{"dialog.ad_offer"};
constexpr TextId kParagraph{"building.9.intro"};
constexpr TextId kOk{"dialog.ok"};
constexpr TextId kCancel{"67"};
constexpr TextId kWatch{"dialog.ad_watch"};

const GalleryTour kDialogs("framework-dialogs", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  Dialog& dialog = Canvas().ShowDialog(kSentence, kOk, {});
  tour.Show("framework-question");
  // The open dialog is changed in place through the reference from ShowDialog, so the three
  // question pictures are of one dialog.
  dialog.SetTitle(kName).SetContent(kParagraph);
  tour.Press(PadButton::Right);
  tour.Show("framework-question-gamepad");
  dialog.SetOkText(kWatch).SetAdOk().SetHideClose();
  // Moving the pointer after the pad was pressed goes back to mouse input, so the next picture is
  // not a gamepad one.
  tour.MoveTo({10, 10});
  tour.Show("framework-question-ad");
  Canvas().CloseDialog();

  Canvas().ShowDialog2(kName, kParagraph, kOk, kCancel, {});
  tour.Show("framework-warning");
  Canvas().CloseDialog2();
  Canvas().ShowTipDialog(kName, kParagraph, {});
  tour.Show("framework-hint");
  Canvas().CloseTipDialog();

  TipDialog2& notice = TipDialog2::Show().SetContent(kParagraph);
  tour.Show("framework-notice");
  notice.SetIconFail().SetTitle(kName).SetContent(kAdFailedText);
  tour.Show("framework-notice-failed");
  Canvas().CloseModal();

  Canvas().ShowAdDialog({});
  tour.Show("framework-video-question");
  tour.Tap("AdDialog/Content/CancelBtn");
  Canvas().ShowEndGame();
  tour.Show("framework-end", &tour.At("EndGameDialog"));
});

const GalleryTour kTips("framework-tips", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  Canvas().ShowTip2(kAdFailedText);
  Canvas().ShowTip(UITipParam(kName).SetIcon(UITipIcon::Green).SetPos({80, 80}));
  Canvas().ShowBigTip(kName);
  Canvas().ShowTipMid(kSentence);
  Canvas().ShowInfoTip(kParagraph, {1500, 200});
  tour.Show("framework-tips");

  // The dialog is opened before the tips, which have to be seen lying above it.
  TipDialog2::Show().SetContent(kParagraph);
  tour.Wait(2);
  Canvas().ShowTip2(kName);
  Canvas().ShowTip(UITipParam(kAdFailedText).SetIcon(UITipIcon::Red));
  // Placed by an element, the dialog's close button, where the earlier info tip was given a point.
  Canvas().ShowInfoTip(kName, tour.At("TipDialog2/Content/Close"), 100);
  tour.Show("framework-tips-over-dialog");
});

}  // namespace
}  // namespace velkaro
