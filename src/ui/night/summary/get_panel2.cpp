/*
 * Shows three items, marks the chosen one and describes whichever is tapped. `_canChoose` decides
 * whether a tap may move the mark, and `_isAll` freezes the marks from `SetSelAll` until the next
 * `SetData`.
 */
#include "ui/night/summary/get_panel2.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "rules/table_helper.h"
#include "ui/framework/ui_geometry.h"

namespace velkaro {
namespace {

constexpr AudioId kTapSound{"36"};
constexpr Color kChosenColor = Color::Rgb(0x41D76F);
constexpr Color kUnchosenColor = Color::Rgb(0xE92E48);
constexpr float kIconSize = 80;
constexpr int kWeaponIndex = 2;

}  // namespace

void GetPanel2::OnCreate() {
  LogInfo("init GetPanel2");
  for (int i = 0; i < kItemCount; ++i) {
    AddEventListener(Info(i)).PlaySound(kTapSound).OnClick(this, [this, i] { OnItemTap(i); });
  }
}

void GetPanel2::OnEnable() {
  SetShown("TipBg/Tip", true);
  SetLabel("TipBg/Text", "");
}

// With nothing to choose, all three marks are lit and the label colours are left alone.
void GetPanel2::OnStart() {
  if (_canChoose) return;
  for (int i = 0; i < kItemCount; ++i) Info(i).Child("Active").SetActive(true);
}

// All three items must be set, as each is dereferenced. Clearing `_isAll` and the marks lets a
// panel that is used again start with no choice made.
void GetPanel2::SetData(Items items) {
  _inventoryItems = std::move(items);
  _isAll = false;
  LogInfo("info1{}", Info(0).Name());
  ResetActive();
  for (int i = 0; i < kItemCount; ++i) {
    const InventoryItem& item = *_inventoryItems[i];
    SetLabel(Info(i).Child("Text"), TextId(item.Name));
    auto& icon = Info(i).Get<Image>("IconBg/Icon");
    icon.SetPicture(TableHelper::InventoryIcon(item.Icon()));
    MyUtil::ImageFitParent(icon, kIconSize);
  }
  SetLabel(Info(kWeaponIndex).Child("Num/Text"), _inventoryItems[kWeaponIndex]->Level);
}

void GetPanel2::SetTipText(const UiText& text) const {
  SetShown("TipBg", true);
  SetShown("TipBg/Tip", false);
  SetLabel("TipBg/Text", text);
}

void GetPanel2::SetSelAll() {
  _isAll = true;
  for (int i = 0; i < kItemCount; ++i) ShowChosen(i, true);
}

void GetPanel2::ResetActive() const {
  if (!_canChoose) return;
  for (int i = 0; i < kItemCount; ++i) ShowChosen(i, false);
}

void GetPanel2::ShowChosen(int index, bool chosen) const {
  Info(index).Child("Active").SetActive(chosen);
  Info(index).Get<Label>("Text").SetColor(chosen ? kChosenColor : kUnchosenColor);
}

// Clearing all the marks first keeps a single one lit. When the marks are frozen or there is no
// choice, the tap still reports its index and shows the text. The description comes after the
// callback, so it replaces any tip that the callback sets. Before `SetData` the items are null and
// no text is shown.
void GetPanel2::OnItemTap(int index) {
  if (_canChoose && !_isAll) {
    ResetActive();
    ShowChosen(index, true);
  }
  _onClick(index);
  if (const ItemPtr& item = _inventoryItems[index]) SetTipText({TextId(item->Intro), item->ParamsShow()});
}

}  // namespace velkaro
