#include "../day/day_fixture.h"
#include "camp/lifetime/stat_data.h"
#include "camp/state/prop_use_inst.h"
#include "config/global_keys.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget.h"
#include "night/piles/la_ji_mono.h"
#include "night/piles/la_jis.h"
#include "night/piles/pile_clicks.h"

namespace velkaro {
namespace {

const std::string kDrop = "KongTouModal/Content/";
const std::string kFinish = "KongTouFinishModal/Content/";

enum Offer { kFood, kWater, kCoins, kElectricity, kWeapons, kBioMaterials, kWeaponMaterials };

class AirDropTest : public DayTest {
 protected:
  AirDropTest() { EnterDayWithADrop(); }

  void EnterDayWithADrop() {
    EnterDay();
    Camp().kongTouRound = 3;
    Camp().KongTous = {std::make_shared<KongTouInst>()};
    LaJis::Instance().RefreshKongTou();
    _drop = Camp().KongTous.front();
  }

  void OpenDrop() {
    const auto crates = LaJis::Instance().Self().AllInChildren<KongTouMonoClick>();
    ASSERT_EQ(crates.size(), 1);
    TapWorld(crates.front()->Self().Position() + Vec2(0, 0.3f));
    Frames();
  }
  Object& Row(Offer offer) const { return At(RowPath(offer)); }
  static std::string RowPath(Offer offer) {
    return fmt::format("{}List/#{}", kDrop, static_cast<int>(offer));
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (size_t i = 0; i < static_cast<size_t>(At(kFinish + "List/Viewport/Content").ChildCount()); ++i)
      lines.push_back(Text(fmt::format("{}List/Viewport/Content/#{}", kFinish, i)));
    return lines;
  }

  std::shared_ptr<KongTouInst> _drop;
};

TEST_F(AirDropTest, ATicketClaimsTheChosenSupplyAndTheCrateIsGoneOnceItIsTaken) {
  Stats().SkipAdCount = 1;
  const int coins = Camp().Coins().GetCurrentCoins();
  OpenDrop();
  const int amount = Global(kAirDropCoinsBase) + 2 * Global(kAirDropCoinsStep);
  EXPECT_EQ(Text(RowPath(kCoins) + "/Name"), fmt::format("Coins x{}", amount));
  EXPECT_EQ(Text(kDrop + "SkipAd/Text"), "Tickets left: 1");
  EXPECT_FALSE(At(kDrop + "SkipAd/OkBtn").Get<Widget>().IsGreyed());

  Tap(Row(kCoins));
  Tap(kDrop + "SkipAd/OkBtn");
  EXPECT_EQ(Stats().SkipAdCount, 0);
  // Saved at once: the stored record agrees.
  Stats().SkipAdCount = 7;
  StatData::Initialize();
  EXPECT_EQ(Stats().SkipAdCount, 0);
  EXPECT_THAT(Lines(), testing::ElementsAre(fmt::format("Coins x{}", amount)));
  // The ticket is spent: nothing but the button ends the dialog.
  Key("escape");
  TapAt({60, 60});
  EXPECT_TRUE(IsShown("KongTouFinishModal"));

  Tap(kFinish + "OkBtn");
  EXPECT_FALSE(Ui().HasModal());
  EXPECT_EQ(Camp().Coins().GetCurrentCoins(), coins + amount);
  EXPECT_TRUE(Camp().KongTous.empty());
  Frames();
  EXPECT_TRUE(LaJis::Instance().Self().AllInChildren<KongTouMonoClick>().empty());
}

TEST_F(AirDropTest, AClaimNeedsAChoiceAndATicket) {
  Stats().SkipAdCount = 0;
  OpenDrop();
  EXPECT_TRUE(IsShown(kDrop + "OkBtn/Disable"));
  EXPECT_TRUE(At(kDrop + "SkipAd/OkBtn").Get<Widget>().IsGreyed());
  Tap(kDrop + "OkBtn");
  EXPECT_EQ(Text("UiTip"), "Choose a supply first");
  Tap(Row(kFood));
  EXPECT_FALSE(IsShown(kDrop + "OkBtn/Disable"));
  Tap(Row(kFood));
  EXPECT_TRUE(IsShown(kDrop + "OkBtn/Disable"));
  Tap(kDrop + "SkipAd/OkBtn");
  EXPECT_EQ(Text("UiTip"), "Choose a supply first");
  Tap(Row(kFood));
  Tap(kDrop + "SkipAd/OkBtn");
  EXPECT_EQ(Text("UiTip"), "You have no ad-skip tickets");
  EXPECT_FALSE(Find("KongTouFinishModal"));
}

TEST_F(AirDropTest, TheVideoGivesTheOfferThatWasChosenWhenItBegan) {
  const float electricity = Camp().Electric();
  OpenDrop();
  Tap(Row(kElectricity));
  Tap(kDrop + "OkBtn");
  // Unchosen while the video loads, which covers the dialog.
  Row(kElectricity).Get<Toggle>().SetOn(false);
  WatchAd();
  const int amount = Global(kAirDropElectricityBase) + 2 * Global(kAirDropElectricityStep);
  EXPECT_THAT(Lines(), testing::ElementsAre(fmt::format("Electricity x{}", amount)));
  Tap(kFinish + "OkBtn");
  EXPECT_FLOAT_EQ(Camp().Electric(), electricity + static_cast<float>(amount));
}

TEST_F(AirDropTest, AnUnfinishedVideoKeepsTheCrate) {
  OpenDrop();
  Tap(Row(kWeapons));
  Tap(kDrop + "OkBtn");
  SkipAd();
  EXPECT_EQ(Text("UiTip"), "The video did not finish. No reward this time.");
  EXPECT_FALSE(Find("KongTouFinishModal"));
  EXPECT_EQ(Camp().KongTous.size(), 1);
}

// Claimed into a warehouse without room, the goods would be left on the ground: nothing is spent on them,
// and an offer that fits is still there to take.
TEST_F(AirDropTest, AFullWarehouseSpendsNoTicketOnGoodsItCannotHold) {
  Warehouse& warehouse = Camp().Warehouse();
  const ItemPtr pistol = InventoryItem::GetNewWeaponItem(kPistol.Key());
  while (warehouse.HasRoomFor(*pistol)) warehouse.AddItem(InventoryItem::GetNewWeaponItem(kPistol.Key()), 1);
  Stats().SkipAdCount = 1;
  OpenDrop();
  for (const Offer offer : {kWeapons, kBioMaterials}) {
    Tap(Row(offer));
    Tap(kDrop + "SkipAd/OkBtn");
    EXPECT_EQ(Text("UiTip"), "The warehouse is full: make room before you claim this.") << offer;
    Tap(kDrop + "OkBtn");
    EXPECT_EQ(Text("UiTip"), "The warehouse is full: make room before you claim this.") << offer;
    EXPECT_FALSE(Find("KongTouFinishModal")) << offer;
  }
  EXPECT_EQ(Stats().SkipAdCount, 1);
  EXPECT_EQ(Camp().KongTous.size(), 1);

  Tap(Row(kCoins));
  Tap(kDrop + "SkipAd/OkBtn");
  EXPECT_TRUE(IsShown("KongTouFinishModal"));
}

// The warehouse may fill up while the video plays: its end then claims nothing, and the crate waits for room.
TEST_F(AirDropTest, AVideoEndingOnAFullWarehouseKeepsTheCrate) {
  OpenDrop();
  Tap(Row(kWeapons));
  Tap(kDrop + "OkBtn");
  Warehouse& warehouse = Camp().Warehouse();
  const ItemPtr pistol = InventoryItem::GetNewWeaponItem(kPistol.Key());
  while (warehouse.HasRoomFor(*pistol)) warehouse.AddItem(InventoryItem::GetNewWeaponItem(kPistol.Key()), 1);
  WatchAd();
  Frames();
  EXPECT_EQ(Text("UiTip"), "The warehouse is full: make room before you claim this.");
  EXPECT_FALSE(Find("KongTouFinishModal"));
  EXPECT_EQ(Camp().KongTous.size(), 1);
}

// Drawn materials stack with those of their kind already in the warehouse, and a few units of several kinds
// take a stack for each kind, not for each unit. A drop is held back only when an unlucky draw would not fit.
TEST_F(AirDropTest, AMaterialDropCountsTheStacksItsDrawCouldTake) {
  ASSERT_EQ(Global(kAirDropBioMaterials), 3);
  SetGlobal(kWarehouseSlotLimit, "40");
  StartNewRun();
  EnterDayWithADrop();
  Warehouse& warehouse = Camp().Warehouse();
  const std::vector<std::string> bio = {"1", "2", "3", "4"};
  const auto bioUnits = [&] {
    int units = 0;
    for (const std::string& id : bio) units += warehouse.Num(ItemType::CaiLiao, id);
    return units;
  };
  std::vector<ItemPtr> pistols;
  const auto fill = [&] {
    while (warehouse.HasRoomFor(*InventoryItem::GetNewWeaponItem(kPistol.Key()))) {
      pistols.push_back(InventoryItem::GetNewWeaponItem(kPistol.Key()));
      warehouse.AddItem(pistols.back(), 1);
    }
  };
  const auto freeASlot = [&] {
    warehouse.RemoveItem(*pistols.back());
    pistols.pop_back();
  };
  const auto claim = [&] {
    OpenDrop();
    Tap(Row(kBioMaterials));
    Tap(kDrop + "SkipAd/OkBtn");
  };
  Stats().SkipAdCount = 2;

  // Two kinds held, one slot free: two kinds not yet held could both come.
  warehouse.AddItem(InventoryItem::GetNewCaiLiaoItem(bio[0]), 5);
  warehouse.AddItem(InventoryItem::GetNewCaiLiaoItem(bio[1]), 5);
  fill();
  freeASlot();
  claim();
  EXPECT_EQ(Text("UiTip"), "The warehouse is full: make room before you claim this.");
  EXPECT_FALSE(Find("KongTouFinishModal"));
  EXPECT_EQ(Stats().SkipAdCount, 2);
  Ui().CloseModal();
  Frames();

  // Three kinds held, one slot free: whatever comes finds a stack.
  warehouse.AddItem(InventoryItem::GetNewCaiLiaoItem(bio[2]), 5);
  freeASlot();
  claim();
  ASSERT_TRUE(IsShown("KongTouFinishModal"));
  Tap(kFinish + "OkBtn");
  EXPECT_EQ(bioUnits(), 15 + 3);

  // Every kind held and not one slot free: the drop joins their stacks.
  warehouse.AddItem(InventoryItem::GetNewCaiLiaoItem(bio[3]), 5);
  fill();
  const size_t slots = warehouse.ItemSlots().size();
  Camp().KongTous = {std::make_shared<KongTouInst>()};
  LaJis::Instance().RefreshKongTou();
  Frames();
  claim();
  ASSERT_TRUE(IsShown("KongTouFinishModal"));
  Tap(kFinish + "OkBtn");
  EXPECT_EQ(bioUnits(), 23 + 3);
  EXPECT_EQ(warehouse.ItemSlots().size(), slots);
  EXPECT_EQ(Stats().SkipAdCount, 0);
}

TEST_F(AirDropTest, WeaponsAndMaterialsComeAsOneLineEach) {
  Stats().SkipAdCount = 2;
  const size_t slots = Camp().Warehouse().ItemSlots().size();
  OpenDrop();
  Tap(Row(kWeapons));
  Tap(kDrop + "SkipAd/OkBtn");
  EXPECT_EQ(Lines().size(), static_cast<size_t>(Global(kAirDropWeapons)));
  for (size_t i = 0; i < Lines().size(); ++i)
    EXPECT_THAT(Text(fmt::format("{}List/Viewport/Content/#{}/LevelBg", kFinish, i)),
                testing::StartsWith("Lv."));
  Tap(kFinish + "OkBtn");
  EXPECT_EQ(Camp().Warehouse().ItemSlots().size(), slots + static_cast<size_t>(Global(kAirDropWeapons)));

  Camp().KongTous = {std::make_shared<KongTouInst>()};
  LaJis::Instance().RefreshKongTou();
  Frames();
  OpenDrop();
  Tap(Row(kWeaponMaterials));
  Tap(kDrop + "SkipAd/OkBtn");
  EXPECT_EQ(Lines().size(), static_cast<size_t>(Global(kAirDropWeaponMaterials)));
}

// A crate may come to lie against a heap. The heap keeps the taps on its middle, which a crate in front only
// grazes with a corner; the crate's middle is the crate's, unless it lies hidden behind the heap.
TEST_F(AirDropTest, ACrateAgainstAHeapLeavesItTheTapsOnItsMiddle) {
  ASSERT_FALSE(Camp().LaJis.empty());
  Object& pile = LaJis::Instance().PileOf(*Camp().LaJis.front())->Self();
  Object& crate = LaJis::Instance().Self().AllInChildren<KongTouMonoClick>().front()->Self();
  pile.SetPosition({5, 0});
  const struct {
    Vec2 off;
    std::string_view crateMiddleOpens;
  } layouts[] = {{{0.45f, -0.1f}, "KongTouModal"},
                 {{0.4f, -0.3f}, "KongTouModal"},
                 {{-0.4f, -0.5f}, "KongTouModal"},
                 {{0.3f, 0.2f}, "LaJiModal"}};
  for (const auto& [off, crateMiddleOpens] : layouts) {
    crate.SetPosition(pile.Position() + off);
    const struct {
      const Object& tapped;
      std::string_view opens;
    } taps[] = {{pile, "LaJiModal"}, {crate, crateMiddleOpens}};
    for (const auto& [tapped, opens] : taps) {
      TapWorld(tapped.Position() + Vec2(0, 0.3f));
      Frames();
      EXPECT_EQ(Ui().TopWindow()->Name(), opens) << off.x << " " << off.y;
      Ui().CloseModal();
      Frames();
    }
  }
}

}  // namespace
}  // namespace velkaro
