/*
 * Pictures the dialogs of the camp's props, one tour for each prop or list. Every tour enters a
 * late day with the same props in the warehouse, opens a dialog directly or by a tap, and picks
 * rows through Live. The dialogs of a use that is running or over are not reached by playing days:
 * UseOf adds such a use to the camp with the days it has left, and the dialog is set to it.
 */
#include "camp/state/prop_use_inst.h"
#include "config/tables.h"
#include "playtest/gallery.h"
#include "rules/ids.h"
#include "ui/features/props/prop13_modals.h"
#include "ui/features/props/prop14_modals.h"
#include "ui/features/props/prop15_modals.h"
#include "ui/features/props/prop16_modals.h"
#include "ui/features/props/prop17_use_modal.h"
#include "ui/features/props/prop23_modals.h"
#include "ui/features/props/prop_modal.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/views/progress_modal.h"

namespace velkaro {
namespace {

// Puts two of each of the eight props into the warehouse between the start of the run and the
// opening of the day, so the day's panels find them from the outset.
void EnterPropDay(Tour& tour) {
  tour.BootToTitle(tour.Options());
  StartLateRun();
  for (const PropId prop : {kTradersBell, kNightSchoolCourse, kSeedFund, kSwapParcel, kGunsmithsKit,
                            kMaterialConverter, kCropDuster, kFlashFreezer}) {
    Camp().Warehouse().AddItem(InventoryItem::GetNewPropItem(prop.Key()), 2);
  }
  tour.ContinueToDay();
}

// Lets frames pass, then returns the rows that are not about to be destroyed, in their order. A
// list that was just refilled may still hold its old rows: with two doomed and three live
// children, index 0 of the result is the third child. Call it again after each tap that may
// rebuild the list.
std::vector<Ref<Object>> Live(Tour& tour, std::string_view list) {
  tour.Frames();
  std::vector<Ref<Object>> rows;
  for (const Ref<Object>& row : tour.At(list).Children()) {
    if (!row->IsDoomed()) rows.push_back(row);
  }
  return rows;
}

void Shoot(Tour& tour, const std::string& name) { tour.Show(name, &*Canvas().ActiveModal()); }

void ShootAndClose(Tour& tour, const std::string& name) {
  Shoot(tour, name);
  Canvas().CloseModal();
}

// Zero days stand for a use that is over, as in the pictures of ends and finishes. `param` comes
// by value and is moved on, so a caller's named Param stays whole and can serve for a second use.
PropUsePtr UseOf(PropId prop, int days, PropUseInst::Param param) {
  return Camp().AddUsingProp(prop, days, false, std::move(param));
}

const GalleryTour kInventory("props-inventory", [](Tour& tour) {
  EnterPropDay(tour);
  tour.Tap("DayPanel/Right/PropBtn");
  Shoot(tour, "props-list");
  tour.Tap(*Live(tour, "PropModal/Content/DayList/Viewport/Content").front());
  ShootAndClose(tour, "props-use-day");
  // The night list is read only now, after the dialog of the day prop has been closed and
  // PropModal is active again.
  tour.Tap(*Live(tour, "PropModal/Content/NightList/Viewport/Content").front());
  ShootAndClose(tour, "props-use-night");
  ProgressModal::Show(TextId{"2350"}, {});
  tour.Show("props-progress", &tour.At("ProgressModal"), 0.3f);
});

const GalleryTour kTrader("props-trader", [](Tour& tour) {
  EnterPropDay(tour);
  Canvas().ShowModal<Prop13ChooseTypeModal>();
  // The fourth live row. With fewer rows at() throws, whereas front(), used elsewhere here, must
  // not be called on an empty list.
  tour.Tap(*Live(tour, "Prop13ChooseTypeModal/Content/TypeList").at(3));
  ShootAndClose(tour, "props-bell");
  // The type of goods is passed in here, so this picture does not depend on the row tapped above.
  Canvas().ShowModal<Prop13BuyModal>().Set(ItemType::Supplies);
  Shoot(tour, "props-bell-goods");
});

const GalleryTour kGunsmith("props-gunsmith", [](Tour& tour) {
  EnterPropDay(tour);
  Canvas().ShowModal<Prop17UseModal>();
  Shoot(tour, "props-gunsmith-list");
  tour.Tap(*Live(tour, "Prop17UseModal/Content/List/Viewport/Content").front());
  Shoot(tour, "props-gunsmith-chosen");
});

const GalleryTour kCourse("props-course", [](Tour& tour) {
  EnterPropDay(tour);
  Canvas().ShowModal<Prop14UseModal>();
  Shoot(tour, "props-course-who");
  // The tap goes to the row's "Use" child, not to the row, and must bring up the SelPanel that is
  // searched next.
  tour.Tap(Live(tour, "Prop14UseModal/Content/SurvivorList/Viewport/Content").front()->Child("Use"));
  Shoot(tour, "props-course-roles");
  tour.Tap(*Live(tour, "Prop14UseModal/Content/SelPanel/List/Viewport/Content").front());
  ShootAndClose(tour, "props-course-chosen");
  // The same student and role serve both the running and the finished course, so the two pictures
  // belong together.
  const SurvivorPtr student = Camp().Survivors().front();
  PropUseInst::Param course;
  course.survivorId = student->Id();
  course.roleId = kDoctorRole.String();
  Canvas().ShowModal<Prop14UsingModal>().Set(UseOf(kNightSchoolCourse, 2, course));
  ShootAndClose(tour, "props-course-running");
  // The night that ends a course has given the student the new occupation by the time it is shown.
  student->SetRoleId(kDoctorRole);
  Canvas().ShowModal<Prop14FinishModal>().Set(UseOf(kNightSchoolCourse, 0, course));
  ShootAndClose(tour, "props-course-finished");
});

const GalleryTour kFund("props-fund", [](Tour& tour) {
  EnterPropDay(tour);
  Canvas().ShowModal<Prop15UseConfirmModal>();
  // The picture shows the stake where four taps on the button leave it, counted from the dialog's
  // opening value.
  for (int tap = 0; tap < 4; ++tap) tour.Tap("Prop15UseConfirmModal/Content/JiaButton");
  ShootAndClose(tour, "props-fund-stake");
  // This use has three days left and the one below none. Both carry the same stake of 12 and ratio
  // of 55, so only the remaining days tell them apart.
  Canvas().ShowModal<Prop15UsingModal>().Set(UseOf(kSeedFund, 3, {.Coin = 12, .Ratio = 55}));
  ShootAndClose(tour, "props-fund-running");
  Canvas().ShowModal<Prop15UseEndModal>().Set(UseOf(kSeedFund, 0, {.Coin = 12, .Ratio = 55}));
  ShootAndClose(tour, "props-fund-end");
});

const GalleryTour kParcel("props-parcel", [](Tour& tour) {
  EnterPropDay(tour);
  Canvas().ShowModal<Prop16ChooseModal>();
  Shoot(tour, "props-parcel-list");
  tour.Tap(*Live(tour, "Prop16ChooseModal/Content/List/Viewport/Content").front());
  ShootAndClose(tour, "props-parcel-chosen");
  PropUseInst::Param swap;
  swap.item = InventoryItem::GetNewSuppliesItem(kBeer.Key());
  // `item` holds a single thing and `items` the two on the other side of the swap. Both dialogs
  // below get the same values.
  swap.items = {InventoryItem::GetNewSuppliesItem(kHotStew.Key()),
                InventoryItem::GetNewSuppliesItem(kAntiviral.Key())};
  Canvas().ShowModal<Prop16UsingModal>().Set(UseOf(kSwapParcel, 2, swap));
  ShootAndClose(tour, "props-parcel-running");
  Canvas().ShowModal<Prop16UseEndModal>().Set(UseOf(kSwapParcel, 0, swap));
  ShootAndClose(tour, "props-parcel-end");
});

const GalleryTour kConverter("props-converter", [](Tour& tour) {
  EnterPropDay(tour);
  Canvas().ShowModal<Prop23ZhxUseModal>();
  Shoot(tour, "props-converter-empty");
  tour.Tap(*Live(tour, "Prop23ZhxUseModal/Content/Left/List/Viewport/Content").front());
  Shoot(tour, "props-converter-detail");
  // The detail dialog must be confirmed before a row on the right can be tapped, since it lies
  // over the list. The right side then goes through the same two steps.
  tour.Tap("Prop23ZhxDetModal/Content/OkBtn");
  tour.Tap(*Live(tour, "Prop23ZhxUseModal/Content/Right/List/Viewport/Content").at(2));
  tour.Tap("Prop23ZhxDetModal/Content/OkBtn");
  ShootAndClose(tour, "props-converter-chosen");
  PropUseInst::Param conversion;
  // This prop reuses fields of the shared Param under their old names: `ZombieId` and `roleId`
  // both carry ids of materials here, not of a zombie or a role. at(3) needs at least four
  // materials in the list and throws otherwise.
  conversion.ZombieId = InventoryItem::CaiLiaoList().at(0)->Id;
  conversion.roleId = InventoryItem::CaiLiaoList().at(3)->Id;
  conversion.Coin = 3;
  Canvas().ShowModal<Prop23ZhxUsingModal>().Set(UseOf(kMaterialConverter, 2, conversion));
  ShootAndClose(tour, "props-converter-running");
  // The same dialog class shows both states. With zero days left it gives the finished one.
  Canvas().ShowModal<Prop23ZhxUsingModal>().Set(UseOf(kMaterialConverter, 0, conversion));
  ShootAndClose(tour, "props-converter-done");
});

}  // namespace
}  // namespace velkaro
