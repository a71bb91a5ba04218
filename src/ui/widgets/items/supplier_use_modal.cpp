/*
 * Splits the stock of one supply among survivors at home. SetData stores the slot and the stock,
 * and OnEnable starts an empty draft and shows both lists. Candidate cards lead to Choose, chosen
 * cards to AddOne and RemoveOne, and Give carries the draft out. The draft lives in _useSurvivors,
 * in order of choosing, and in _useNumDictionary, which maps survivor ids to units; both must name
 * the same survivors. ShowTotal has to follow each change of the counts, because IsAllAllotted
 * relies on the sum it stores.
 */
#include "ui/widgets/items/supplier_use_modal.h"

#include <algorithm>

#include "app/audio_manager.h"
#include "app/rich_text.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/supplies/supplier_effect.h"
#include "camp/survivors/survivor_inst.h"
#include "engine/anim/skeleton.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "night/survivors/survivor_skin.h"
#include "rules/table_helper.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"
#include "ui/widgets/survivors/survivor_det_modal.h"

namespace velkaro {
namespace {

constexpr TextId kGiven{"696"};
constexpr TextId kNoneLeft{"701"};
constexpr TextId kHelp{"700"};

constexpr AudioId kPortraitSound{"71"};
constexpr AudioId kChooseSound{"72"};
constexpr AudioId kMinusSound{"73"};
constexpr AudioId kPlusSound{"74"};
constexpr AudioId kCancelSound{"75"};
constexpr AudioId kOkSound{"76"};
constexpr AudioId kNameSound{"2000016"};
constexpr AudioId kCloseSound{"2000017"};
constexpr AudioId kHelpSound{"69"};
constexpr AudioId kHelpCloseSound{"70"};

constexpr std::string_view kCandidates = "Content/SurvivorList/Viewport/Content";
constexpr std::string_view kChosen = "Content/SelPanel/ScrollView/Viewport/Content";
constexpr std::string_view kCountColour = "#FEE302";
constexpr float kSpentPlusOpacity = 0.5f;

std::string LevelText(const SurvivorInst& survivor) { return fmt::format("Lv.{}", survivor.Level()); }

// Dimming is only a look: a dimmed plus still takes clicks, and AddOne answers them with a tip
// when nothing is left.
void SetPlusSpent(Object& card, bool spent) {
  card.Child("Plus").Get<Widget>().SetOpacity(spent ? kSpentPlusOpacity : 1);
}

}  // namespace

void SupplierUseModal::SetData(SlotPtr itemSlot) {
  _itemSlot = std::move(itemSlot);
  const InventoryItem& item = *_itemSlot->Item();
  auto& icon = Get<Image>("Content/IconBg/Icon");
  icon.SetPicture(TableHelper::InventoryIcon(item.Icon()));
  icon.SetNativeSize();
  SetLabel("Content/Name", TextId(item.Name));
  SetLabel("Content/Desc", {TextId(item.Intro), item.ParamsShow()});
  // Read once, so the limit for allotting is the stock at this moment and does not follow the
  // warehouse while the dialog is open.
  _itemTotal = Camp().Warehouse().findNumByIdVal(item.UniqueId);
  SetLabel("Content/IconBg/NumBg/Num", _itemTotal);
}

void SupplierUseModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  AddCloseListener("Content/CancelButton", kCancelSound);
  AddEventListener("Content/SurvivorTip/Help")
      .PlaySound(kHelpSound)
      .OnClick(this, &SupplierUseModal::ShowHelp);
  AddEventListener("Content/OkButton").OnClick(this, &SupplierUseModal::Give);
}

void SupplierUseModal::OnEnable() {
  // Both containers are emptied together, so choices from an earlier showing don't carry over.
  _useSurvivors.clear();
  _useNumDictionary.clear();
  ShowSuvs();
  ShowUseSuvs();
  ShowTotal();
}

void SupplierUseModal::ShowSuvs() {
  const auto isChosen = [this](const SurvivorPtr& survivor) {
    // Having a key in the dictionary is what marks a survivor as chosen, so a key must not outlive
    // the last unit. RemoveOne erases it before it calls ShowSuvs.
    return _useNumDictionary.contains(survivor->Id());
  };
  Get<ListContext>(kCandidates)
      .Refresh(Camp().InHouseSurvivorsDefSort(), std::bind_front(&SupplierUseModal::BindCandidate, this),
               isChosen);
}

void SupplierUseModal::BindCandidate(const SurvivorPtr& survivor, Object& card) {
  SetLabel(card.Child("Lv"), LevelText(*survivor));
  SetLabel(card.Child("NickName"), survivor->NickNameLocalization());
  AddEventListener(card).PlaySound(kPortraitSound).OnClick(this, [survivor] {
    SurvivorDetModal::Show(survivor, /*hasInteractive=*/false);
  });
  AddEventListener(card.Child("Use")).OnClick(this, [this, survivor, &card] { Choose(survivor, card); });
}

// Moves a survivor to the chosen side with a first unit, provided one is left. Only the clicked
// card is removed here; the candidate list is not rebuilt.
void SupplierUseModal::Choose(const SurvivorPtr& survivor, Object& card) {
  if (IsAllAllotted()) return Canvas().ShowTip2(kNoneLeft);
  PlayAudioEffect(kChooseSound);
  _useSurvivors.push_back(survivor);
  _useNumDictionary[survivor->Id()] = 1;
  ShowUseSuvs();
  ShowTotal();
  card.Destroy();
}

void SupplierUseModal::ShowUseSuvs() {
  SetShown("Content/SelPanel/ScrollView", !_useSurvivors.empty());
  Get<ListContext>(kChosen).Refresh(_useSurvivors, std::bind_front(&SupplierUseModal::BindChosen, this));
}

void SupplierUseModal::BindChosen(const SurvivorPtr& survivor, Object& card) {
  SetSkin(card.Child("Icon").Get<Skeleton>(), *survivor);
  SetLabel(card.Child("Lv"), LevelText(*survivor));
  SetLabel(card.Child("NickName"), survivor->NickNameLocalization());
  // The number comes from the dictionary because the whole list is bound again when another
  // survivor is chosen, and units added earlier must still show.
  SetLabel(card.Child("Num"), _useNumDictionary[survivor->Id()]);
  SetPlusSpent(card, false);
  AddEventListener(card.Child("Plus")).OnClick(this, [this, survivor, &card] { AddOne(survivor, card); });
  AddEventListener(card.Child("Jian")).PlaySound(kMinusSound).OnClick(this, [this, survivor, &card] {
    RemoveOne(survivor, card);
  });
  AddEventListener(card.Child("NameClick")).PlaySound(kNameSound).OnClick(this, [survivor] {
    SurvivorDetModal::Show(survivor, /*hasInteractive=*/false);
  });
}

// With 3 in stock and 2 allotted, a press raises the sum to 3, and the second check then dims this
// plus; the next press stops at the first check. ShowTotal must run between the count and that
// second check, or the check would see the old sum.
void SupplierUseModal::AddOne(const SurvivorPtr& survivor, Object& card) {
  if (IsAllAllotted()) return Canvas().ShowTip2(kNoneLeft);
  PlayAudioEffect(kPlusSound);
  SetLabel(card.Child("Num"), ++_useNumDictionary[survivor->Id()]);
  ShowTotal();
  if (IsAllAllotted()) SetPlusSpent(card, true);
}

// Going from 2 units to 1 keeps the card. Going from 1 to 0 takes the survivor out of both
// containers, and the refresh at the end can offer them as a candidate again.
void SupplierUseModal::RemoveOne(const SurvivorPtr& survivor, Object& card) {
  SetPlusSpent(card, false);
  const int count = --_useNumDictionary[survivor->Id()];
  SetLabel(card.Child("Num"), count);
  if (count <= 0) {
    card.Destroy();
    _useNumDictionary.erase(survivor->Id());
    std::erase(_useSurvivors, survivor);
    SetShown("Content/SelPanel/ScrollView", !_useSurvivors.empty());
  }
  ShowTotal();
  ShowSuvs();
}

// Sums the units anew from the dictionary, then shows or hides whatever depends on the draft. With
// nobody chosen, the hint replaces the OK and cancel buttons.
void SupplierUseModal::ShowTotal() {
  _useTotal = 0;
  for (const auto& [id, count] : _useNumDictionary) _useTotal += count;
  const bool chosen = !_useNumDictionary.empty();
  SetShown("Content/SelPanel/NoTip", !chosen);
  // This is about survivors, not units: it shows once as many are chosen as are at home, say 2 of
  // 2. The test for `chosen` keeps it hidden in an empty house, where 0 >= 0 would hold.
  SetShown("Content/NoneLeft", chosen && _useSurvivors.size() >= Camp().InHouseSurvivorsDefSort().size());
  SetShown("Content/OkButton", chosen);
  SetShown("Content/CancelButton", chosen);
}

void SupplierUseModal::ShowHelp() {
  Canvas().ShowInfoTip(kHelp, Self(), 0, CanvasUi::kInfoTipSeconds, kHelpCloseSound);
}

// Each survivor gets their own units, and the warehouse gives them all at once.
void SupplierUseModal::Give() {
  if (_useTotal == 0) return;
  PlayAudioEffect(kOkSound);
  const InventoryItem& item = *_itemSlot->Item();
  const std::string itemName = Translate(TextId(item.Name));
  std::string given;
  for (const SurvivorPtr& survivor : _useSurvivors) {
    const int count = _useNumDictionary[survivor->Id()];
    // One sentence per survivor, strung together into a single tip that is shown after the loop.
    given += Translate(
        kGiven, {survivor->NickNameLocalization(), WrapColor(std::to_string(count), kCountColour), itemName});
    survivor->AddSupplierEffect(SupplierEffect::CreateEffect(SupplyId(item.ID)), count);
  }
  // Holds a share in the item, so it outlives the reduction whatever that does to the slot.
  const ItemPtr keep = _itemSlot->Item();
  Camp().Warehouse().ReduceItem(keep->UniqueId, _useTotal);
  Canvas().ShowTip2(given);
  Canvas().CloseModal();
}

}  // namespace velkaro
