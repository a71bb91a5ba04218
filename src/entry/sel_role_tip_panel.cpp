#include "entry/sel_role_tip_panel.h"

#include "entry/setup/fa_zhe_config_modal.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr AudioId kBackSound{"12"};
constexpr AudioId kGoOnSound{"13"};

}  // namespace

void SelRoleTipPanel::OnCreate() {
  AddEventListener("Back").PlaySound(kBackSound).OnClick(this, [] { Canvas().ClosePanel(); });
  AddEventListener("OkBtn").PlaySound(kGoOnSound).OnClick(this, [] {
    Canvas().ClosePanel();
    Canvas().ShowPanel(FaZheConfigModal::kTemplate);
  });
}

}  // namespace velkaro
