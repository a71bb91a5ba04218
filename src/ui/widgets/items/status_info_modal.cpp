/*
 * Fills a small dialog from one supply effect: the picture and texts come from its config row, the
 * remaining amount from the effect itself. Figures are turned into coloured text before they
 * become label arguments.
 */
#include "ui/widgets/items/status_info_modal.h"

#include "app/rich_text.h"
#include "camp/supplies/supplier_effect.h"
#include "config/item_rows.h"
#include "engine/ui/image.h"
#include "rules/param_show.h"
#include "rules/table_helper.h"
#include "ui/framework/ui_geometry.h"

namespace velkaro {
namespace {

constexpr TextId kChargesLeft{"1080"};
constexpr std::string_view kValueColour = "#00FB41";

std::string Green(std::string_view text) { return WrapColor(text, kValueColour); }

}  // namespace

void StatusInfoModal::SetStatus(const SupplierEffect& effect) {
  const cfg::Supplies& row = effect.SupplierData();
  auto& icon = Get<Image>("Content/IconBg/Icon");
  icon.SetPicture(TableHelper::InventoryIcon(row.Icon));
  MyUtil::ImageFitParent(icon, 0);
  SetLabel("Content/Name", TextId(row.Name));

  const std::string remain = Green(std::to_string(effect.RemainNum()));
  // Adrenaline gets a text of its own; for other supplies just the argument is passed, with no
  // text id.
  if (effect.SupplierId() == kAdrenaline) {
    SetLabel("Content/TimeBg/Time", {kChargesLeft, {remain}});
  } else {
    SetLabelArgs("Content/TimeBg/Time", {remain});
  }
  // The percent check concerns the first parameter alone; the second is shown in ParamShow's
  // default form.
  const bool percent = GameUtils::IsParam0Percent(ItemType::Supplies, row.Id);
  SetLabel("Content/Txt1",
           {TextId(row.Intro),
            {Green(GameUtils::ParamShow(row.Param0, percent)), Green(GameUtils::ParamShow(row.Param1))}});
}

void StatusInfoModal::OnCreate() { AddCloseListener("Content/Close", /*sound=*/{}); }

}  // namespace velkaro
