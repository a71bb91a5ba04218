/*
 * Lists the warehouse's battle props and uses the one the player picks. ShowProp binds a stack to
 * each item, and a tap on an item fills the popup and keeps that stack in _selectPropItem.
 * UseSelected takes it out again, removes one unit from the stack and only then starts the effect.
 * A change in the warehouse redraws the list while the screen is running.
 */
#include "ui/night/night_props.h"

#include <algorithm>

#include "app/audio_manager.h"
#include "app/preference_keys.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "config/item_rows.h"
#include "engine/ui/image.h"
#include "rules/table_helper.h"
#include "skills/props/prop_effects.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"
#include "ui/framework/ui_geometry.h"
#include "ui/night/night_popup.h"
#include "ui/night/night_skills.h"
#include "ui/widgets/hints.h"

namespace velkaro {
namespace {

constexpr TextId kPropUsed{"741"};
constexpr AudioId kOpenSound{"122"};
constexpr AudioId kBackdropSound{"123"};
constexpr AudioId kCloseSound{"124"};
constexpr AudioId kUseSound{"125"};
constexpr int kUsedByNight = 2;
constexpr float kIconSize = 68;

}  // namespace

std::vector<SlotPtr> NightProps::Slots() {
  std::vector<SlotPtr> slots = Camp().Warehouse().ItemSlots();
  // The type is tested first, so PropData is asked of props only.
  std::erase_if(slots, [](const SlotPtr& slot) {
    return slot->Item()->Type != ItemType::Prop || slot->Item()->PropData().UseRange != kUsedByNight;
  });
  // Stacks with equal times keep the order in which the warehouse gave them.
  std::ranges::stable_sort(slots, {}, &ItemSlot::MinCreateTime);
  return slots;
}

void NightProps::OnCreate() {
  Get<NightPopup>("PropUse").ListenForClose(kBackdropSound, kCloseSound);
  AddEventListener("PropUse/Mask/Content/UseBtn").OnClick(this, &NightProps::UseSelected);
  Game().OnWarehouseChange.Connect(this, &NightProps::OnWarehouseChange);
}

void NightProps::OnWarehouseChange() {
  if (IsRunning()) ShowProp();
}

void NightProps::ShowProp() {
  Get<ListContext>("PropList/Viewport/Content").Refresh(Slots(), this, &NightProps::BindItem);
}

void NightProps::BindItem(const SlotPtr& slot, Object& item) {
  SetImage(item.Child("Icon"), TableHelper::InventoryIcon(slot->Item()->Icon()));
  MyUtil::ImageFitParent(item.Get<Image>("Icon"), kIconSize);
  SetLabel(item.Child("Num"), slot->Num());
  AddEventListener(item).PlaySound(kOpenSound).OnClick(this, [this, slot] { OpenPropUse(slot); });
}

void NightProps::OpenPropUse(SlotPtr slot) {
  const InventoryItem& item = *slot->Item();
  SetImage("PropUse/Mask/Content/Icon", TableHelper::InventoryIcon(item.Icon()));
  SetLabel("PropUse/Mask/Content/Name", TextId(item.Name));
  SetLabel("PropUse/Mask/Content/Num", "x" + std::to_string(slot->Num()));
  SetLabel("PropUse/Mask/Content/Desc", {TextId(item.Intro), item.ParamsShow()});
  // The slot is moved last, because the labels above still read from it.
  _selectPropItem = std::move(slot);
  Get<NightPopup>("PropUse").Open();
  FinishHintIfShown(Child("GuideProp"), SK_GuideProp);
}

void NightProps::HidePropUse() const { Get<NightPopup>("PropUse").Close(); }

void NightProps::UseSelected() {
  // Taking the selection out lets a second tap, made while the popup slides away, find null and
  // spend nothing.
  const SlotPtr slot = std::exchange(_selectPropItem, nullptr);
  if (!slot) return;
  PlayAudioEffect(kUseSound);
  // Without a unit taken there is no effect. The local pointer keeps the slot at hand for reading
  // the prop's row afterwards.
  if (!Camp().Warehouse().ReduceItem(slot, 1)) return;

  const cfg::Prop& prop = slot->Item()->PropData();
  HidePropUse();
  Canvas().ShowTip({kPropUsed, {Translate(TextId(prop.Name))}});
  PlayAudioEffect(AudioId(prop.UseAudio));
  StartEffect(prop);
}

void NightProps::StartEffect(const cfg::Prop& prop) const {
  // Cooldowns are kept in the items of NightSkills, so this one prop is passed there. Other ids go
  // to StartPropEffect.
  if (kJumpLeads == prop.Id) {
    Get<NightSkills>().EndCooldowns();
  } else {
    StartPropEffect(prop);
  }
}

}  // namespace velkaro
