/*
 * Sends off one supply or prop and hands back two random items of the same type when the use ends.
 * The first dialog lists the warehouse slots that pass the dropdown's filter and switches between
 * list and chosen item through Refresh(). Confirm() takes the parcel and the item, draws both
 * replacements at once and stores them with the use. The later dialogs only read that record, and
 * Collect() moves its items into the warehouse.
 */
#include "ui/features/props/prop16_modals.h"

#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/items/item_slot.h"
#include "camp/state/prop_use_inst.h"
#include "config/tables.h"
#include "engine/ui/dropdown.h"
#include "rules/table_helper.h"
#include "ui/features/props/prop_helpers.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"
#include "ui/widgets/items/item_slot_item_cont.h"
#include "ui/widgets/items/show_det_modal.h"

namespace velkaro {
namespace {

constexpr TextId kAllKinds{"1967"};
constexpr TextId kSuppliesOnly{"1968"};
constexpr TextId kDayPropsOnly{"1969"};
constexpr TextId kNightPropsOnly{"1970"};
constexpr TextId kSent{"1974"};
constexpr TextId kDaysLeft{"prop.days"};
constexpr TextId kReceived{"1981"};

// The order must match the options set in OnStart(), because the dropdown's index is compared with
// these values directly.
enum Filter { kAll, kSupplies, kDayProps, kNightProps };
constexpr int kByDay = 1;
constexpr int kAtNight = 2;

// Only the type of the given item counts. Anything that is not a supply yields a prop, which fits
// because IsListed() admits no other types.
ItemPtr DrawLike(const InventoryItem& given) {
  if (given.Type == ItemType::Supplies)
    return InventoryItem::GetNewSuppliesItem(InventoryItem::RandomSupplierId());
  return InventoryItem::GetNewPropItem(InventoryItem::RandomPropId());
}

std::string NameOf(const ItemPtr& item) { return Translate(TextId{item->Name}); }

}  // namespace

void Prop16ChooseModal::OnCreate() {
  AddCloseListener("Content/Close");
  AddEventListener("Content/Choose/ChangeBtn").OnClick(this, [this] {
    _chooseItem = nullptr;
    Refresh();
  });
  AddEventListener("Content/Choose/OkBtn").OnClick(this, &Prop16ChooseModal::Confirm);
}

// The options are in place before the handler is connected, and the first Refresh() is called by
// hand because IsListed() reads the dropdown.
void Prop16ChooseModal::OnStart() {
  auto& filter = Get<Dropdown>("Content/Option");
  filter.SetOptions(
      {Translate(kAllKinds), Translate(kSuppliesOnly), Translate(kDayPropsOnly), Translate(kNightPropsOnly)});
  filter.OnChanged.Connect(this, &Prop16ChooseModal::Refresh);
  Refresh();
}

bool Prop16ChooseModal::IsListed(const ItemSlot& slot) const {
  const InventoryItem& item = *slot.Item();
  // A parcel cannot be sent inside a parcel, so its own prop is left out under each filter.
  if (item.Is(ItemType::Prop, kSwapParcel.Key())) return false;
  // Only props have a row in this table. Other items get 0, which matches neither the day nor the
  // night value.
  const int useRange = item.Type == ItemType::Prop ? Tables().TbProp[item.ID].UseRange : 0;
  switch (Get<Dropdown>("Content/Option").Index()) {
    // A prop whose UseRange is neither 1 nor 2 appears under this filter only.
    case kAll: return item.Type == ItemType::Supplies || item.Type == ItemType::Prop;
    case kSupplies: return item.Type == ItemType::Supplies;
    case kDayProps: return useRange == kByDay;
    case kNightProps: return useRange == kAtNight;
    default: return false;
  }
}

void Prop16ChooseModal::Refresh() {
  SetShown("Content/Choose", _chooseItem != nullptr);
  // Out of the way of the chosen item.
  SetShown("Content/List", _chooseItem == nullptr);
  SetShown("Content/Option", _chooseItem == nullptr);
  if (_chooseItem) {
    const InventoryItem& item = *_chooseItem->Item();
    Get<ItemSlotItemCont>("Content/Choose/ChooseItem").SetItemSlot(*_chooseItem);
    SetLabel("Content/Choose/Name", TextId{item.Name});
    SetLabel("Content/Choose/Name/Num", fmt::format("x{}", _chooseItem->Num()));
    SetLabel("Content/Choose/Desc", {TextId{item.Intro}, item.ParamsShow()});
  }
  // Rebuilt from the live warehouse on each refresh, even while hidden, so the list is current
  // when the player goes back to it.
  std::vector<SlotPtr> slots;
  for (const SlotPtr& slot : Camp().Warehouse().ItemSlots()) {
    if (IsListed(*slot)) slots.push_back(slot);
  }
  Get<ListContext>("Content/List/Viewport/Content").Refresh(slots, [this](const SlotPtr& slot, Object& cell) {
    cell.Get<ItemSlotItemCont>().SetItem(*slot->Item(), slot->Num());
    AddEventListener(cell).OnClick(this, [this, slot] { Choose(slot); });
  });
}

void Prop16ChooseModal::Choose(std::shared_ptr<ItemSlot> slot) {
  _chooseItem = std::move(slot);
  Refresh();
}

void Prop16ChooseModal::Confirm() {
  if (!_chooseItem) return;
  // Local shared pointers keep the slot and the item alive to the end, even if the warehouse drops
  // the slot once its last piece is taken.
  const SlotPtr chosen = _chooseItem;
  const ItemPtr given = chosen->Item();
  PropHelpers::PlayUseSound(kSwapParcel);
  // Both stocks are checked before either is touched. Otherwise a slot that had run empty would
  // cost the player a parcel for nothing.
  const bool haveBoth = Camp().Warehouse().Num(ItemType::Prop, kSwapParcel.Key()) > 0 && chosen->Num() > 0;
  if (!haveBoth || !PropHelpers::TakeOne(kSwapParcel)) return;
  if (!Camp().Warehouse().ReduceItem(chosen, 1)) return;
  const cfg::Prop& parcel = PropHelpers::Row(kSwapParcel);
  Canvas().ShowTip2({kSent, {parcel.Param0, NameOf(given), PropHelpers::Name(kSwapParcel)}});
  PropUseInst::Param swap;
  // The item sent is kept for the running dialog, which shows its name and details.
  swap.item = given;
  // Drawn now, so what comes back is fixed from this moment. The end dialog expects exactly two
  // entries, at 0 and 1.
  swap.items = {DrawLike(*given), DrawLike(*given)};
  Camp().AddUsingProp(kSwapParcel, PropHelpers::WholeParam(parcel.Param0), false, std::move(swap));
  Canvas().CloseModal();
}

void Prop16UsingModal::OnCreate() {
  AddCloseListener("Content/OkBtn", kDialogOkSound);
  AddEventListener("Content/Panel1/Val").OnClick(this, [this] { ShowDetModal(Use().ParamVal.item, true); });
}

void Prop16UsingModal::Show() {
  SetLabel("Content/Panel1/Val", TextId{Use().ParamVal.item->Name});
  SetLabel("Content/Panel3/Val", {kDaysLeft, {Use().RemainDay}});
}

void Prop16UseEndModal::OnCreate() {
  AddEventListener("Content/OkBtn").PlaySound(kDialogOkSound).OnClick(this, &Prop16UseEndModal::Collect);
  for (const int index : {0, 1}) {
    // The cells are numbered from 1 and the items from 0, so "Content/1" opens item 0 and
    // "Content/2" item 1.
    AddEventListener(fmt::format("Content/{}", index + 1)).OnClick(this, [this, index] {
      ShowDetModal(Use().ParamVal.items.at(index), true);
    });
  }
}

void Prop16UseEndModal::Show() {
  SetLabelArgs("Content/Title", {PropHelpers::Name(PropId{Use().DataId})});
  for (const int index : {0, 1}) {
    // at() throws on a missing entry, so a use without its two items fails here instead of reading
    // past the vector.
    const ItemPtr& item = Use().ParamVal.items.at(index);
    const std::string cell = fmt::format("Content/{}/", index + 1);
    SetImage(cell + "Icon", TableHelper::InventoryIcon(item->Icon()));
    SetLabel(cell + "Name", TextId{item->Name});
  }
}

void Prop16UseEndModal::Collect() {
  // Copied because the items are still named in the tip after Remove() has been called on the use.
  const std::vector<ItemPtr> items = Use().ParamVal.items;
  for (const ItemPtr& item : items) Camp().Warehouse().AddItem(item, 1);
  Remove();
  Canvas().CloseModal();
  Canvas().ShowTip2({kReceived, {NameOf(items.at(0)), NameOf(items.at(1))}});
}

}  // namespace velkaro
