#include "entry/sel_role_tip_panel.h"

#include "entry/setup/fa_zhe_config_modal.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr AudioId kBackSound{"12"};
constexpr AudioId kGoOnSound{"13"};
constexpr std::string_view kTemplate = "Prefabs/Enter/SelRoleTipPanel";

void RasteriseAheadAt(float scale) {
  Canvas().RasteriseAhead(kTemplate, [scale](Object& panel) { panel.SetScale(scale); });
}

}  // namespace

void SelRoleTipPanel::RasteriseAhead() {
  // Its pictures are made sharper by steps as it grows: the first frames, the middle and the rest find
  // theirs.
  for (const float scale : {kStartScale, (kStartScale + 1) / 2, 1.0f}) RasteriseAheadAt(scale);
}

void SelRoleTipPanel::RasteriseOpeningAhead() { RasteriseAheadAt(kStartScale); }

void SelRoleTipPanel::OnCreate() {
  AddEventListener("Back").PlaySound(kBackSound).OnClick(this, [] { Canvas().ClosePanel(); });
  AddEventListener("OkBtn").PlaySound(kGoOnSound).OnClick(this, [] {
    Canvas().ClosePanel();
    Canvas().ShowPanel(FaZheConfigModal::kTemplate);
  });
}

}  // namespace velkaro
