/*
 * Shows the camp's props in a day list and a night list, and starts the use of a day prop. A tap
 * on a day prop goes through AskToUse, whose dialog checks the use with AcceptsUse and reports
 * back; Use then picks the effect or the dialog by prop id. The camouflage net takes its own path,
 * through a second question and the end of the day. Night props open the same asking dialog, but
 * without a callback, so they are never used from here.
 */
#include "ui/features/props/prop_modal.h"

#include "app/audio_manager.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/items/item_slot.h"
#include "config/tables.h"
#include "ui/day/day_panel.h"
#include "ui/features/props/prop13_modals.h"
#include "ui/features/props/prop14_modals.h"
#include "ui/features/props/prop15_modals.h"
#include "ui/features/props/prop16_modals.h"
#include "ui/features/props/prop17_use_modal.h"
#include "ui/features/props/prop23_modals.h"
#include "ui/features/props/prop_effects.h"
#include "ui/features/props/prop_helpers.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/dialog.h"
#include "ui/night/summary/finish_day_modal.h"
#include "ui/widgets/items/inventory_use_ask_modal.h"
#include "ui/widgets/items/item_slot_list_cont.h"
#include "ui/widgets/time_sort.h"

namespace velkaro {
namespace {

constexpr TextId kPiggyBankNeedsCoins{"1357"};
constexpr TextId kNeedsResearch{"1655"};
constexpr TextId kSkipNightTitle{"1351"};
constexpr TextId kSkipNightOk{"1924"};
constexpr TextId kCancel{"67"};

constexpr AudioId kCloseSound{"117"};

constexpr int kByDay = 1;
constexpr int kAtNight = 2;
constexpr int kPiggyBankLeastCoins = 100;

// Refuses a use before anything is spent, with a tip that says why. The limit is inclusive: 99
// coins are refused for the piggy bank, 100 pass. The booster needs a radio station whose research
// is built, and the null test must come first. Other props pass.
bool AcceptsUse(const InventoryItem& item) {
  if (item.ID == kPiggyBank.Key() && Camp().Coins().GetCurrentCoins() < kPiggyBankLeastCoins) {
    Canvas().ShowTip2(kPiggyBankNeedsCoins);
    return false;
  }
  if (item.ID == kSignalBooster.Key()) {
    const BuildPtr radio = Camp().DiantaiBuild();
    if (!radio || !radio->extFunData.isBuild) {
      Canvas().ShowTip2(kNeedsResearch);
      return false;
    }
  }
  return true;
}

// The siren stays on offer on a night that it could not change.
bool ClosesAfterUse(const InventoryItem& item) {
  // True for a prop other than the siren; for the siren, true only while a special night is set.
  return item.ID != kDecoySiren.Key() || Camp().ZombieEvent().type != ZombieEventTypeEnum::NO;
}

}  // namespace

void PropModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  Get<ItemSlotListCont>("Content/DayList").SetClickAction({this, &PropModal::AskToUse});
  Get<ItemSlotListCont>("Content/NightList").SetClickAction({this, &PropModal::ShowNightProp});
  auto& sort = Get<TimeSort>("Content/Text2Panel");
  sort.SetSortAction({this, &PropModal::ShowList});
  sort.SetSortDown(true);
}

void PropModal::OnActiveModal() {
  ShowList();
  // Cleared after ShowList, so the lists are built while the new props still carry their mark.
  Camp().Warehouse().ClearNew(ItemType::Prop);
}

// The sort direction is read from the widget on each call and kept nowhere else, so the widget's
// sort action can call this directly.
void PropModal::ShowList() {
  const bool sortDown = Get<TimeSort>("Content/Text2Panel").SortDown();
  std::vector<SlotPtr> dayProps;
  std::vector<SlotPtr> nightProps;
  // Walks a copy of the slot list, so a change to the warehouse's own list cannot upset the loop.
  for (const SlotPtr& slot : std::vector(Camp().Warehouse().ItemSlots())) {
    if (slot->Item()->Type != ItemType::Prop) continue;
    const int useRange = Tables().TbProp[slot->Item()->ID].UseRange;
    // A prop whose range is neither 1 nor 2 appears in neither list.
    if (useRange == kByDay) dayProps.push_back(slot);
    if (useRange == kAtNight) nightProps.push_back(slot);
  }
  Get<ItemSlotListCont>("Content/DayList").SetInventorys(dayProps, sortDown);
  Get<ItemSlotListCont>("Content/NightList").SetInventorys(nightProps, sortDown);
}

void PropModal::ShowNightProp(const std::shared_ptr<ItemSlot>& slot) {
  Canvas().ShowModal<InventoryUseAskModal>().Set(slot, {});
}

void PropModal::AskToUse(const std::shared_ptr<ItemSlot>& slot) {
  Canvas()
      .ShowModal<InventoryUseAskModal>()
      .SetOkChecker(&AcceptsUse)
      .SetCloseModalChecker(&ClosesAfterUse)
      .Set(slot, {this, [this, slot](bool ok, const std::shared_ptr<InventoryItem>& item) {
                    // A refusal, or an answer without an item, uses nothing.
                    if (ok && item) Use(slot, *item);
                  }});
}

// A day prop that matches no line below does nothing. The effects that spend from the tapped stack
// receive the slot; the dialogs opened here do not.
void PropModal::Use(const std::shared_ptr<ItemSlot>& slot, const InventoryItem& item) {
  if (Tables().TbProp[item.ID].UseRange != kByDay) return;
  const PropId prop{item.ID};
  if (prop == kSignalFlare) return PropEffects::CallVisitor(slot);
  if (prop == kDecoySiren) return PropEffects::CallOffSpecialNight(slot);
  if (prop == kPiggyBank) return PropEffects::OpenPiggyBank(slot);
  if (prop == kZombieTrap) return PropEffects::OpenZombieTrap();
  if (prop == kSignalBooster) return PropEffects::BoostResearch(slot);
  if (prop == kCamouflageNet) return AskToSkipTheNight(slot);
  // The cast drops the dialog that ShowModal returns, since this function returns void.
  if (prop == kTradersBell) return void(Canvas().ShowModal<Prop13ChooseTypeModal>());
  if (prop == kNightSchoolCourse) return void(Canvas().ShowModal<Prop14UseModal>());
  if (prop == kSeedFund) return void(Canvas().ShowModal<Prop15UseConfirmModal>());
  if (prop == kSwapParcel) return void(Canvas().ShowModal<Prop16ChooseModal>());
  if (prop == kGunsmithsKit) return void(Canvas().ShowModal<Prop17UseModal>());
  if (prop == kCropDuster) return PropEffects::LowerZombieLevel(slot);
  if (prop == kSalvagedBattery) return PropEffects::Discharge(slot);
  if (prop == kMaterialConverter) return void(Canvas().ShowModal<Prop23ZhxUseModal>());
}

// The net is spent only when the player agrees, and the day closes only if the unit could be
// taken.
void PropModal::AskToSkipTheNight(const std::shared_ptr<ItemSlot>& slot) {
  const cfg::Prop& net = PropHelpers::Row(kCamouflageNet);
  Canvas()
      .ShowDialog(TextId{net.Intro}, kSkipNightOk, kCancel,
                  {this,
                   [this, slot] {
                     if (!Camp().Warehouse().ReduceItem(slot, 1)) return;
                     FinishDayModal::RasteriseAhead();
                     // This dialog closes before the day does, so the callback that opens the
                     // summary is bound to the canvas and captures nothing of this dialog.
                     Canvas().Close(Self());
                     Canvas().FindPanel<DayPanel>()->CloseTheDay(
                         {&Canvas(), [] { Canvas().ShowModal<FinishDayModal>(); }});
                   }})
      .SetTitle({kSkipNightTitle, {PropHelpers::Name(kCamouflageNet)}});
}

}  // namespace velkaro
