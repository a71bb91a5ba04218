/*
 * Runs the effects of the day props, one function for each prop. Most take one unit from the
 * tapped stack and, if that succeeds, pass a lambda to AfterProgress, which runs it behind the
 * progress dialog. The lambda makes the change to the camp and then shows the result. The piggy
 * bank and the zombie trap only open a dialog, and no unit is taken here.
 */
#include "ui/features/props/prop_effects.h"

#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/items/item_slot.h"
#include "camp/save_checks.h"
#include "engine/core/numbers.h"
#include "rules/my_util.h"
#include "ui/day/visitors/survivor_new_one_modal.h"
#include "ui/features/piggy_bank/piggy_bank_modals.h"
#include "ui/features/props/prop_helpers.h"
#include "ui/features/zombies/zombie_capture_modals.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/views/progress_modal.h"

namespace velkaro::PropEffects {
namespace {

constexpr TextId kVisitorComing{"735"};
constexpr TextId kNoSpecialNight{"1183"};
constexpr TextId kCallingOff{"1184"};
constexpr TextId kBossNight{"1185"};
constexpr TextId kTideNight{"1186"};
constexpr TextId kBigNight{"1187"};
constexpr TextId kOtherNight{"1140"};
constexpr TextId kCalledOff{"1188"};
constexpr TextId kBoosting{"1656"};
constexpr TextId kBoosted{"1657"};
constexpr TextId kDusting{"2350"};
constexpr TextId kDusted{"2351"};
constexpr TextId kDischarging{"2358"};
constexpr TextId kDischarged{"2359"};

// Work behind the progress dialog outlives the dialogs that started it.
void AfterProgress(TextId text, FormatArgs args, std::function<void()> effect) {
  ProgressModal::Show({text, std::move(args)}, {&Canvas(), std::move(effect)});
}

// NO would also fall to the default name, but CallOffSpecialNight returns before it asks for one.
TextId NightName(ZombieEventTypeEnum type) {
  switch (type) {
    case ZombieEventTypeEnum::TIDE: return kTideNight;
    case ZombieEventTypeEnum::BIG: return kBigNight;
    case ZombieEventTypeEnum::BOSS: return kBossNight;
    default: return kOtherNight;
  }
}

}  // namespace

void CallVisitor(const std::shared_ptr<ItemSlot>& slot) {
  PropHelpers::PlayUseSound(kSignalFlare);
  // When the stack cannot give a unit, nothing further happens; the use sound has already played
  // by then.
  if (!Camp().Warehouse().ReduceItem(slot, 1)) return;
  AfterProgress(kVisitorComing, {}, [] {
    const SurvivorPtr visitor = Camp().GenNewSurvivor();
    // A null visitor opens no dialog.
    if (visitor) Canvas().ShowModal<SurvivorNewOneModal>().SetSurvivor(visitor);
  });
}

void CallOffSpecialNight(const std::shared_ptr<ItemSlot>& slot) {
  PropHelpers::PlayUseSound(kDecoySiren);
  const ZombieEventTypeEnum type = Camp().ZombieEvent().type;
  // Tested before ReduceItem, so an ordinary night costs no siren.
  if (type == ZombieEventTypeEnum::NO) {
    Canvas().ShowTip2(kNoSpecialNight);
    return;
  }
  if (!Camp().Warehouse().ReduceItem(slot, 1)) return;
  // The name is fixed now and captured by value, because ClearType wipes the type before the
  // closing tip needs it.
  const std::string night = Translate(NightName(type));
  AfterProgress(kCallingOff, {night}, [night] {
    Camp().ZombieEvent().ClearType();
    Canvas().ShowTip2({kCalledOff, {night}});
  });
}

void OpenPiggyBank(const std::shared_ptr<ItemSlot>& slot) {
  PropHelpers::PlayUseSound(kPiggyBank);
  Canvas().ShowModal<PiggyBankUseConfirmModal>().Set(slot);
}

void OpenZombieTrap() {
  PropHelpers::PlayUseSound(kZombieTrap);
  Canvas().ShowModal<ZombieBuHuoChooseModal>();
}

void BoostResearch(const std::shared_ptr<ItemSlot>& slot) {
  if (!Camp().Warehouse().ReduceItem(slot, 1)) return;
  PropHelpers::PlayUseSound(kSignalBooster);
  AfterProgress(kBoosting, {}, [] {
    const float share = PropHelpers::FractionParam(PropHelpers::Row(kSignalBooster).Param0);
    // DiantaiBuild() must not be null here. AcceptsUse in prop_modal.cpp refuses the booster until
    // the radio station exists and its research is built.
    ExtFunData& research = Camp().DiantaiBuild()->extFunData;
    research.AddProcess(share);
    // When this step completes the game, the tip is left out.
    if (Camp().CheckGameCompletionNormal()) return;
    Canvas().ShowTip2(
        {kBoosted, {MyUtil::ToPercentShow(share), fmt::format("{}%", research.ProcessWithTalent())}});
  });
}

void LowerZombieLevel(const std::shared_ptr<ItemSlot>& slot) {
  PropHelpers::PlayUseSound(kCropDuster);
  if (!Camp().Warehouse().ReduceItem(slot, 1)) return;
  AfterProgress(kDusting, {}, [] {
    AddToTally(Camp().zombieLevelReduce);
    // ZombieLevel() is read after the tally has grown, so the tip gives the level that now holds.
    Canvas().ShowTip2({kDusted, {Camp().ZombieLevel()}});
  });
}

void Discharge(const std::shared_ptr<ItemSlot>& slot) {
  PropHelpers::PlayUseSound(kSalvagedBattery);
  // Read before the unit is taken, so the figure cannot depend on what ReduceItem does to the
  // stack. A stack without charges counts as 0, and the same rounded value is both added and
  // shown.
  const float charge = slot->Electrics().empty() ? 0.0f : RoundTo(slot->Electrics().back(), 1);
  if (!Camp().Warehouse().ReduceItem(slot, 1)) return;
  AfterProgress(kDischarging, {}, [charge] {
    Camp().SetElectric(Camp().Electric() + charge);
    Canvas().ShowTip2({kDischarged, {FormatDecimals(charge, 0, 1)}});
  });
}

}  // namespace velkaro::PropEffects
