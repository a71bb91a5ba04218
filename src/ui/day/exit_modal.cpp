/*
 * Adds the in-run buttons to the shared settings modal: one opens the list of rules, the other
 * asks before it loads the title scene. Nothing is saved on that path, so the question is the
 * player's last chance to stay.
 */
#include "ui/day/exit_modal.h"

#include "app/scenes.h"
#include "entry/setup/fa_zhe_list_modal.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr TextId kLeaveQuestion{"836"};
constexpr TextId kTodayIsLost{"837"};
constexpr TextId kStay{"838"};
constexpr TextId kLeave{"839"};
constexpr AudioId kButtonSound{"468"};

}  // namespace

void ExitModal::Show() { Canvas().ShowModal("Prefabs/Game/UIPanel/ExitMobileModal"); }

void ExitModal::OnCreate() {
  // The base class sets up its own part here; without this call the modal would have just the
  // buttons below.
  BaseSetupModal::OnCreate();
  AddCloseListener("Content/Close");
  AddEventListener("Content/ExitBtn").PlaySound(kButtonSound).OnClick(this, &ExitModal::AskToLeave);
  AddEventListener("Content/LookFaZheBtn").PlaySound(kButtonSound).OnClick(this, [] {
    Canvas().ShowModal<FaZheListModal>(FaZheListModal::kTemplate).SetFromInGame();
  });
}

void ExitModal::AskToLeave() {
  Canvas().ShowDialog2(kLeaveQuestion, kTodayIsLost, kLeave, kStay, {this, LoadEnterScene});
}

}  // namespace velkaro
