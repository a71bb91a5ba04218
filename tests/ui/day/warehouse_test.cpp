/*
 * Plays the day screen's warehouse, supply and weapon dialogs by tapping widgets, then checks the
 * toasts, sounds and rows shown against what the camp really holds. The tests change the camp
 * directly, open a dialog from the day panel or by ShowModal, and tap by path, where #0 is
 * whichever row stands first at that moment. Taps change the lists, so the order of steps matters:
 * the same path may reach another survivor or item a line later. Frames() stands between an action
 * and the checks that depend on lists being rebuilt or dialogs going away. Expected texts and
 * doses are read from the game's tables, so most checks follow a change of wording or balance.
 */
#include "app/rich_text.h"
#include "app/translation.h"
#include "camp/builds/build_inst.h"
#include "day_fixture.h"
#include "engine/core/numbers.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "support/sounds.h"
#include "ui/framework/states/disable_view.h"
#include "ui/widgets/items/inventory_item_sur_use_modal.h"
#include "ui/widgets/items/survivor_equip_modal.h"
#include "ui/widgets/items/survivor_equips_modal.h"
#include "ui/widgets/items/weapon_det_modal.h"
#include "ui/widgets/items/weapon_feature_modal.h"

namespace velkaro {
namespace {

constexpr std::string_view kAntiviralId = "14";
constexpr std::string_view kMachete = "1";
constexpr std::string_view kPistol = "3";

// Strings and not views, since the tests build widget paths with +, which a string_view does not
// offer with a literal.
const std::string kGive = "SupplierUseModal/Content/";
const std::string kOwn = "InventoryItemSurUseModal/Content/";
const std::string kEquips = "SurvivorEquipsModal/Content/";
const std::string kEquip = "SurvivorEquipModal/Content/";

std::string Said(std::string_view id) { return Translate(TextId(id)); }

// Shared helpers for stock, toasts and rows. Those that change the stock work on the camp itself,
// so a dialog must be opened after them to show their result.
class WarehouseTest : public DayTest {
 protected:
  // Only `units` antivirals among the supplies, and everybody somewhat infected.
  void StockAntivirals(int units) {
    Warehouse& warehouse = Camp().Warehouse();
    // Loops over a copy of the slot list, so that whatever ReduceItem does to the warehouse's own
    // list cannot upset the iteration.
    for (const SlotPtr& slot : std::vector(warehouse.ItemSlots())) {
      if (slot->Item()->Type == ItemType::Supplies) warehouse.ReduceItem(slot, slot->Num());
    }
    warehouse.AddItem(InventoryItem::GetNewSuppliesItem(kAntiviralId), units);
    // High enough for one dose to show as a plain subtraction; two doses may pass zero, so checks
    // on two clamp the expected value.
    for (const SurvivorPtr& survivor : Camp().Survivors()) survivor->ganRanDu = 0.9f;
  }
  static int Antivirals() { return Camp().Warehouse().Num(ItemType::Supplies, kAntiviralId); }
  static float Dose() { return ParseFloat(Tables().TbSupplies[kAntiviralId].Param0); }
  // Looks for this very weapon by its UniqueId and not for its kind, so the result is 1 after it
  // was put away and 0 while a survivor holds it.
  static int WeaponsInStore(const ItemPtr& weapon) {
    return Camp().Warehouse().findNumByIdVal(weapon->UniqueId);
  }
  // Takes one unit from each weapon slot, which empties the slot as long as it holds a single
  // weapon.
  static void ClearWeapons() {
    for (const SlotPtr& slot : std::vector(Camp().Warehouse().ItemSlots())) {
      if (slot->Item()->Type == ItemType::Weapon) Camp().Warehouse().ReduceItem(slot, 1);
    }
  }
  std::string Toast() const { return Text("UiTip"); }
  float Opacity(const std::string& path) const { return At(path).Get<Widget>().Opacity(); }
  // With its colours.
  std::string RawToast() const { return At("UiTip").Get<Label>("Text").Text(); }
  int Rows(const std::string& list) const { return static_cast<int>(RowNames(list).size()); }
};

TEST_F(WarehouseTest, ASupplyIsSharedAmongSurvivorsNeverBeyondTheStock) {
  // Different levels, so that these three do not tie with each other in the level order that the
  // rows and home follow.
  for (const int level : {4, 3, 2}) Recruit(kDoctorRole, level);
  StockAntivirals(3);
  EnterDay();
  const SurvivorList home = Camp().InHouseSurvivorsDefSort();
  // Three survivors get a unit each, and a fourth must still be listed for the tap that finds the
  // stock used up.
  ASSERT_GE(home.size(), 4u);

  Tap("DayPanel/Right/CangkuBtn");
  Tap("InventoryListModal/Content/ScrollBox/Viewport/Content/#0");
  EXPECT_EQ(Text("InventoryUseAskModal/Content/OkBtn"), Said("690"));
  Tap("InventoryUseAskModal/Content/OkBtn");
  Frames();
  EXPECT_EQ(Text(kGive + "IconBg/NumBg/Num"), "3");
  EXPECT_FALSE(IsShown(kGive + "OkButton"));

  // A chosen survivor leaves the candidates, so the same #0 path reaches home[0], home[1] and
  // home[2] in turn and gives each one unit.
  for (int i = 0; i < 3; ++i) Tap(kGive + "SurvivorList/Viewport/Content/#0/Use");
  EXPECT_TRUE(IsPlaying(AudioId("72")));
  Frames();
  // All 3 units are handed out by now, so neither a fourth receiver nor a second unit for the
  // first is accepted: the count stays 1 and the rows stay 3.
  Tap(kGive + "SurvivorList/Viewport/Content/#0/Use");
  EXPECT_EQ(Toast(), Said("701"));
  Tap(kGive + "SelPanel/ScrollView/Viewport/Content/#0/Plus");
  EXPECT_EQ(Text(kGive + "SelPanel/ScrollView/Viewport/Content/#0/Num"), "1");
  EXPECT_EQ(Rows(kGive + "SelPanel/ScrollView"), 3);

  // The first goes back among the candidates, at the head of the level order, and the second gets two.
  Tap(kGive + "SelPanel/ScrollView/Viewport/Content/#0/Jian");
  EXPECT_TRUE(IsPlaying(AudioId("73")));
  Frames();
  EXPECT_EQ(Rows(kGive + "SelPanel/ScrollView"), 2);
  EXPECT_EQ(Text(kGive + "SurvivorList/Viewport/Content/#0/NickName"), home[0]->NickNameLocalization());
  // With home[0] back among the candidates, #0 here is home[1]. Two of the 3 units are in use, so
  // this plus hands out the last one: 2 for home[1] and 1 for home[2].
  Tap(kGive + "SelPanel/ScrollView/Viewport/Content/#0/Plus");
  EXPECT_TRUE(IsPlaying(AudioId("74")));
  // The plus that handed out the last unit is dimmed; the others stay as they were.
  EXPECT_EQ(Opacity(kGive + "SelPanel/ScrollView/Viewport/Content/#0/Plus"), 0.5f);
  EXPECT_EQ(Opacity(kGive + "SelPanel/ScrollView/Viewport/Content/#1/Plus"), 1);
  // A dimmed plus can still be tapped, but the count must not go past 2.
  Tap(kGive + "SelPanel/ScrollView/Viewport/Content/#0/Plus");
  EXPECT_EQ(Text(kGive + "SelPanel/ScrollView/Viewport/Content/#0/Num"), "2");
  Tap(kGive + "OkButton");
  EXPECT_TRUE(IsPlaying(AudioId("76")));
  Frames();

  // One line for each receiver, in the order chosen, with the count in its colour.
  const std::string supply = Said(Tables().TbSupplies[kAntiviralId].Name);
  EXPECT_EQ(Toast(), Translate(TextId("696"), {home[1]->NickNameLocalization(), 2, supply}) +
                         Translate(TextId("696"), {home[2]->NickNameLocalization(), 1, supply}));
  EXPECT_THAT(RawToast(), testing::HasSubstr(WrapColor("2", "#FEE302")));
  EXPECT_FALSE(Find("SupplierUseModal"));
  EXPECT_EQ(Antivirals(), 0);
  // Put back before the confirmation, so no dose is taken although this survivor was chosen first.
  EXPECT_FLOAT_EQ(home[0]->ganRanDu, 0.9f);
  // Two doses may exceed 0.9, and infection stops at zero. The single dose on the next line is
  // expected to stay below that, so it needs no clamp.
  EXPECT_FLOAT_EQ(home[1]->ganRanDu, std::max(0.0f, 0.9f - 2 * Dose()));
  EXPECT_FLOAT_EQ(home[2]->ganRanDu, 0.9f - Dose());
  // The antiviral works at once and must leave no lasting effect on the survivor.
  EXPECT_TRUE(home[1]->SupplierEffects().empty());
  // The list below shows what is left.
  EXPECT_TRUE(IsShown("InventoryListModal/Content/ScrollBox/NoTip"));
}

// Cancel must not lead on to the choice of survivors, and the list under the question has to stay
// open.
TEST_F(WarehouseTest, DecliningTheQuestionGivesNothing) {
  StockAntivirals(2);
  EnterDay();
  Tap("DayPanel/Right/CangkuBtn");
  Tap("InventoryListModal/Content/ScrollBox/Viewport/Content/#0");
  Tap("InventoryUseAskModal/Content/CancelBtn");
  Frames();
  EXPECT_TRUE(IsPlaying(AudioId("68")));
  EXPECT_FALSE(Find("SupplierUseModal"));
  EXPECT_TRUE(Find("InventoryListModal"));
}

TEST_F(WarehouseTest, MaterialsAreReadAboutAndSayWhereToFindThem) {
  EnterDay();
  Warehouse& warehouse = Camp().Warehouse();
  // Starts without any material, so that the first visit shows the empty-list hint and the second
  // shows just the item added in between.
  for (const SlotPtr& slot : std::vector(warehouse.ItemSlots())) {
    if (slot->Item()->Type == ItemType::CaiLiao) warehouse.ReduceItem(slot, slot->Num());
  }
  Tap("DayPanel/Right/CaiLiaoBtn");
  EXPECT_EQ(Text("InventoryListModal/Content/ScrollBox/NoTip"), Said("2345"));
  EXPECT_EQ(Text("InventoryListModal/Content/Tip/Text"), Said("2344"));
  Ui().CloseModal();

  warehouse.AddItem(InventoryItem::GetNewCaiLiaoItem("2"), 4);
  // Without this the check of the New mark below would prove nothing.
  ASSERT_TRUE(warehouse.HasNew(ItemType::CaiLiao));
  Tap("DayPanel/Right/CaiLiaoBtn");
  EXPECT_TRUE(IsShown("InventoryListModal/Content/ScrollBox/Viewport/Content/#0/New"));
  // Opening the list clears the flag in the warehouse, while the row already on screen keeps its
  // mark for this visit.
  EXPECT_FALSE(warehouse.HasNew(ItemType::CaiLiao));
  Tap("InventoryListModal/Content/ScrollBox/Viewport/Content/#0");
  EXPECT_EQ(Text("InventoryDetModal/Content/Num"), "x4");
  // Materials are not used on survivors, so the tap leads to the details and not to the question.
  EXPECT_FALSE(Find("InventoryUseAskModal"));
}

TEST_F(WarehouseTest, ASurvivorTakesSeveralSuppliesEachWithinItsStack) {
  StockAntivirals(2);
  Camp().Warehouse().AddItem(InventoryItem::GetNewSuppliesItem("3"), 1);
  EnterDay();
  const SurvivorPtr survivor = Camp().Survivors().front();
  Ui().ShowModal<InventoryItemSurUseModal>().SetData(survivor);
  Frames();
  EXPECT_THAT(Text(kOwn + "Head/Txt1"), testing::HasSubstr(survivor->NickNameLocalization()));
  EXPECT_TRUE(IsShown(kOwn + "SelPanel/NoTip"));

  // The first tap moves the antivirals to the chosen side, which brings the other supply up to #0
  // for the second tap.
  Tap(kOwn + "ItemPanel/ScrollView/Viewport/Content/#0/Add");
  EXPECT_TRUE(IsPlaying(AudioId("78")));
  Tap(kOwn + "ItemPanel/ScrollView/Viewport/Content/#0/Add");
  Frames();
  EXPECT_EQ(Rows(kOwn + "ItemPanel/ScrollView"), 0);
  // The list is bare only because everything was chosen, so the hint for an empty one stays
  // hidden.
  EXPECT_FALSE(IsShown(kOwn + "ItemPanel/NoTip"));
  const std::string antiviral = kOwn + "SelPanel/ScrollView/Viewport/Content/#0/";
  EXPECT_EQ(Opacity(antiviral + "Plus"), 1);
  // Adding took one unit, so this makes it 2, the whole stack. The plus dims, and the next tap is
  // refused with the count left at 2.
  Tap(antiviral + "Plus");
  EXPECT_TRUE(IsPlaying(AudioId("80")));
  EXPECT_EQ(Opacity(antiviral + "Plus"), 0.5f);
  Tap(antiviral + "Plus");
  EXPECT_EQ(Toast(), Said("701"));
  EXPECT_EQ(Text(antiviral + "Num"), "2");

  // The coffee goes back, after a question.
  Tap(kOwn + "SelPanel/ScrollView/Viewport/Content/#1/InventoryItem");
  EXPECT_TRUE(IsPlaying(AudioId("81")));
  EXPECT_EQ(Text("InventoryUseAskModal/Content/OkBtn"), Said("703"));
  Tap("InventoryUseAskModal/Content/OkBtn");
  Frames();
  EXPECT_EQ(Rows(kOwn + "SelPanel/ScrollView"), 1);
  // The returned supply is on offer again, and confirming must then leave its one unit in the
  // warehouse.
  EXPECT_EQ(Rows(kOwn + "ItemPanel/ScrollView"), 1);

  Tap(kOwn + "OkButton");
  EXPECT_TRUE(IsPlaying(AudioId("83")));
  Frames();
  EXPECT_FALSE(Find("InventoryItemSurUseModal"));
  EXPECT_EQ(Antivirals(), 0);
  EXPECT_EQ(Camp().Warehouse().Num(ItemType::Supplies, "3"), 1);
  EXPECT_FLOAT_EQ(survivor->ganRanDu, std::max(0.0f, 0.9f - 2 * Dose()));
}

TEST_F(WarehouseTest, ASurvivorSwapsWeaponsAndTheOldOneGoesToTheWarehouse) {
  EnterDay();
  const SurvivorPtr survivor = Recruit(kSoldierRole);
  const ItemPtr old = InventoryItem::GetNewWeaponItem(kMachete);
  survivor->SetWeapon(old);
  const ItemPtr pistol = InventoryItem::GetNewWeaponItem(kPistol);
  // Leaves the pistol as the one weapon in store, so the counts at the end tell clearly which
  // weapon went where.
  ClearWeapons();
  Camp().Warehouse().AddItem(pistol, 1);
  Ui().ShowModal<SurvivorEquipsModal>().SetData(survivor);
  Frames();

  // Nothing is picked yet, so the button answers with a hint and the dialog stays open for the
  // steps below.
  Tap(kEquips + "EquipBtn");
  EXPECT_EQ(Toast(), Said("1802"));
  // Opens the rows one by one until the details carry the pistol's name, so it does not depend on
  // the order of the list. It ends with the pistol picked; FAIL leaves only this lambda, not the
  // test around it.
  const auto pick = [&] {
    for (const std::string& name : RowNames(kEquips + "Right/WeaponListContent/ScrollBox")) {
      Tap(kEquips + "Right/WeaponListContent/ScrollBox/Viewport/Content/" + name);
      if (Text(kEquips + "Right/WeaponDet/Head/Txt1") == Said(pistol->Name)) return;
      Tap(kEquips + "Right/WeaponDet/RechooseBtn");
    }
    FAIL() << "The pistol is not listed";
  };
  pick();
  // Choosing again must drop the pick, so the following tap on the equip button changes nothing.
  Tap(kEquips + "Right/WeaponDet/RechooseBtn");
  EXPECT_TRUE(IsShown(kEquips + "Right/WeaponListContent"));
  Tap(kEquips + "EquipBtn");
  EXPECT_EQ(survivor->Weapon(), old);

  pick();
  Tap(kEquips + "EquipBtn");
  Frames();
  EXPECT_FALSE(Find("SurvivorEquipsModal"));
  EXPECT_EQ(survivor->Weapon(), pistol);
  EXPECT_EQ(WeaponsInStore(old), 1);
  EXPECT_EQ(WeaponsInStore(pistol), 0);
}

// A soldier holding a level 3 machete, whose removal is tried under different conditions. SetUp
// arms the survivor before a test adds its own conditions.
class UnEquipTest : public WarehouseTest {
 protected:
  void SetUp() override {
    EnterDay();
    _survivor = Recruit(kSoldierRole);
    _survivor->SetWeapon(_weapon);
  }
  // Stops right after the tap on the button: a test answers the question itself, or checks that
  // none was asked.
  void TakeOff() {
    Ui().ShowModal<SurvivorEquipsModal>().SetData(_survivor);
    Frames();
    Tap(kEquips + "UnEquipBtn");
  }

  SurvivorPtr _survivor;
  // Made while the fixture is constructed, before SetUp runs, so whatever creating an item needs
  // must be ready once the base classes are built.
  ItemPtr _weapon = InventoryItem::GetNewWeaponItem(kMachete, 3);
};

// Nothing is lost, so neither the button nor its question is red.
TEST_F(UnEquipTest, TheWeaponGoesBackAfterAQuestion) {
  TakeOff();
  const auto pictureOf = [this](const std::string& path) {
    return std::string(Find(path)->Get<Image>().GetPicture()->Name());
  };
  EXPECT_NE(pictureOf(kEquips + "UnEquipBtn"), "Ui/button-danger");
  EXPECT_EQ(pictureOf("Dialog/Content/OkBtn"), "Ui/button-primary");
  EXPECT_FALSE(IsShown("Dialog/Content/DestroyBtn"));
  // Cancelling first shows that the weapon stays in hand and that the sheet is still there for a
  // second try.
  Tap("Dialog/Content/CancelBtn");
  Frames();
  EXPECT_EQ(_survivor->Weapon(), _weapon);
  Tap(kEquips + "UnEquipBtn");
  Tap("Dialog/Content/OkBtn");
  Frames();
  EXPECT_FALSE(_survivor->HasWeapon());
  EXPECT_EQ(WeaponsInStore(_weapon), 1);
  // The last argument, 3, is the level the machete was created with.
  EXPECT_EQ(Toast(), Translate(TextId("720"), {_survivor->NickNameLocalization(), Said(_weapon->Name), 3}));
  EXPECT_FALSE(Find("SurvivorEquipsModal"));
}

TEST_F(UnEquipTest, WithNoRoomInTheWarehouseTheSurvivorKeepsTheWeapon) {
  // The filling below asks about the very weapon to be taken off, so it ends exactly when that one
  // no longer fits, whatever the slot limit is.
  Warehouse& warehouse = Camp().Warehouse();
  while (warehouse.HasRoomFor(*_weapon)) warehouse.AddItem(InventoryItem::GetNewWeaponItem(kPistol), 1);
  TakeOff();
  // The question still comes with a full warehouse; the refusal follows the confirmation, and the
  // weapon must be neither lost nor stored.
  Tap("Dialog/Content/OkBtn");
  Frames();
  EXPECT_EQ(_survivor->Weapon(), _weapon);
  EXPECT_EQ(WeaponsInStore(_weapon), 0);
  EXPECT_NE(Toast(), Translate(TextId("720"), {_survivor->NickNameLocalization(), Said(_weapon->Name), 3}));
  EXPECT_EQ(Toast(), Said("warehouse.full_for_weapon"));
}

TEST_F(UnEquipTest, ASurvivorPackedForTheExpeditionKeepsTheWeapon) {
  Camp().TanSuo().TanSuoPrepareSurvivorIds = {_survivor->Id()};
  TakeOff();
  EXPECT_EQ(Toast(), Said("1780"));
  // Here the refusal comes before any question, unlike the one for a full warehouse.
  EXPECT_FALSE(Ui().HasSharedDialog());
  EXPECT_EQ(_survivor->Weapon(), _weapon);
}

TEST_F(WarehouseTest, AWeaponFromTheListGoesToAChosenSurvivorAndThePlayerIsBackAtTheList) {
  EnterDay();
  const SurvivorPtr brute = Recruit(kSoldierRole, 9);
  // The mutation keeps this survivor off the list of receivers, and the resting state keeps the
  // next one off it.
  brute->SetShengHua({.id = static_cast<int>(MutationId::kJuggernaut), .level = 1});
  const SurvivorPtr away = Recruit(kSoldierRole, 8);
  away->WorkState = SurvivorWorkStateEnum::REST;
  ClearWeapons();
  const ItemPtr pistol = InventoryItem::GetNewWeaponItem(kPistol, 5);
  Camp().Warehouse().AddItem(pistol, 1);

  Tap("DayPanel/Right/WeaponBtn");
  EXPECT_TRUE(IsShown("WeaponModal/Content/ScrollBox/Viewport/Content/#0/New"));
  // Showing the list has already cleared the flag, although the row still carries its mark.
  EXPECT_FALSE(Camp().Warehouse().HasNew(ItemType::Weapon));
  Tap("WeaponModal/Content/ScrollBox/Viewport/Content/#0");
  Tap("WeaponDetModal/Content/EquipBtn");
  Frames();
  std::vector<std::string> free;
  for (const SurvivorPtr& survivor : Camp().Survivors()) {
    if (survivor != brute && survivor != away) free.push_back(survivor->Id());
  }
  const std::vector<std::string> listed = RowNames(kEquip + "SurvivorList");
  // Compared without regard to order: what counts is that exactly the two excluded survivors are
  // missing.
  EXPECT_THAT(listed, testing::UnorderedElementsAreArray(free));
  ASSERT_FALSE(listed.empty());

  // Rows are named by survivor id, so the first row leads back to its survivor. The projection
  // calls Id() through the pointer, and the check above makes sure there is a match to
  // dereference.
  const SurvivorPtr chosen = *std::ranges::find(Camp().Survivors(), listed.front(), &SurvivorInst::Id);
  const std::string toggle = kEquip + "SurvivorList/Viewport/Content/" + chosen->Id() + "/Toggle";
  Tap(kEquip + "EquipBtn");
  EXPECT_TRUE(Find("SurvivorEquipModal"));
  // On, off and on again: the hint to choose somebody returns when the pick is undone, and the
  // last tap leaves the survivor picked for the equip button.
  Tap(toggle);
  EXPECT_FALSE(IsShown(kEquip + "Left/ChooseTip"));
  Tap(toggle);
  EXPECT_TRUE(IsShown(kEquip + "Left/ChooseTip"));
  Tap(toggle);
  Tap(kEquip + "EquipBtn");
  Frames();

  EXPECT_EQ(chosen->Weapon(), pistol);
  EXPECT_FALSE(Find("SurvivorEquipModal"));
  EXPECT_FALSE(Find("WeaponDetModal"));
  EXPECT_EQ(RowNames("WeaponModal/Content/ScrollBox").size(), 1u);  // what the survivor carried before
  // A weapon handed back by a survivor is not announced as new.
  EXPECT_FALSE(IsShown("WeaponModal/Content/ScrollBox/Viewport/Content/#0/New"));
}

TEST_F(WarehouseTest, TheOfferedWeaponIsWeighedAgainstTheChosenSurvivorsOwnOnly) {
  EnterDay();
  const SurvivorPtr armed = Recruit(kSoldierRole, 9);
  armed->SetWeapon(InventoryItem::GetNewWeaponItem(kMachete, 1));
  const SurvivorPtr unarmed = Recruit(kSoldierRole, 8);
  unarmed->SetWeapon(nullptr);
  const ItemPtr pistol = InventoryItem::GetNewWeaponItem(kPistol, 5);
  Camp().Warehouse().AddItem(pistol, 1);
  Ui().ShowModal<SurvivorEquipModal>().SetData(pistol);
  Frames();
  const auto toggle = [](const SurvivorPtr& survivor) {
    return kEquip + "SurvivorList/Viewport/Content/" + survivor->Id() + "/Toggle";
  };

  Tap(toggle(armed));
  // The offered weapon is level 5 against the level 1 in hand, so the level is marked as a gain.
  EXPECT_TRUE(IsShown(kEquip + "WeaponDet/Head/Lv/Up"));
  EXPECT_TRUE(IsShown(kEquip + "Left/WeaponDet"));
  EXPECT_EQ(Text(kEquip + "Left/WeaponDet/Head/Lv"), "Lv.1");

  // Straight from one to the other: the marks go with the first, and nobody is unpicked.
  Tap(toggle(unarmed));
  // No such sound may play on a direct change from one survivor to another.
  EXPECT_FALSE(IsPlaying(AudioId("97")));
  EXPECT_FALSE(IsShown(kEquip + "WeaponDet/Head/Lv/Up"));
  EXPECT_FALSE(IsShown(kEquip + "Left/WeaponDet"));
  EXPECT_TRUE(IsShown(kEquip + "Left/NoWeaponTip"));
  EXPECT_EQ(Text(kEquip + "UserInfo/Top/Name"), unarmed->NickNameLocalization());

  Tap(kEquip + "EquipBtn");
  Frames();
  EXPECT_EQ(unarmed->Weapon(), pistol);
  // Having been looked at first must not cost this survivor the old weapon.
  EXPECT_EQ(armed->Weapon()->Level, 1);
  EXPECT_EQ(Toast(), Translate(TextId("712"), {unarmed->NickNameLocalization(), Said(pistol->Name), 5}));
  EXPECT_THAT(RawToast(), testing::HasSubstr(WrapColor("5", "#DDB861")));
}

TEST_F(WarehouseTest, TheWorkshopMustBeFinishedAndFreeForEitherSheet) {
  EnterDay();
  const BuildPtr workshop = Erect(kWeaponWorkshop);
  // Two days of building remain, so both sheets must refuse with the same message naming the
  // workshop.
  workshop->buildRemainDay = 2;
  const ItemPtr rifle = InventoryItem::GetNewWeaponItem("4", 2);
  rifle->FeatureInst = {.id = 9, .level = 1};
  Camp().Warehouse().AddItem(rifle, 1);
  const std::string name = Said(Tables().TbBuild[kWeaponWorkshop.Key()].Name);

  Ui().ShowModal<WeaponDetModal>().SetData(rifle, /*canEquip=*/true);
  Tap("WeaponDetModal/Content/RemakeBtn");
  EXPECT_EQ(Toast(), Translate(TextId("1778"), {name}));
  Ui().CloseModal();
  Ui().ShowModal<WeaponFeatureModal>().Set(rifle);
  EXPECT_FALSE(At("WeaponFeatureModal/Content/RemakeBtn").Get<DisableView>().IsEnable());
  // The button looks disabled but still takes the tap, in order to explain why.
  Tap("WeaponFeatureModal/Content/RemakeBtn");
  EXPECT_EQ(Toast(), Translate(TextId("1778"), {name}));
  EXPECT_FALSE(Find("BuildWeaponRemakeModal"));
  // The sheet is not filled again, so the tap itself must look at the workshop's present state.
  workshop->buildRemainDay = 0;
  Tap("WeaponFeatureModal/Content/RemakeBtn");
  EXPECT_TRUE(IsShown("BuildWeaponRemakeModal"));
  Key("escape");

  // Now the workshop stands finished but has 3 days of work ahead, which gives a different message
  // from the unfinished one.
  workshop->extFunData.remainDay = 3;
  Tap("WeaponFeatureModal/Content/RemakeBtn");
  EXPECT_EQ(Toast(), Translate(TextId("2727"), {name}));
  EXPECT_FALSE(Find("BuildWeaponRemakeModal"));

  // Back from the workshop with a new feature, the feature's sheet has had its say.
  rifle->FeatureInst.level = 2;
  // The feature sheet still open below was filled at level 1, and the rifle is now at level 2.
  // Closing the details must therefore not bring that sheet back.
  Ui().ShowModal<WeaponDetModal>().SetData(rifle);
  Ui().CloseModal();
  Frames();
  EXPECT_FALSE(Find("WeaponFeatureModal"));

  // The button looks as the workshop stands when the sheet is filled.
  const auto looksFree = [&] {
    // Fills a fresh sheet on each call and closes it after reading, because a sheet left open
    // would still show the earlier state.
    Ui().ShowModal<WeaponFeatureModal>().Set(rifle);
    const bool free = At("WeaponFeatureModal/Content/RemakeBtn").Get<DisableView>().IsEnable();
    Ui().CloseModal();
    Frames();
    return free;
  };
  // The 3 days of work set above still count here. The lines below then change one condition at a
  // time: no work left looks free, a day of building does not, and neither does a destroyed
  // workshop with both counters at zero.
  EXPECT_FALSE(looksFree());
  workshop->extFunData.remainDay = 0;
  EXPECT_TRUE(looksFree());
  workshop->buildRemainDay = 1;
  EXPECT_FALSE(looksFree());
  workshop->buildRemainDay = 0;
  workshop->status = BuildStatus::Destroy;
  EXPECT_FALSE(looksFree());
}

}  // namespace
}  // namespace velkaro
