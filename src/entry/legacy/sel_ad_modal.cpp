/*
 * Turns OK into the wait for the video: this dialog closes first, then the next opens with the
 * callback the caller set.
 */
#include "entry/legacy/sel_ad_modal.h"

#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr AudioId kCancelSound{"22"};
constexpr AudioId kOkSound{"23"};

}  // namespace

void SelAdModal::OnCreate() {
  AddCloseListener("Content/CancelButton", kCancelSound);
  AddEventListener("Content/OkButton").PlaySound(kOkSound).OnClick(this, [this] {
    // Copied before the close, so that the callback does not depend on this dialog still being
    // there.
    SelAdShowModal::OnEnd onEnd = _onEnd;
    Canvas().CloseModal();
    SelAdShowModal::Show(std::move(onEnd));
  });
}

}  // namespace velkaro
