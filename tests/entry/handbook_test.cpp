/*
 * Checks the handbook opened from the title: how much it still has to rasterise, which entries it
 * lists and counts, when its markers for new entries go out and how locked entries behave. Tests
 * unlock entries through Stats(), open the modal by tapping the title's button, and read the
 * outcome from object paths and from Stats(). The fixture has already booted to the title, so
 * where the title must be built with the unlocks in place, the test boots again after adding them.
 */
#include "app/translation.h"
#include "camp/lifetime/stat_data.h"
#include "config/tables.h"
#include "engine/app/screen.h"
#include "engine/core/service.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/graphics.h"
#include "entry/tu_jian_modal.h"
#include "rules/ids.h"
#include "support/game_test.h"
#include "ui/features/zombies/zombie_info_modal.h"
#include "ui/framework/canvas_ui.h"
#include "ui/widgets/items/inventory_det_modal.h"

namespace velkaro {
namespace {

constexpr std::string_view kTabs = "TuJianModal/Content/TypeList/";
constexpr std::string_view kItems = "TuJianModal/Content/InventoryItemList/Viewport/Content/";
constexpr std::string_view kZombies = "TuJianModal/Content/ZombieList/Viewport/Content/";

class HandbookTest : public GameTest {
 protected:
  HandbookTest() { BootToTitle(); }

  void Open() { Tap("EnterPanel/TuJianBtn"); }
  // Without a part the path stops at the tab itself, with no slash at the end: Tab("Prop") ends in
  // "TypeList/Prop", and Tab("Prop", "Num") in "TypeList/Prop/Num".
  static std::string Tab(std::string_view tab, std::string_view part = {}) {
    return std::string(kTabs) + std::string(tab) + (part.empty() ? "" : "/") + std::string(part);
  }
  // Counts the modal's own list, locked entries included, so the expected totals follow the tables
  // instead of being fixed here.
  static int Listed(TuJianItemType type) { return static_cast<int>(TuJianModal::ListedIds(type).size()); }
};

// The title has the handbook's first view rasterised ahead: the frame and tabs, the shadows of the zombies
// not met yet and the figures of those met.
TEST_F(HandbookTest, OpensOnWhatTheTitleRasterisedAhead) {
  for (const char* zombie : {"1", "2", "3", "5"}) Stats().AddUnlockItem(TuJianItemType::Zombie, zombie);
  BootToTitle();
  const Graphics& graphics = Service<Graphics>();
  (void)Camera::Screenshot();
  // The work must be finished before the count is taken, or pictures still being prepared for the
  // title would be charged to opening the handbook.
  WaitForPicturesAhead();
  const int64_t before = graphics.RasterisedPixels();
  Open();
  (void)Camera::Screenshot();
  // It shows more than a dozen shadows and four figures; what a tab's state or a marker shows is left.
  const float side = 150 * Screen().CanvasScale();
  // The allowance is the area of one square 150 canvas units wide, which is 22500 pixels at a
  // scale of 1.
  EXPECT_LT(graphics.RasterisedPixels() - before, static_cast<int64_t>(side * side));
}

TEST_F(HandbookTest, TheSeedFundIsNeitherListedNorCountedNorLeftMarkedNew) {
  Stats().AddUnlockItem(TuJianItemType::Prop, kSeedFund.Key());
  Stats().AddUnlockItem(TuJianItemType::Prop, "4");
  BootToTitle();
  EXPECT_TRUE(IsShown("EnterPanel/TuJianBtn/New"));
  Open();
  // The seed fund is missing from both sides of the counter. Two props are unlocked, yet with ten
  // rows in the table the text would be "1/9".
  EXPECT_EQ(Text(Tab("Prop", "Num")), fmt::format("1/{}", Listed(TuJianItemType::Prop)));
  EXPECT_EQ(Listed(TuJianItemType::Prop), static_cast<int>(Tables().TbProp.DataList().size()) - 1);
  Tap(Tab("Prop"));
  EXPECT_FALSE(Find(std::string(kItems) + std::string(kSeedFund.Key())));

  Tap(std::string(kItems) + "4");
  EXPECT_TRUE(velkaro::Canvas().HasModal<InventoryDetModal>());
  EXPECT_EQ(Text("InventoryDetModal/Content/Num"), "");
  // Opening the details clears the mark in the stats; the tab's marker is then checked after the
  // modal is closed.
  EXPECT_FALSE(Stats().IsNew(TuJianItemType::Prop, "4"));
  Tap("InventoryDetModal/Content/Close");
  EXPECT_FALSE(IsShown(Tab("Prop", "IsNew")));
  Tap("TuJianModal/Content/Close");
  // The seed fund's mark is still there, but it can never be opened, so it no longer counts.
  EXPECT_TRUE(Stats().IsNew(TuJianItemType::Prop, kSeedFund.Key()));
  EXPECT_FALSE(IsShown("EnterPanel/TuJianBtn/New"));
}

// A tab's marker goes with the last new entry opened in it, and the title's with the last of all, for good.
TEST_F(HandbookTest, OpeningTheLastNewEntryClearsOnlyItsTab) {
  Stats().AddUnlockItem(TuJianItemType::Supplier, "3");
  Stats().AddUnlockItem(TuJianItemType::Zombie, "2");
  Open();
  EXPECT_TRUE(IsShown(Tab("Zombie", "IsNew")) && IsShown(Tab("Supplier", "IsNew")));
  // The heading adds up the three types, whichever tab is open, while a tab's own Num covers one
  // type.
  EXPECT_EQ(Text("TuJianModal/Content/Num"),
            fmt::format("Found 2 of {}", Listed(TuJianItemType::Zombie) + Listed(TuJianItemType::Supplier) +
                                             Listed(TuJianItemType::Prop)));
  // The handbook opens on the zombies, so the supplier list has to be chosen first.
  Tap(Tab("Supplier"));
  EXPECT_TRUE(IsShown(std::string(kItems) + "3/New"));
  Tap(std::string(kItems) + "3");
  Tap("InventoryDetModal/Content/Close");
  EXPECT_FALSE(IsShown(std::string(kItems) + "3/New"));
  EXPECT_FALSE(IsShown(Tab("Supplier", "IsNew")));
  EXPECT_TRUE(IsShown(Tab("Zombie", "IsNew")));

  Tap(Tab("Zombie"));
  EXPECT_TRUE(IsShown(std::string(kZombies) + "2/New"));
  Tap(std::string(kZombies) + "2");
  // Escape closes the zombie's details here, where the supplier's were closed by their button; the
  // marker must be gone either way.
  Key("escape");
  EXPECT_FALSE(IsShown(std::string(kZombies) + "2/New"));
  EXPECT_FALSE(IsShown(Tab("Zombie", "IsNew")));
  Tap("TuJianModal/Content/Close");
  EXPECT_FALSE(IsShown("EnterPanel/TuJianBtn/New"));
  BootToTitle();
  EXPECT_FALSE(IsShown("EnterPanel/TuJianBtn/New"));
}

TEST_F(HandbookTest, ALockedEntryIsAShadowThatOpensNothing) {
  Stats().AddUnlockItem(TuJianItemType::Zombie, "2");
  Open();
  const std::string locked = std::string(kZombies) + "3";
  EXPECT_EQ(Text(locked + "/Name"), Translate(TextId("1189")));
  EXPECT_TRUE(IsShown(locked + "/No"));
  // A locked zombie shows its No object in place of the figure, and a fixed text in place of its
  // name.
  EXPECT_FALSE(At(locked + "/SkinMask").IsActive());
  EXPECT_EQ(Text(std::string(kZombies) + "2/Name"), Translate(TextId(Tables().TbZombie["2"].Name)));
  // The tap must neither unlock the entry nor open its details. The same tap on zombie 2 does open
  // them, which shows that the lock makes the difference and not the path.
  Tap(locked);
  EXPECT_FALSE(Stats().IsUnlock(TuJianItemType::Zombie, "3"));
  EXPECT_FALSE(velkaro::Canvas().HasModal<ZombieDetModal>());
  Tap(std::string(kZombies) + "2");
  EXPECT_TRUE(velkaro::Canvas().HasModal<ZombieDetModal>());
  Key("escape");

  Tap(Tab("Prop"));
  const std::string prop = std::string(kItems) + "4";
  // Prop 4 is not unlocked in this test. Its icon stays but is tinted black, whereas a locked
  // zombie has its SkinMask switched off.
  EXPECT_EQ(At(prop + "/Icon").Get<Drawable>().GetColor(), kBlack);
  Tap(prop);
  EXPECT_FALSE(velkaro::Canvas().HasModal<InventoryDetModal>());
}

}  // namespace
}  // namespace velkaro
