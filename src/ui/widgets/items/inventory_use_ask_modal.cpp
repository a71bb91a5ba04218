/*
 * Shows one stack and reports a yes or no to the opener. The setters return the dialog so that
 * they can be chained before Set, which may then override the sounds and, for a prop, the OK label
 * and visibility. Ok and Cancel both copy the callback, close the dialog and then answer, though a
 * close test can make Ok leave it open.
 */
#include "ui/widgets/items/inventory_use_ask_modal.h"

#include "app/audio_manager.h"
#include "camp/camp_manager.h"
#include "config/item_rows.h"
#include "rules/ids.h"
#include "rules/table_helper.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr TextId kUseByDay{"745"};
constexpr AudioId kPiggyBankOkSound{"2000012"};
constexpr AudioId kPiggyBankCancelSound{"2000013"};
constexpr int kUsedByDay = 1;

}  // namespace

InventoryUseAskModal& InventoryUseAskModal::SetOkTextId(TextId textId) {
  SetLabel("Content/OkBtn", textId);
  return *this;
}

InventoryUseAskModal& InventoryUseAskModal::SetAudioId(AudioId okAudioId, AudioId cancelAudioId) {
  _okAudioId = okAudioId;
  _cancelAudioId = cancelAudioId;
  return *this;
}

InventoryUseAskModal& InventoryUseAskModal::SetOkChecker(ItemTest checker) {
  _okChecker = std::move(checker);
  return *this;
}

InventoryUseAskModal& InventoryUseAskModal::SetCloseModalChecker(ItemTest checker) {
  _closeModalChecker = std::move(checker);
  return *this;
}

void InventoryUseAskModal::Set(SlotPtr itemSlot, UseAction useAction) {
  const InventoryItem& item = *itemSlot->Item();
  if (item.Is(ItemType::Prop, kPiggyBank.Key())) SetAudioId(kPiggyBankOkSound, kPiggyBankCancelSound);
  _itemSlot = std::move(itemSlot);
  _useAction = std::move(useAction);

  SetLabel("Content/Name", TextId(item.Name));
  SetImage("Content/Icon", TableHelper::InventoryIcon(item.Icon()));
  // The count is read through _itemSlot, because the parameter has been moved from by now.
  SetLabel("Content/Num", fmt::format("x{}", _itemSlot->Num()));
  SetLabel("Content/Desc", {TextId(item.Intro), item.ParamsShow()});
  if (item.Type == ItemType::Prop) {
    ShowPropState(item);
  } else {
    SetShown("Content/Tip", false);
  }
}

// By day a night prop can only be read about; at night only night props are used from here.
void InventoryUseAskModal::ShowPropState(const InventoryItem& prop) {
  // A UseRange of 1 marks a day prop, and another value counts as a night one. So a prop with 1
  // shows OK by day and loses it at night.
  const bool byDay = prop.PropData().UseRange == kUsedByDay;
  if (Camp().IsNight()) {
    SetShown("Content/Tip", false);
    SetShown("Content/OkBtn", !byDay);
    return;
  }
  SetShown("Content/Tip", !byDay);
  SetShown("Content/OkBtn", byDay);
  // Replaces the label that the opener chose, which holds only if SetOkTextId came before Set. At
  // night the opener's label stays.
  if (byDay) SetOkTextId(kUseByDay);
}

void InventoryUseAskModal::OnCreate() {
  AddEventListener("Content/Close").OnClick(this, &InventoryUseAskModal::Cancel);
  AddEventListener("Content/CancelBtn").OnClick(this, &InventoryUseAskModal::Cancel);
  AddEventListener("Content/OkBtn").OnClick(this, &InventoryUseAskModal::Ok);
}

void InventoryUseAskModal::Cancel() {
  PlayAudioEffect(_cancelAudioId);
  // A local copy, so that the call below needs nothing from this dialog once it has closed.
  const UseAction answer = _useAction;
  Canvas().CloseModal();
  // A refusal brings a null item, so the callback must check the bool before it touches the item.
  answer(false, nullptr);
}

// Closes first, so that whatever the answer opens lands on the dialog below.
void InventoryUseAskModal::Ok() {
  const ItemPtr item = _itemSlot->Item();
  // A refusal comes before the sound and the answer, so the opener hears nothing and the dialog
  // stays as it was.
  if (_okChecker && !_okChecker(*item)) return;
  PlayAudioEffect(_okAudioId);
  const UseAction answer = _useAction;
  // Without a test the dialog closes. If the test fails, the answer still goes out below, and OK
  // can be pressed again.
  if (!_closeModalChecker || _closeModalChecker(*item)) Canvas().CloseModal();
  answer(true, item);
}

}  // namespace velkaro
