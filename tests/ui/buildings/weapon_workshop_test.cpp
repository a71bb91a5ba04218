/*
 * Plays the weapon workshop through its dialogs: giving, changing and raising a feature, and
 * forging two weapons into one. Weapons are built with Weapon, then stored or handed to a soldier,
 * and the dialog is opened on the list with Open or on one weapon with Set. Starting a job takes
 * the weapon and the materials out of the camp at once; PassTheNight brings the result back to the
 * warehouse. From there it is fetched anew after each night, since the run has been reloaded. The
 * fixture's level 3 workshop sets the limit for raising.
 */
#include "remake_fixture.h"
#include "support/sounds.h"
#include "ui/buildings/remake/build_weapon_remake_modal.h"
#include "ui/buildings/remake/remake_catalogues.h"
#include "ui/buildings/remake/remake_pickers.h"

namespace velkaro {
namespace {

using testing::HasSubstr;

// As with the lab's paths, a closing slash means a widget name follows, while the lists go bare to
// Row and RowCount.
const std::string kShop = "BuildWeaponRemakeModal/Content/";
const std::string kWeapons = kShop + "WeaponList";
const std::string kFeatures = kShop + "Choose/ChooseFeature/List";
const std::string kDet = kShop + "Choose/ChooseFeature/Det/";
const std::string kSeconds = kShop + "Choose/DuanZao/List";
const std::string kPreview = kShop + "Choose/DuanZaoPreview/";
const std::string kPicker = "DuanZaoChooseCaiLiaoModal/Content/List";

constexpr std::string_view kSpring = "5";    // for the accelerator
constexpr std::string_view kSteel = "6";     // for the heavy hitter
constexpr std::string_view kCrystal = "7";   // for the gravecaller
constexpr std::string_view kBloodSac = "1";  // for mutations

constexpr int kAccelerator = static_cast<int>(FeatureId::kAccelerator);
constexpr int kHeavyHitter = static_cast<int>(FeatureId::kHeavyHitter);
constexpr int kGravecaller = 4;

class WeaponWorkshopTest : public RemakeTest {
 protected:
  // A soldier who carries it, top of the list.
  std::string GiveToSoldier(const ItemPtr& weapon) {
    // The weapon enters the warehouse before it is handed over. The id is kept, not the pointer,
    // so that the soldier can be looked up again in the current camp.
    const SurvivorPtr soldier = Recruit(kSoldierRole, 30);
    Camp().Warehouse().AddItem(weapon, 1);
    soldier->SetWeapon(weapon);
    _soldierId = soldier->Id();
    return soldier->NickNameLocalization();
  }
  // Makes the weapon without storing it; the caller does that. Left out, the feature is the empty
  // default, and the dialog then goes straight to the choice of a feature.
  static ItemPtr Weapon(WeaponId kind, int level, WeaponFeatureInst feature = {}) {
    ItemPtr weapon = InventoryItem::GetNewWeaponItem(kind.Key(), level);
    weapon->FeatureInst = feature;
    return weapon;
  }
  // Counts by the unique id, so another weapon of the same kind and level is not mistaken for this
  // one.
  static int Stored(const ItemPtr& weapon) { return Camp().Warehouse().findNumByIdVal(weapon->UniqueId); }
  void Open() {
    BuildWeaponRemakeModal::Show();
    Frames();
  }
  void PickMaterial(const std::string& slot, const std::string& name) {
    Tap(slot);
    Tap(Row(kPicker, name));
  }
  static std::string FeatureName(int id) { return Translate(TextId(Tables().TbWeaponFeature.Get(id).Name)); }
  // Gives the first weapon of the kind, whatever its level, or null if there is none. The pointer
  // owns nothing, so fetch it again after a night or a change to the warehouse.
  static const ItemSlot* StoredWeapon(WeaponId kind) {
    for (const SlotPtr& slot : Camp().Warehouse().ItemSlots()) {
      if (slot->Item()->Is(ItemType::Weapon, kind.Key())) return slot.get();
    }
    return nullptr;
  }

  std::string _soldierId;
};

TEST_F(WeaponWorkshopTest, ACarriedWeaponGetsAFeatureOvernightAndComesBackToTheWarehouse) {
  const ItemPtr pistol = Weapon(kPistol, 4);
  const std::string soldier = GiveToSoldier(pistol);
  // One Coil Spring is for the accelerator's recipe and one is spare, so the picker shows x1. The
  // Blood Sacs are there to be left out of it.
  AddMaterial(kSpring, 2);
  AddMaterial(kSteel, 1);
  AddMaterial(kBloodSac, 3);
  EnterDay();
  const int64_t jobs = Stats().weaponRemakeCounter;
  Open();
  const std::string row = Row(kWeapons, "Pistol");
  EXPECT_TRUE(IsShown(row + "/Equip"));
  Tap(row + "/ChooseBtn");
  EXPECT_TRUE(IsPlaying(AudioId("501")));
  EXPECT_EQ(Text(kShop + "Choose/Weapon/WeaponEquip/Name"), soldier);
  EXPECT_FALSE(IsShown(kShop + "Choose/ChooseType"));

  // Those that fit come first; the others are greyed and say why.
  const std::string gravecaller = Row(kFeatures, FeatureName(kGravecaller));
  // Row's paths differ in the row number alone and are compared as text. That follows the order on
  // screen while both numbers have the same count of digits, as "#1" before "#4".
  EXPECT_LT(Row(kFeatures, FeatureName(kAccelerator)), gravecaller);
  // A greyed row still takes the tap, so that it can explain itself, but the choice is not made
  // and the details stay hidden.
  Tap(gravecaller + "/ChooseBtn");
  EXPECT_EQ(Text("UiTip"), "This feature fits the Machete only, not the Pistol.");
  EXPECT_FALSE(IsShown(kDet));

  Tap(Row(kFeatures, FeatureName(kAccelerator)));
  Tap("BuildWeaponChooseDetModal/Content/OkBtn");
  EXPECT_EQ(Text(kDet + "Tip"), "Days to give a feature: 1.");
  // Closed without a pick, the picker leaves the slot as it was.
  Tap(kDet + "CaiLiao");
  Tap("DuanZaoChooseCaiLiaoModal/Content/Close");
  EXPECT_EQ(Text(kDet + "CaiLiao/Text"), "Add a material");
  Tap(kDet + "CaiLiao");
  EXPECT_EQ(RowCount(kPicker), 2) << "bio materials are not for weapons";
  EXPECT_EQ(Text(Row(kPicker, "Coil Spring") + "/Num"), "x1");
  Tap(Row(kPicker, "Steel Ingot"));
  Tap(kDet + "OkBtn");
  EXPECT_TRUE(IsPlaying(AudioId("506")));
  Frames();

  EXPECT_EQ(Text("UiTip"), "The Pistol (Lv.4) is on the workshop bench.");
  // While on the bench the weapon is with neither the soldier nor the warehouse. Of three fitting
  // units the recipe took a Coil Spring and the extra was the Steel Ingot, which leaves 1.
  EXPECT_FALSE(Camp().FindSurvivor(_soldierId)->HasWeapon());
  EXPECT_EQ(Stored(pistol), 0);
  EXPECT_EQ(Held(kSpring) + Held(kSteel), 1);
  EXPECT_EQ(Stats().weaponRemakeCounter, jobs + 1);

  PassTheNight();
  const ItemSlot* stored = StoredWeapon(kPistol);
  ASSERT_TRUE(stored);
  // It is the same weapon with a feature added, not a new one, so its unique id must survive the
  // job and the reload. It returns to the warehouse, not to the soldier.
  EXPECT_EQ(stored->Item()->UniqueId, pistol->UniqueId);
  EXPECT_EQ(stored->Item()->FeatureInst, (WeaponFeatureInst{kAccelerator, 1}));
  EXPECT_FALSE(Workshop().extFunData.isBuild);
}

TEST_F(WeaponWorkshopTest, AMaterialPickedTwiceNeedsTwoUnits) {
  const ItemPtr pistol = Weapon(kPistol, 4);
  Camp().Warehouse().AddItem(pistol, 1);
  AddMaterial(kSpring, 1);
  AddMaterial(kSteel, 1);
  EnterDay();
  BuildWeaponRemakeModal::Show().Set(pistol);
  // The heavy hitter's recipe uses the Steel Ingot, which leaves the only Coil Spring free to be
  // picked. The pick outlasts Back, and the accelerator then needs that same spring for its
  // recipe: two wanted, one held.
  Tap(Row(kFeatures, FeatureName(kHeavyHitter)) + "/ChooseBtn");
  PickMaterial(kDet + "CaiLiao", "Coil Spring");
  Tap(kShop + "Choose/ChooseFeature/Back");
  Tap(Row(kFeatures, FeatureName(kAccelerator)) + "/ChooseBtn");
  Tap(kDet + "OkBtn");
  EXPECT_EQ(Text("UiTip"), "Not enough Coil Spring.");
  EXPECT_EQ(Held(kSpring), 1);
  // The refusal must come before the weapon is taken as well, so it is still in the warehouse.
  EXPECT_EQ(Stored(pistol), 1);
  EXPECT_FALSE(Workshop().extFunData.isBuild);
}

TEST_F(WeaponWorkshopTest, AChangedFeatureKeepsPartOfTheOldLevel) {
  const ItemPtr pistol = Weapon(kPistol, 4, {kAccelerator, 5});
  Camp().Warehouse().AddItem(pistol, 1);
  // One ingot for the recipe and one as the extra, so none is left once the job starts.
  AddMaterial(kSteel, 2);
  EnterDay();
  BuildWeaponRemakeModal::Show().Set(pistol);
  Tap(kShop + "Choose/ChooseType/RemakeOtherBtn");
  // The throw stands for absence: the feature the weapon already has is not among those to change
  // to.
  EXPECT_THROW(Row(kFeatures, FeatureName(kAccelerator)), Error);
  Tap(Row(kFeatures, FeatureName(kHeavyHitter)) + "/ChooseBtn");
  EXPECT_EQ(Text(kDet + "WeaponFeatureItem/Level"), "Lv.3");
  EXPECT_EQ(Text(kDet + "Tip"), "Days to change the feature: 1.");
  PickMaterial(kDet + "CaiLiao", "Steel Ingot");
  Tap(kDet + "OkBtn");
  EXPECT_EQ(Held(kSteel), 0);
  PassTheNight();
  // Level 5 becomes 3, as the card showed before the start. Changing a feature takes one night,
  // where a mutation takes two.
  EXPECT_EQ(StoredWeapon(kPistol)->Item()->FeatureInst, (WeaponFeatureInst{kHeavyHitter, 3}));
}

TEST_F(WeaponWorkshopTest, AFeatureIsRaisedOnlyBelowTheWorkshopsLevelAndTen) {
  // Starting at the workshop's own level makes the very next step, from 3 to 4, the one to be
  // refused.
  const ItemPtr pistol = Weapon(kPistol, 4, {kAccelerator, kBuildingLevel});
  Camp().Warehouse().AddItem(pistol, 1);
  AddMaterial(kSpring, 2);
  EnterDay();
  BuildWeaponRemakeModal::Show().Set(pistol);
  EXPECT_FALSE(IsShown(kShop + "Choose/ChooseType/Back"));
  Tap(kShop + "Choose/ChooseType/LevelUpBtn");
  EXPECT_EQ(Text(kShop + "Choose/LevelUp/WeaponFeatureItem/Level"), "Lv.4");
  PickMaterial(kShop + "Choose/LevelUp/CaiLiao", "Coil Spring");
  Tap(kShop + "Choose/LevelUp/OkBtn");
  EXPECT_EQ(Text("UiTip"), "The workshop must be upgraded first: no feature can pass its level.");
  EXPECT_EQ(Held(kSpring), 2);

  // The dialog stays open with the spring picked, so the same tap now succeeds and takes both
  // springs, one for the recipe and one as the extra.
  Workshop().level = 4;
  Tap(kShop + "Choose/LevelUp/OkBtn");
  EXPECT_EQ(Held(kSpring), 0);
  PassTheNight();
  EXPECT_EQ(StoredWeapon(kPistol)->Item()->FeatureInst, (WeaponFeatureInst{kAccelerator, 4}));

  // Written straight into the stored weapon to skip the nights between. The dialog has to be shown
  // again to pick up the new level.
  StoredWeapon(kPistol)->Item()->FeatureInst.level = 10;
  BuildWeaponRemakeModal::Show().Set(StoredWeapon(kPistol)->Item());
  EXPECT_EQ(Text(kShop + "Choose/ChooseType/LevelUpBtn/Text"), "Top level");
  Tap(kShop + "Choose/ChooseType/LevelUpBtn");
  EXPECT_TRUE(IsShown(kShop + "Choose/ChooseType"));
}

TEST_F(WeaponWorkshopTest, TwoWeaponsOfAKindAreForgedIntoOne) {
  // Each machete has its own level, so a row can be told by level alone: 4 is the first weapon, 6
  // the carried partner, 8 the one that is away. The level 9 pistol is there to be left out for
  // its kind.
  const ItemPtr first = Weapon(kMachete, 4, {kGravecaller, 2});
  const ItemPtr second = Weapon(kMachete, 6, {kHeavyHitter, 2});
  GiveToSoldier(second);
  Camp().Warehouse().AddItem(first, 1);
  Camp().Warehouse().AddItem(Weapon(kPistol, 9), 1);
  AddMaterial(kCrystal, 2);
  const ItemPtr awayMachete = Weapon(kMachete, 8);
  Camp().Warehouse().AddItem(awayMachete, 1);
  const SurvivorPtr away = Recruit(kFarmerRole, 2);
  away->SetWeapon(awayMachete);
  // Set before the day begins, so the carrier is already out when the list of partners is built.
  away->WorkState = SurvivorWorkStateEnum::GO_OUT;
  EnterDay();

  BuildWeaponRemakeModal::Show().Set(first);
  Frames();
  Tap(kShop + "Choose/ChooseType/DuanZaoBtn");
  // Machetes only, carried or stored, but neither the first nor one that is away on an expedition.
  for (int row = 0; row < RowCount(kSeconds); ++row) {
    const std::string path = fmt::format("{}/Viewport/Content/#{}/", kSeconds, row);
    EXPECT_EQ(Text(path + "Name"), "Machete");
    EXPECT_NE(Text(path + "Level"), "Lv.8");
    EXPECT_NE(Text(path + "Level"), "Lv.4");
  }
  // Row throws if the level 6 machete is missing, which also rules out that the loop above passed
  // on an empty list. Levels 4 and 6 give 7, one above the higher.
  Tap(Row(kSeconds, "Lv.6", "Level"));
  EXPECT_EQ(Text(kPreview + "RightWeapon/WeaponLv"), "Lv.7");
  // Of two features of one level, the higher weapon's.
  EXPECT_EQ(Text(kPreview + "RightWeapon/Feature/Name"), FeatureName(kHeavyHitter));
  Tap(kPreview + "OkBtn");
  EXPECT_FALSE(Workshop().extFunData.isBuild) << "nothing starts without a material";

  // Going back to the list drops the material.
  Tap(kPreview + "CaiLiao");
  Tap(Row(kPicker, "Odd Crystal"));
  // Unlike the feature page, where a pick outlasts Back, the forging page clears it, so OkBtn must
  // again refuse to start.
  Tap(kPreview + "Back");
  Tap(Row(kSeconds, "Lv.6", "Level"));
  EXPECT_EQ(Text(kPreview + "CaiLiao/Text"), "Add a weapon material");
  Tap(kPreview + "OkBtn");
  EXPECT_FALSE(Workshop().extFunData.isBuild);

  Tap(kPreview + "CaiLiao");
  Tap(Row(kPicker, "Odd Crystal"));
  EXPECT_EQ(Text(kPreview + "CaiLiao/Text"), "Adds: Odd Crystal");
  Tap(kPreview + "OkBtn");
  EXPECT_TRUE(IsPlaying(AudioId("520")));
  Frames();
  EXPECT_FALSE(Ui().HasModal());
  EXPECT_FALSE(Camp().FindSurvivor(_soldierId)->HasWeapon());
  EXPECT_EQ(Stored(first) + Stored(second), 0);
  // Forging has no recipe of its own: the picked crystal is the whole price, so one of the two
  // remains.
  EXPECT_EQ(Held(kCrystal), 1);
  EXPECT_EQ(Workshop().extFunData.remainDay, 2);

  PassTheNight();
  EXPECT_TRUE(Workshop().extFunData.isBuild);
  PassTheNight();
  EXPECT_FALSE(Workshop().extFunData.isBuild);
  // The forged weapon is looked up by kind and level because it has a unique id of its own.
  // StoredWeapon would not do, as it takes the first machete it meets, whatever its level.
  const ItemSlot* forged = nullptr;
  for (const SlotPtr& slot : Camp().Warehouse().ItemSlots()) {
    if (slot->Item()->Is(ItemType::Weapon, kMachete.Key()) && slot->Item()->Level == 7) forged = slot.get();
  }
  ASSERT_TRUE(forged);
  EXPECT_EQ(forged->Item()->FeatureInst, (WeaponFeatureInst{kHeavyHitter, 2}));
  EXPECT_NE(forged->Item()->UniqueId, first->UniqueId);
}

TEST_F(WeaponWorkshopTest, TheLookAtAWeaponNamesItsCarrierAndChoosesIt) {
  const ItemPtr pistol = Weapon(kPistol, 4);
  const std::string soldier = GiveToSoldier(pistol);
  EnterDay();
  Open();
  // Tapping the row opens a closer look at the weapon; ChooseBtn there leads to the same page as
  // the row's own button. With no feature on the pistol, that is the choice of a feature.
  Tap(Row(kWeapons, "Pistol"));
  EXPECT_EQ(Text("WeaponLookModal/Content/EquipInfo/Name"), soldier);
  EXPECT_FALSE(IsShown("WeaponLookModal/Content/NoEquip"));
  Tap("WeaponLookModal/Content/ChooseBtn");
  EXPECT_TRUE(IsPlaying(AudioId("401")));
  Frames();
  EXPECT_TRUE(IsShown(kShop + "Choose/ChooseFeature"));
  Ui().CloseModal();

  // This weapon is in no warehouse and has no carrier, as with a preview of a forging. The title
  // and the hidden button are set by the caller, while the text on NoEquip tells that it does not
  // exist yet.
  BuildWeaponLookModal::Show()
      .Set(InventoryItem::GetNewWeaponItem(kPistol.Key(), 3))
      .SetTitle(TextId("2586"))
      .HideChooseBtn();
  EXPECT_EQ(Text("WeaponLookModal/Content/NoEquip"), "Not forged yet: this is what will come out.");
  EXPECT_FALSE(IsShown("WeaponLookModal/Content/ChooseBtn"));
}

TEST_F(WeaponWorkshopTest, TheCatalogueShowsEveryNamedFeatureAtTheTopLevel) {
  EnterDay();
  BuildWeaponListModal::Show();
  Frames();
  const std::string list = "BuildWeaponListModal/Content/List";
  // Entries without a name get no card, so the expected count leaves them out. No weapon has a
  // feature here; the level 10 figures come from the catalogue itself.
  EXPECT_EQ(RowCount(list),
            static_cast<int>(std::ranges::count_if(Tables().TbWeaponFeature.DataList(),
                                                   [](auto& row) { return !row.Name.empty(); })));
  EXPECT_EQ(Text(Row(list, FeatureName(kAccelerator)) + "/Level"), "Lv.10");
  EXPECT_THAT(Text(Row(list, FeatureName(kAccelerator)) + "/Desc"), HasSubstr("40%"));
  // The material on a card is a button of its own and opens the details of that material, here the
  // accelerator's Coil Spring.
  Tap(Row(list, FeatureName(kAccelerator)) + "/CaiLiao/1");
  EXPECT_EQ(Text("InventoryDetModal/Content/Name"), "Coil Spring");
}

}  // namespace
}  // namespace velkaro
