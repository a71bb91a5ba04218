#include "debug/change_config_modal.h"
#include "debug/gm_tool_modal.h"
#include "driver/prepared_runs.h"
#include "engine/ui/text_field.h"
#include "playtest/gallery.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

const GalleryTour kTableEditor("debug-tables", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  Canvas().ShowModal(ChangeConfigModal::kTemplate);
  tour.Show("debug-tables-none");
  // The language table shows its texts raw, placeholders and all, which the gallery would count as flaws.
  tour.Tap("ChangeConfigModal/TableList/Viewport/Content/TbRole");
  tour.Show("debug-tables-roles");
  tour.Tap("ChangeConfigModal/TableList/Viewport/Content/TbFaZhe");
  tour.Show("debug-tables-rules");
});

const GalleryTour kCheats("debug-cheats", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  StartNewRun();
  tour.ContinueToDay();
  Canvas().ShowModal(GMToolModal::kTemplate);
  tour.At("GMToolModal/Content/Id").Get<TextField>().SetText("7");
  tour.Show("debug-cheats");
});

}  // namespace
}  // namespace velkaro
