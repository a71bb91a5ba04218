/*
 * Takes the player through catching a zombie kind: the choice lists the kinds, a tap on one that
 * may be caught opens the confirmation, and agreeing spends a trap and closes both. Two further
 * dialogs only display: one a kind already held, the other the current and next stage of the
 * epidemic.
 */
#include "ui/features/zombies/zombie_capture_modals.h"

#include "app/audio_manager.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/state/prop_use_inst.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/core/numbers.h"
#include "engine/scene/template.h"
#include "rules/ids.h"
#include "ui/features/zombies/zombie_info_modal.h"
#include "ui/features/zombies/zombie_item.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr AudioId kEpidemicCloseSound{"476"};

constexpr TextId kBasicKindFree{"1371"};
constexpr TextId kAlreadyCaught{"1372"};
constexpr TextId kOutbreakFree{"1373"};
constexpr TextId kCaught{"1376"};

const cfg::Prop& TrapRow() { return Tables().TbProp[kZombieTrap.Key()]; }

}  // namespace

void ZombieBuHuoChooseModal::OnCreate() { AddCloseListener("Content/Close"); }

void ZombieBuHuoChooseModal::OnActiveModal() {
  Object& list = Child("Content/List/Viewport/Content");
  // Runs each time the dialog becomes active, so without this the rows would pile up.
  ClearChild(list);
  const ZombieEvent& tonight = Camp().ZombieEvent();
  for (const std::string& kind : ZombieItem::ShownKinds()) {
    const cfg::Zombie& row = Tables().TbZombie[kind];
    Object& item = Instantiate("Prefabs/Game/Day/Zombie/ZombieItem", list);
    item.Get<ZombieItem>().Set(row);
    const bool isBasic = kind == kPlainZombie.Key();
    // The boss id counts only on a BIG night; on other nights it rules out no kind.
    const bool isOutbreak = tonight.type == ZombieEventTypeEnum::BIG && kind == tonight.zombieBossDataId;
    item.Child("Status").SetActive(isBasic || isOutbreak);
    item.Child("Status/Forbid").SetActive(isBasic);
    // If the basic kind is also the outbreak, it is shown as forbidden, and the tap below answers
    // in the same order.
    item.Child("Status/BaoFa").SetActive(!isBasic && isOutbreak);
    if (isBasic) {
      AddEventListener(item).OnClick(this, [] { Canvas().ShowTip2(kBasicKindFree); });
    } else if (isOutbreak) {
      AddEventListener(item).OnClick(this, [] { Canvas().ShowTip2(kOutbreakFree); });
    } else {
      // The captured row belongs to the tables and not to the loop, so it is still there when the
      // tap comes.
      AddEventListener(item).PlaySound(kDialogOkSound).OnClick(this, [this, &row] { OnRowTap(row); });
    }
  }
}

void ZombieBuHuoChooseModal::OnRowTap(const cfg::Zombie& row) {
  // Checked at the tap, so a kind already caught is listed like the others and answers with a tip.
  if (Camp().IsZombieBuHuo(row.Id)) return Canvas().ShowTip2(kAlreadyCaught);
  Canvas().ShowModal<ZombieBuHuoModal>().Set(row, {this, [] { Canvas().CloseModal(); }});
}

void ZombieBuHuoModal::OnCreate() {
  AddCloseListener("Content/ReChooseBtn");
  AddEventListener("Content/OkBtn").OnClick(this, &ZombieBuHuoModal::Catch);
}

void ZombieBuHuoModal::Set(const cfg::Zombie& zombie, Action okAction) {
  _zombie = &zombie;
  _okAction = std::move(okAction);
  // The ZombieDetModal on the same object draws the kind; false gives it the ordinary title.
  Get<ZombieDetModal>().Set(zombie, false);
}

void ZombieBuHuoModal::Catch() {
  // The trap is taken first. If there is none to take, nothing is caught and the dialog stays
  // open.
  if (!Camp().Warehouse().ReduceItem(ItemType::Prop, kZombieTrap.Key(), 1)) return;
  const cfg::Prop& trap = TrapRow();
  const int days = ParseInt(trap.Param0);
  PlayAudioEffect(AudioId{trap.UseAudio});
  Camp().AddUsingProp(kZombieTrap, days, true, {.ZombieId = _zombie->Id});
  // The action closes the choice beneath, which owns it: keep what the tip needs first.
  const std::string name = Translate(TextId{_zombie->Name});
  const Action done = _okAction;
  // CloseModal names no dialog, so the order counts: this one goes first, then the action's own
  // call closes the choice beneath.
  Canvas().CloseModal();
  done();
  Canvas().ShowTip2({kCaught, {name, days}});
}

void ZombieBuHuoDetModal::OnCreate() { AddCloseListener("Content/OkBtn", kDialogOkSound); }

void ZombieBuHuoDetModal::Set(const std::shared_ptr<PropUseInst>& propUseInst) {
  // The id is the one that Catch stored with the prop in use.
  const cfg::Zombie& zombie = Tables().TbZombie[propUseInst->ParamVal.ZombieId];
  Get<ZombieItem>("Content/ZombieItem").Set(zombie);
  SetLabelArgs("Content/Info1/Value", {Translate(TextId{zombie.Name})});
  SetLabelArgs("Content/Info3/Value", {propUseInst->RemainDay});
}

TextId YiQingModal::LevelTipTextId(int level) {
  switch (level) {
    case 0: return TextId{"2738"};
    case 1: return TextId{"2739"};
    case 2: return TextId{"2740"};
    // Level 3 and anything outside 0 to 2 share the last text.
    default: return TextId{"2741"};
  }
}

void YiQingModal::OnCreate() { AddCloseListener("Content/Close", kEpidemicCloseSound); }

void YiQingModal::OnStart() {
  const int level = Camp().yiQingLevel;
  // Levels start at 0 and the numbered pictures at 1. Level 1 shows 2 on the left and 3 on the
  // right; the loop runs to 4 to cover the last level.
  for (int stage = 1; stage <= kLastLevel + 1; ++stage) {
    SetShown("Content/Left/Num/" + std::to_string(stage), stage == level + 1);
    SetShown("Content/Right/Num/" + std::to_string(stage), stage == level + 2);
  }
  SetLabel("Content/Left/Tip", LevelTipTextId(level));
  // Nothing follows the last level: the right side would need number 5, so it gives way to the Max
  // mark.
  if (level >= kLastLevel) {
    SetShown("Content/Right/Num", false);
    SetShown("Content/Right/Title", false);
    SetShown("Content/Right/Tip", false);
    SetShown("Content/Right/Max", true);
    return;
  }
  // The same number as the picture shown on the right: level 0 asks for 2.
  SetLabelArgs("Content/Right/Title", {Global(kEpidemicStageStartDay, level + 2)});
  SetShown("Content/Right/Max", false);
  SetLabel("Content/Right/Tip", LevelTipTextId(level + 1));
}

}  // namespace velkaro
