/*
 * Takes shots of what happens outside the camp's walls: rubbish piles, air drops, expeditions, the
 * piggy bank, and zombies with the epidemic. Each tour starts from a late run on its day screen,
 * then either taps its way through or writes camp state and opens the modal directly. State is
 * written before the modal that shows it is opened. Where a job needs days to finish, its
 * remaining days are set to 0 and the same job is opened again. Modals stack, so the closing calls
 * have to match the number opened.
 */
#include "camp/items/item_slot.h"
#include "camp/lifetime/stat_data.h"
#include "camp/outings/la_ji_inst.h"
#include "camp/state/prop_use_inst.h"
#include "night/field/field_screens.h"
#include "playtest/gallery.h"
#include "rules/ids.h"
#include "ui/features/air_drops/kong_tou_modal.h"
#include "ui/features/outing_uses.h"
#include "ui/features/piggy_bank/piggy_bank_modals.h"
#include "ui/features/zombies/zombie_capture_modals.h"
#include "ui/features/zombies/zombie_info_modal.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

void EnterLateDay(Tour& tour) {
  tour.BootToTitle(tour.Options());
  StartLateRun();
  tour.ContinueToDay();
}

// The names cross over: kind is stored in Type and type in RewardType. PileOf(Food, 2, 3) gives
// Type 2, Size 3 and a food reward. The pile joins the camp's list and the same shared object is
// returned, so a screen works on the camp's own pile.
std::shared_ptr<LaJiInst> PileOf(LaJiRewardTypeEnum type, int kind, int size) {
  auto pile = std::make_shared<LaJiInst>();
  pile->Type = kind;
  pile->Size = size;
  pile->RewardType = type;
  // Only coin and food piles get a generated reward; level-up and zombie-reduction piles go
  // without. The call follows the assignments so that it can read them.
  if (type == LaJiRewardTypeEnum::Coin || type == LaJiRewardTypeEnum::Food) pile->GenerateReward();
  Camp().LaJis.push_back(pile);
  return pile;
}

const GalleryTour kPiles("outings-piles", [](Tour& tour) {
  EnterLateDay(tour);
  const auto pile = PileOf(LaJiRewardTypeEnum::Food, 2, 3);
  Screens().OpenPile(pile);
  tour.Show("outings-pile");
  tour.Tap("LaJiModal/Content/Survivor");
  tour.Show("outings-pile-workers");
  tour.Tap(
      tour.At("LaJiChooseSurvivorModal/Content/List/Viewport/Content").Children().front()->Child("AddBtn"));
  tour.Show("outings-pile-worker");
  tour.Tap("LaJiModal/Content/Help");
  tour.Show("outings-pile-help");
  // Two modals are open, the help above the pile, so it takes two calls to get back to the day
  // screen.
  Canvas().CloseModal();
  Canvas().CloseModal();

  const SurvivorPtr worker = Camp().InHouseSurvivors().front();
  // The pile from above is opened as cleared straight away, with a worker named by hand, so no day
  // has to pass.
  Screens().OpenClearedPile(pile, worker);
  tour.Show("outings-pile-items");
  Canvas().CloseModal();
  Screens().OpenClearedPile(PileOf(LaJiRewardTypeEnum::LevelUp, 1, 2), worker);
  tour.Show("outings-pile-level-up");
  Canvas().CloseModal();
  Screens().OpenClearedPile(PileOf(LaJiRewardTypeEnum::ZombieLevelReduce, 1, 1), worker);
  tour.Show("outings-pile-zombies");
  Canvas().CloseModal();
});

const GalleryTour kAirDrops("outings-air-drop", [](Tour& tour) {
  EnterLateDay(tour);
  // Set before the modal opens, because the shots below go through its SkipAd button.
  Stats().SkipAdCount = 2;
  Screens().OpenAirDrop(Camp().KongTous.front());
  tour.Show("outings-air-drop");
  // Takes the fifth entry. at() throws if the drop offers fewer, so a changed list fails here and
  // not in a later shot.
  tour.Tap(*tour.At("KongTouModal/Content/List").Children().at(4));
  tour.Show("outings-air-drop-chosen");
  tour.Tap("KongTouModal/Content/SkipAd/OkBtn");
  tour.Show("outings-air-drop-weapons");
});

const GalleryTour kExpeditions("outings-expedition", [](Tour& tour) {
  EnterLateDay(tour);
  // Marked before the map is opened. Place 5 can then be planned, while place 12, not marked here,
  // serves for the locked shot.
  for (int place : {1, 2, 5}) Camp().TanSuo().Place(place)->IsVisit = true;
  tour.Tap("DayPanel/Right/TanSuoBtn");
  tour.Show("outings-expedition-help", nullptr, 3);
  tour.Tap("TanSuoTipModal/Content/OkBtn");
  tour.Show("outings-expedition-map");
  tour.Tap("TanSuoModal/Content/Bg2/Place12");
  tour.Show("outings-expedition-locked");
  tour.Tap("TanSuoModal/Content/Bg2/Place5");
  tour.Show("outings-expedition-plan");
  // The list is looked up again on each pass, so the second tap goes to whichever row is first by
  // then.
  for (int i = 0; i < 2; ++i)
    tour.Tap(tour.At("TanSuoPlanModal/Content/List/Viewport/Content").Children().at(0)->Child("Add"));
  tour.Show("outings-expedition-team");
  Canvas().CloseModal();
  Canvas().CloseModal();

  for (const PropUsePtr& use : Camp().PropUseInsts()) {
    // Uses the first expedition the late run holds. If there is none, both shots below are left
    // out without an error.
    if (!use->Is(kExpeditionUse)) continue;
    OpenOutingUse(use);
    tour.Show("outings-expedition-under-way");
    Canvas().CloseModal();
    // Turns the expedition just shown into one that has come back. Its outcome is filled in by
    // hand, since no day was played to produce it.
    use->RemainDay = 0;
    use->ParamVal.rewardExp = 40;
    use->ParamVal.survivors = use->ParamVal.TanSuoSurvivors();
    // The first member of the party is reported hurt, so the party must not be empty.
    use->ParamVal.fushangSurvivorIds = {use->ParamVal.survivorIds.front()};
    // Nine rewards with amounts from 3 to 11, so the entries can be told apart.
    for (int i = 0; i < 9; ++i) use->ParamVal.rewards.emplace_back(InventoryItem::GenFoodItem(), 3 + i);
    OpenOutingUse(use);
    tour.Show("outings-expedition-back", nullptr, 8);
    break;
  }
});

const GalleryTour kPiggyBankTour("outings-piggy-bank", [](Tour& tour) {
  EnterLateDay(tour);
  Camp().Warehouse().AddItem(InventoryItem::GetNewPropItem(kPiggyBank.Key()), 1);
  // The search can be dereferenced below without a check because the item was added one line
  // earlier.
  const auto slot = std::ranges::find_if(Camp().Warehouse().ItemSlots(), [](const SlotPtr& s) {
    return s->Item()->Is(ItemType::Prop, kPiggyBank.Key());
  });
  Canvas().ShowModal<PiggyBankUseConfirmModal>().Set(*slot);
  tour.Tap("PiggyBankUseConfirmModal/Content/JiaButton");
  tour.Show("outings-piggy-bank-stake");
  Canvas().CloseModal();
  // The modal was closed without a confirming tap, so the stake is looked up among the camp's
  // running uses and not taken from it.
  const PropUsePtr stake = Camp().FindPropUse(kPiggyBank);
  OpenOutingUse(stake);
  tour.Show("outings-piggy-bank-locked");
  Canvas().CloseModal();
  // The same stake is opened twice: first with days remaining, then with none.
  stake->RemainDay = 0;
  OpenOutingUse(stake);
  tour.Show("outings-piggy-bank-open");
});

const GalleryTour kZombies("outings-zombies", [](Tour& tour) {
  EnterLateDay(tour);
  tour.Tap("DayPanel/ZombieInfoBtn");
  // A detail modal may or may not lie over the list. Find tolerates its absence, and closing it
  // uncovers the list for the next shot.
  if (tour.Find("ZombieDetModal")) {
    tour.Show("outings-zombie-new");
    Canvas().CloseModal();
  }
  tour.Show("outings-zombies");
  tour.Tap("ZombieInfoModal/Content/List/Viewport/Content/#0");
  tour.Show("outings-zombie");
  Canvas().CloseModal();
  Canvas().CloseModal();

  // Type and boss are set before the modal is shown. The boss is the first stored zombie, so the
  // storage must not be empty.
  Camp().ZombieEvent().type = ZombieEventTypeEnum::BIG;
  Camp().ZombieEvent().zombieBossDataId = Camp().ZombieStorage().front();
  Canvas().ShowModal<ZombieBuHuoChooseModal>();
  tour.Show("outings-zombie-trap");
  tour.Tap("ZombieBuHuoChooseModal/Content/List/Viewport/Content/#1");
  tour.Show("outings-zombie-catch");
  Canvas().CloseModal();
  Canvas().CloseModal();
  OpenOutingUse(Camp().FindPropUse(kZombieTrap));
  tour.Show("outings-zombie-caught");
  Canvas().CloseModal();

  // The level is written before the modal opens, and becomes part of the name: outings-epidemic-0
  // and outings-epidemic-3.
  for (int level : {0, 3}) {
    Camp().yiQingLevel = level;
    Canvas().ShowModal<YiQingModal>();
    tour.Show(fmt::format("outings-epidemic-{}", level));
    Canvas().CloseModal();
  }
});

}  // namespace
}  // namespace velkaro
