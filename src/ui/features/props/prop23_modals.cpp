/*
 * Turns one material into another after a random number of days. The first dialog holds a
 * warehouse slot on the left and a target id on the right, each set through a detail dialog whose
 * OK button runs a callback. Confirm() takes the prop and one piece of the material and stores
 * both ids and the drawn days in the general fields of the use. The last dialog serves a running
 * and a finished use alike, and hands out the target only when the use is over.
 */
#include "ui/features/props/prop23_modals.h"

#include "app/audio_manager.h"
#include "app/random_streams.h"
#include "camp/camp_manager.h"
#include "camp/items/item_slot.h"
#include "camp/state/prop_use_inst.h"
#include "config/tables.h"
#include "engine/ui/label.h"
#include "rules/param_show.h"
#include "ui/features/props/prop_helpers.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"
#include "ui/framework/states/disable_view.h"
#include "ui/framework/tip_dialog2.h"
#include "ui/widgets/items/item_slot_item_cont.h"
#include "ui/widgets/items/show_det_modal.h"

namespace velkaro {
namespace {

constexpr TextId kChooseBoth{"2362"};
constexpr TextId kStarted{"2373"};
constexpr TextId kDoneTitle{"2376"};
constexpr TextId kDoneLeftTip{"2377"};
constexpr TextId kDoneRightTip{"2378"};
constexpr TextId kCollect{"2379"};

constexpr AudioId kPickSound{"468"};
constexpr AudioId kBackSound{"2000013"};
constexpr AudioId kCloseSound{"476"};
constexpr AudioId kStartSound{"504"};
constexpr AudioId kCollectSound{"505"};

// Shows a kind of material without an amount: the count of 0 is a filler and its badge is hidden.
void ShowMaterial(Object& cell, std::string_view dataId) {
  cell.Get<ItemSlotItemCont>().SetItem(*InventoryItem::GetNewCaiLiaoItem(dataId), 0);
  cell.Child("NumBg").SetActive(false);
}

}  // namespace

void Prop23ZhxUseModal::OnCreate() {
  SetLabelArgs("Content/Title", {PropHelpers::Name(kMaterialConverter)});
  AddEventListener("Content/Left/Det/BackBtn").PlaySound(kBackSound).OnClick(this, [this] {
    _chooseItem = nullptr;
    Refresh();
  });
  AddEventListener("Content/Right/Det/BackBtn").PlaySound(kBackSound).OnClick(this, [this] {
    _targetId.clear();
    Refresh();
  });
  AddCloseListener("Content/Close", kCloseSound);
  AddEventListener("Content/OkBtn").OnClick(this, &Prop23ZhxUseModal::Confirm);
  // Both lists are filled only here. Refresh() merely shows or hides them, so it can run after
  // each pick without rebuilding cells.
  RefreshLeftList();
  RefreshRightList();
  Refresh();
}

void Prop23ZhxUseModal::RefreshLeftList() {
  std::vector<SlotPtr> owned;
  for (const SlotPtr& slot : Camp().Warehouse().ItemSlots()) {
    if (slot->Item()->Type == ItemType::CaiLiao) owned.push_back(slot);
  }
  Get<ListContext>("Content/Left/List/Viewport/Content")
      .Refresh(owned, [this](const SlotPtr& slot, Object& cell) {
        cell.Get<ItemSlotItemCont>().SetItemSlot(*slot);
        AddEventListener(cell).PlaySound(kPickSound).OnClick(this, [this, slot] {
          // A tap only opens the details. The slot is chosen in the callback, so backing out of
          // that dialog leaves the earlier choice as it was.
          Canvas().ShowModal<Prop23ZhxDetModal>().Set(slot->Item()->ID, {this, [this, slot] {
                                                                           _chooseItem = slot;
                                                                           Refresh();
                                                                         }});
        });
      });
}

void Prop23ZhxUseModal::RefreshRightList() {
  std::vector<std::string> materials;
  // The right side offers the whole list of materials, whether owned or not, and so works with ids
  // where the left side needs slots.
  for (const cfg::CaiLiao* material : InventoryItem::CaiLiaoList()) materials.push_back(material->Id);
  Get<ListContext>("Content/Right/List/Viewport/Content")
      .Refresh(materials, [this](const std::string& id, Object& cell) {
        ShowMaterial(cell, id);
        AddEventListener(cell).PlaySound(kPickSound).OnClick(this, [this, id] {
          Canvas().ShowModal<Prop23ZhxDetModal>().Set(id, {this, [this, id] {
                                                             _targetId = id;
                                                             Refresh();
                                                           }});
        });
      });
}

// An empty id means that no target is chosen, just as a null slot does on the left. The two sides
// switch independently, and the OK button is enabled only when both are set.
void Prop23ZhxUseModal::Refresh() {
  const bool both = _chooseItem && !_targetId.empty();
  Get<DisableView>("Content/OkBtn").Enable(both);
  SetShown("Content/Left/Det", _chooseItem != nullptr);
  SetShown("Content/Left/List", _chooseItem == nullptr);
  SetShown("Content/Right/List", _targetId.empty());
  if (_chooseItem) Get<Prop23InventoryView>("Content/Left/Det").Set(_chooseItem->Item()->ID);
  SetShown("Content/Right/Det", !_targetId.empty());
  if (!_targetId.empty()) Get<Prop23InventoryView>("Content/Right/Det").Set(_targetId);
}

void Prop23ZhxUseModal::Confirm() {
  if (!_chooseItem || _targetId.empty()) {
    Canvas().ShowTip2(kChooseBoth);
    return;
  }
  PlayAudioEffect(kStartSound);
  // Both stocks are checked before anything is taken, so a material that has run out does not cost
  // a converter.
  const bool haveBoth =
      Camp().Warehouse().Num(ItemType::Prop, kMaterialConverter.Key()) > 0 && _chooseItem->Num() > 0;
  if (!haveBoth || !PropHelpers::TakeOne(kMaterialConverter)) return;
  if (!Camp().Warehouse().ReduceItem(_chooseItem, 1)) return;
  const cfg::Prop& converter = PropHelpers::Row(kMaterialConverter);
  // Both ends can be drawn: with parameters 2 and 4 the result is 2, 3 or 4 days.
  const int days = Streams().Default().RangeInclusive(PropHelpers::WholeParam(converter.Param0),
                                                      PropHelpers::WholeParam(converter.Param1));
  PropUseInst::Param param;
  // The fields are borrowed for this prop: ZombieId holds the material given, roleId the target
  // and Coin the total days. Prop23ZhxUsingModal reads them in the same sense, so both places must
  // change together.
  param.ZombieId = _chooseItem->Item()->ID;
  param.roleId = _targetId;
  param.Coin = days;
  Camp().AddUsingProp(kMaterialConverter, days, false, std::move(param));
  Canvas().CloseModal();
  // Names the range from the table and not the days drawn. Only locals and constants are used once
  // the dialog has been closed.
  TipDialog2::Show()
      .HideIcon()
      .SetTitle(std::string())
      .SetContent({kStarted, {converter.Param0, converter.Param1}});
}

void Prop23InventoryView::Set(std::string_view dataId) {
  const cfg::CaiLiao& material = Tables().TbCaiLiao[dataId];
  Get<ItemSlotItemCont>("Item").SetItemInWarehouse(ItemType::CaiLiao, dataId);
  SetLabel("Name", TextId{material.Name});
  SetLabel("Desc", {TextId{material.Intro}, TableHelper::DescParams(material)});
}

void Prop23ZhxDetModal::OnCreate() {
  AddEventListener("Content/OkBtn").PlaySound(kPickSound).OnClick(this, [this] {
    // Copied to a local because closing may destroy this dialog and its member with it. Closing
    // first also means that the opener refreshes with the details already gone.
    const Action action = _okAction;
    Canvas().CloseModal();
    action();
  });
  AddCloseListener("Content/BackBtn", kCloseSound);
}

// Has to be called right after the dialog is shown, since the OK button runs the action stored
// here. The back button closes without running it.
void Prop23ZhxDetModal::Set(std::string_view dataId, Action okAction) {
  _okAction = std::move(okAction);
  const ItemPtr item = InventoryItem::GetNewCaiLiaoItem(dataId);
  // May be 0, as the right-hand list also offers materials the camp does not own.
  const int owned = Camp().Warehouse().Num(ItemType::CaiLiao, dataId);
  Get<ItemSlotItemCont>("Content/Item").SetItem(*item, owned);
  SetLabel("Content/Name", TextId{item->Name});
  SetLabel("Content/Desc", {TextId{item->Intro}, item->ParamsShow()});
  SetLabelArgs("Content/Num", {owned});
}

void Prop23ZhxUsingModal::OnCreate() {
  AddEventListener("Content/OkBtn").OnClick(this, &Prop23ZhxUsingModal::Collect);
  AddEventListener("Content/LeftIcon").PlaySound(kCloseSound).OnClick(this, [this] {
    ShowDetModal(InventoryItem::GetNewCaiLiaoItem(Use().ParamVal.ZombieId), false);
  });
  AddEventListener("Content/RightIcon").PlaySound(kCloseSound).OnClick(this, [this] {
    ShowDetModal(InventoryItem::GetNewCaiLiaoItem(Use().ParamVal.roleId), false);
  });
}

void Prop23ZhxUsingModal::Show() {
  const PropUseInst::Param& param = Use().ParamVal;
  // Days passed so far: of 4 days with 3 remaining, the title shows 1.
  SetLabelArgs("Content/Title", {param.Coin - Use().RemainDay});
  ShowMaterial(Child("Content/LeftIcon"), param.ZombieId);
  SetLabel("Content/LeftName", TextId{Tables().TbCaiLiao[param.ZombieId].Name});
  ShowMaterial(Child("Content/RightIcon"), param.roleId);
  SetLabel("Content/RightName", TextId{Tables().TbCaiLiao[param.roleId].Name});
  // While the use is running, the other texts stay as the layout has them. Once it is over, the
  // title set above is replaced too.
  if (!Use().IsOver()) return;
  SetLabel("Content/Title", kDoneTitle);
  SetLabel("Content/LeftTip", kDoneLeftTip);
  SetLabel("Content/RightTip", kDoneRightTip);
  SetLabel("Content/OkBtn/Text", kCollect);
}

// One button with two meanings: before the end it only closes the dialog and leaves the use
// running, afterwards it collects.
void Prop23ZhxUsingModal::Collect() {
  if (!Use().IsOver()) {
    PlayAudioEffect(kCloseSound);
    Canvas().CloseModal();
    return;
  }
  PlayAudioEffect(kCollectSound);
  // Copied as a string because Remove() comes before the item is made, and the id must not depend
  // on the use by then.
  const std::string target = Use().ParamVal.roleId;
  Remove();
  Camp().Warehouse().AddItem(InventoryItem::GetNewCaiLiaoItem(target), 1);
  Canvas().CloseModal();
}

}  // namespace velkaro
