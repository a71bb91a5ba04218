/*
 * Offers the items for a video: declining closes the modal, and accepting closes it and passes
 * `_onEnd` on to `SelAdShowModal`.
 */
#include "ui/night/summary/night_end_ad_modal.h"

#include "ui/framework/canvas_ui.h"
#include "ui/night/summary/get_panel2.h"

namespace velkaro {
namespace {

constexpr AudioId kDeclineSound{"22"};
constexpr AudioId kAcceptSound{"23"};

}  // namespace

void NightEndAdModal::OnCreate() {
  AddCloseListener("Content/CancelButton", kDeclineSound);
  AddEventListener("Content/OkButton").PlaySound(kAcceptSound).OnClick(this, &NightEndAdModal::Accept);
}

// Has to come before the panel's `OnStart`, which lights all three marks if choosing is off.
void NightEndAdModal::OnEnable() { Get<GetPanel2>("Content/GetPanel2").SetCanChoose(false); }

void NightEndAdModal::Accept() {
  Canvas().CloseModal();
  SelAdShowModal::Show(_onEnd);
}

}  // namespace velkaro
