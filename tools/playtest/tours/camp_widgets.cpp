/*
 * Fills two sheets made for the gallery with the camp's item and survivor widgets and pictures
 * them. OpenSheet prepares a late run, stocks the warehouse and opens the sheet as a modal,
 * without entering the day. Each tour then finds the widgets by their names in the sheet and hands
 * them data, some from the camp and some made up on the spot.
 */
#include "camp/rewards/reward_item.h"
#include "engine/scene/template.h"
#include "playtest/gallery.h"
#include "ui/framework/canvas_ui.h"
#include "ui/widgets/items/add_reduce_num_view.h"
#include "ui/widgets/items/item_slot_item_cont.h"
#include "ui/widgets/items/item_slot_list_cont.h"
#include "ui/widgets/items/weapon_det_cont.h"
#include "ui/widgets/survivors/energy_conts.h"
#include "ui/widgets/survivors/simple_survivor_list_cont.h"
#include "ui/widgets/survivors/survivor_equip_choose_item.h"
#include "ui/widgets/survivors/survivor_live_dead_cont.h"
#include "ui/widgets/survivors/survivor_middle_cont.h"

namespace velkaro {
namespace {

// Returns the sheet's "Content", under which the tours look up their widgets. The weapons go into
// the warehouse before the sheet opens, so whatever reads the stock on opening finds them.
Object& OpenSheet(Tour& tour, std::string_view path) {
  tour.BootToTitle(tour.Options());
  StartLateRun();
  for (const char* kind : {"1", "3", "4", "5", "6"}) {
    Camp().Warehouse().AddItem(InventoryItem::GetNewWeaponItem(kind, 12), 1);
  }
  // The nights played to prepare the run are not timed as the sheet's opening.
  tour.Frames();
  return Canvas().ShowModal(path, {.create = true}).Child("Content");
}

const GalleryTour kItems("widgets-items", [](Tour& tour) {
  const Object& sheet = OpenSheet(tour, "Gallery/ItemWidgets");
  const ItemPtr rifle = InventoryItem::GetNewWeaponItem("4", 7);
  rifle->FeatureInst = {.id = 9, .level = 3};
  const ItemPtr bat = InventoryItem::GetNewWeaponItem("2", 9);
  // "Better" gets the bat as a raw pointer to compare with, "Plain" gets nothing to compare. `bat`
  // lives to the end of the tour and so outlasts the picture.
  sheet.Get<WeaponDetCont>("Better").SetData(*rifle, bat.get());
  sheet.Get<WeaponDetCont>("Plain").SetData(*bat);

  RewardItem person(RewardType::Survivor, 1);
  person.survivor = Camp().Survivors().front();
  sheet.Get<ItemSlotItemCont>("Person").SetItem(person);
  sheet.Get<ItemSlotItemCont>("Exp").SetExp(240);
  sheet.Get<ItemSlotItemCont>("Coins").SetJinBi(12800);
  sheet.Get<ItemSlotItemCont>("Food").SetItem(*InventoryItem::GenFoodItem(), 8);
  sheet.Get<AddReduceNumView>("Stepper").Set(3, 3, 1, {});
  // The hover comes last, right before the picture, so that no later step moves the pointer away.
  tour.Hover("ItemWidgets/Content/Weapons/ScrollBox/Viewport/Content/#5");
  tour.Show("widgets-items");
});

const GalleryTour kSurvivors("widgets-survivors", [](Tour& tour) {
  Object& sheet = OpenSheet(tour, "Gallery/SurvivorWidgets");
  const SurvivorList& people = Camp().Survivors();
  sheet.Get<SurvivorMiddleCont>("Photo").Set(people.back().get());
  // Pictures the widget's state for no survivor, which it takes as null.
  sheet.Get<SurvivorMiddleCont>("Nobody").Set(nullptr);
  // Needs at least three survivors in the camp and three children under "Choices", as both are
  // reached by index.
  for (const int i : {0, 1, 2}) {
    SurvivorInst& survivor = *people[static_cast<size_t>(i)];
    // Gives 100, 60 and 20, so the three energy displays differ.
    survivor.SetEnergy(100 - 40 * i);
    Object& choice = sheet.Child("Choices").ChildAt(i);
    choice.Get<SurvivorEquipChooseItem>().Set(survivor);
    choice.Get<EnergyCont>("Value").Set(survivor);
    choice.Get<SurvivorEnergyStatusCont>("Light").Set(survivor);
    Object& outcome = Instantiate("Prefabs/Game/Night/SurvivorItem", sheet.Child("Outcomes"));
    // The first outcome has neither of the last two flags, the second has the last one, the third
    // the one before it.
    outcome.Get<SurvivorLiveDeadCont>().Set(survivor, false, i == 2, i == 1);
  }
  sheet.Add<SimpleSurvivorListCont>().SetTh(sheet.Child("Header"), 1);
  sheet.Get<ItemSlotListCont>("Items").SetInventorys(Camp().Warehouse().ItemSlots(), true);
  tour.Show("widgets-survivors");
  // Index 1 is the outcome whose last flag was set in the loop, and its injury mark is what this
  // tap opens.
  tour.Tap("SurvivorWidgets/Content/Outcomes/#1/Content/FuShang/Image");
  tour.Show("widgets-injury");
});

}  // namespace
}  // namespace velkaro
