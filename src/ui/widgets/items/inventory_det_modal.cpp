/*
 * Fills a detail sheet from the config table of the item's kind. Set writes the count first and
 * then picks the table, and ShowRow puts the row's name, description and icon in place. The
 * IntroArgs overload for the row's type supplies the numbers in the description, so a new row type
 * needs its own overload.
 */
#include "ui/widgets/items/inventory_det_modal.h"

#include "config/tables.h"
#include "rules/ids.h"
#include "rules/param_show.h"
#include "rules/table_helper.h"

namespace velkaro {
namespace {

// The sheet tells of the prop and not of this run, whose zombie level the crop duster would otherwise quote.
constexpr int kLowestZombieLevel = 1;

FormatArgs IntroArgs(const cfg::Prop& prop) {
  if (prop.Id == kCropDuster) return {GameUtils::ParamShow(prop.Param0), kLowestZombieLevel};
  return GameUtils::ParamsShow(prop);
}

FormatArgs IntroArgs(const cfg::Supplies& supply) { return GameUtils::ParamsShow(supply); }

FormatArgs IntroArgs(const cfg::CaiLiao& material) { return TableHelper::DescParams(material); }

}  // namespace

void InventoryDetModal::Set(ItemType itemType, std::string_view id, int num) {
  const bool outOfStock = itemType == ItemType::CaiLiao && num == 0;
  // A negative count, such as kNoCount, leaves the label blank. A material at 0 is blank as well
  // and shows the tip, while a prop at 0 reads x0.
  SetLabel("Content/Num", num < 0 || outOfStock ? std::string() : fmt::format("x{}", num));
  SetShown("Content/Tip", outOfStock);

  switch (itemType) {
    case ItemType::Food:
    case ItemType::Supplies: return ShowRow(Tables().TbSupplies[id]);
    case ItemType::Prop: return ShowRow(Tables().TbProp[id]);
    case ItemType::CaiLiao: return ShowRow(Tables().TbCaiLiao[id]);
    case ItemType::JinBi:
    case ItemType::Weapon: return;
  }
}

void InventoryDetModal::OnCreate() { AddCloseListener("Content/Close", /*sound=*/{}); }

template <class Row>
void InventoryDetModal::ShowRow(const Row& row) const {
  SetLabel("Content/Name", TextId(row.Name));
  SetLabel("Content/Desc", {TextId(row.Intro), IntroArgs(row)});
  SetImage("Content/Icon", TableHelper::InventoryIcon(row.Icon));
}

}  // namespace velkaro
