/*
 * Covers what items are worth and how the warehouse keeps them. The first tests look at single
 * items: their identity, random draws, weapon attack, forging, features, talents and mutations.
 * The rest fill a small warehouse of their own and follow its stacks through adding, taking and
 * loading. Table cells and globals are overridden first wherever a result depends on them, so the
 * expected numbers can be worked out from the test itself.
 */
#include <set>

#include "camp/items/warehouse.h"
#include "camp/lifetime/stat_data.h"
#include "camp/traits/sheng_hua_inst.h"
#include "camp/traits/talent.h"
#include "engine/core/clock.h"
#include "engine/io/json_archive.h"
#include "rules/float_numeric.h"
#include "rules/healther_skill_factory.h"
#include "rules/table_helper.h"
#include "support/camp_fixture.h"

namespace velkaro {
namespace {

using TablesUtil::SetCell;
using testing::ElementsAre;
using Item = InventoryItem;

using ItemsTest = CampTest;

// A feature is written as its id and then its level, so {2, 3} is feature 2 at level 3 and {} is
// none.
ItemPtr WeaponWith(int level, WeaponFeatureInst feature) {
  ItemPtr weapon = Item::GetNewWeaponItem("3", level);
  weapon->FeatureInst = feature;
  return weapon;
}

TEST_F(ItemsTest, EverythingButWeaponsSharesItsUniqueId) {
  // Water is kept as a kind of food, which is why its id begins with that type.
  EXPECT_EQ(Item::GenWaterItem()->UniqueId, "Food_13");
  EXPECT_EQ(Item::GetNewSuppliesItem("7")->UniqueId, "Supplies_7");
  EXPECT_EQ(Item::GenItem(ItemType::CaiLiao, "2")->UniqueId, "CaiLiao_2");
  const ItemPtr weapon = WeaponWith(4, {2, 3});
  const ItemPtr copy = weapon->Copy();
  EXPECT_THAT(copy->UniqueId, testing::MatchesRegex("Weapon_3_[-0-9a-f]{36}"));
  // Level and feature are copied but the id is new, so two weapons that look the same remain two
  // items. Taking one out of a store must not take the other.
  EXPECT_FALSE(*copy == *weapon);
  EXPECT_EQ(std::pair(copy->Level, copy->FeatureInst), std::pair(4, weapon->FeatureInst));
  EXPECT_THROW(Item::GetNewPropItem("99"), Error);
}

TEST_F(ItemsTest, DrawsLeaveOutWhatIsForbiddenClosedOrLocked) {
  // The ban goes by type as well as id: the forbidden prop "2" does not close material "2", so
  // only "1" and "3" are missing from the draws.
  Camp().ForbidInventorys = {Item::GetNewCaiLiaoItem("1"), Item::GetNewPropItem("2")};
  // In this column "1" takes the material out of the draws, contrary to what its name suggests.
  SetCell("TbCaiLiao", "3", "IsOpen", "1");
  std::set<std::string> materials;
  std::set<std::string> weapons;
  // Enough draws that each id still open is practically certain to turn up, since the test expects
  // the full set.
  for (int i = 0; i < 300; ++i) {
    materials.insert(Item::RandomCaiLiaoId());
    weapons.insert(Item::RandomWeaponId());
  }
  EXPECT_EQ(materials.size(), Tables().TbCaiLiao.Size() - 2);
  EXPECT_FALSE(materials.contains("1") || materials.contains("3"));
  EXPECT_THAT(weapons, ElementsAre("1", "2"));
}

// Stands in for a real feature. One hook adds its quarter in any case, the other only for a weapon
// in hand, so a test can tell which of them ran.
struct Sharpness final : HealtherSkillHandler {
  void OnModifyWeaponAttack(const Item&, FloatNumeric& attack) override { attack.AddShare(0.25f); }
  void OnModifyWeaponAttack2(const Item&, FloatNumeric& attack, bool inHand) override {
    if (inHand) attack.AddShare(0.25f);
  }
};

TEST_F(ItemsTest, AWeaponsAttackGrowsWithItsLevelAndFeature) {
  HealtherSkillFactory::RegisterFeature<Sharpness>(FeatureId::kHeavyHitter);
  SetCell("TbWeapon", "3", "AttackDamage", "10");
  SetCell("TbWeapon", "3", "AttackGrowth", "4");
  // Level 3 stands two steps above the first: 10 + 2 * 4 = 18.
  EXPECT_EQ(WeaponWith(3, {})->WeaponAttack(true), 18);
  EXPECT_EQ(WeaponWith(3, {2, 1})->WeaponAttack(false), 22);
  // The shares are added together before they are applied: 18 * 1.5 = 27, where one after the
  // other would give 28. With a single share, 22.5 is cut to 22.
  EXPECT_EQ(WeaponWith(3, {2, 1})->WeaponAttack(true), 27);
}

TEST_F(ItemsTest, ForgingKeepsTheBetterFeature) {
  SetGlobal(kForgingLevelShare, "0.5");
  struct Case {
    WeaponFeatureInst first;
    int secondLevel;
    WeaponFeatureInst second;
    int forgedLevel;
    WeaponFeatureInst forged;
  };
  // The forged level is the higher one plus half of the lower: 6 and 4 give 8, while 4 and 3 give
  // 5 because 1.5 is cut to 1. The higher feature level wins. On a tie the weapon of higher level
  // decides, and if those are equal too, the first weapon keeps its own.
  const Case cases[] = {{{}, 6, {2, 2}, 8, {2, 2}},     {{1, 1}, 6, {}, 8, {1, 1}},
                        {{1, 3}, 6, {2, 2}, 8, {1, 3}}, {{1, 2}, 6, {2, 2}, 8, {2, 2}},
                        {{1, 2}, 4, {2, 2}, 6, {1, 2}}, {{1, 2}, 3, {2, 3}, 5, {2, 3}}};
  for (const Case& each : cases) {
    const ItemPtr forged = WeaponWith(4, each.first)->DuanZaoItem(*WeaponWith(each.secondLevel, each.second));
    EXPECT_EQ(std::pair(forged->Level, forged->FeatureInst), std::pair(each.forgedLevel, each.forged));
  }
}

TEST_F(ItemsTest, ChangingAFeatureCostsLevelsButNeverTheLast) {
  SetGlobal(kFeatureChangeLevelShare, "0.5");
  // From no feature the new one starts at 1, and the same feature rises from 5 to 6. A different
  // one keeps half of 5, cut to 2, and from level 1 it never falls below 1.
  for (const auto& [before, level] :
       {std::pair<WeaponFeatureInst, int>{{}, 1}, {{2, 5}, 6}, {{1, 5}, 2}, {{1, 1}, 1}}) {
    EXPECT_EQ(WeaponWith(1, before)->NextWeaponFeature(2), (WeaponFeatureInst{2, level}));
  }
}

TEST_F(ItemsTest, AWeaponKnowsWhoCarriesIt) {
  const auto founder = Founder();
  EXPECT_EQ(founder->Weapon()->EquipSurvivor(), founder);
  EXPECT_EQ(founder->Weapon()->Copy()->EquipSurvivor(), nullptr);
}

TEST_F(ItemsTest, ATalentGrowsFromItsSecondLevel) {
  SetCell("TbRole", "3", "Param0", "0.1");
  SetCell("TbRole", "3", "Param1", "0.05");
  // Levels 0 and 1 both show the base of 10%, and each later level adds 5: level 10 has nine steps
  // and shows 55%.
  for (const auto& [level, shown] : {std::pair{0, "10%"}, {1, "10%"}, {2, "15%"}, {10, "55%"}}) {
    EXPECT_EQ(Talent(kBuilderRole, level).Param0LevelShow(), shown);
  }
  EXPECT_EQ(Talent(kBuilderRole, 2).Param0LevelValueMultiple100(), 15);
  EXPECT_EQ(Talent(kThiefRole, 1).ParamShow().at(2).Text(), GlobalText(kThiefTalentCoins));

  cfg::Build turret;
  turret.BasicCost = 200;
  EXPECT_EQ(TableHelper::BuildCost(turret), 200);
  // A builder in the camp lowers the price at once: 10% off 200 leaves 180. The row is a local
  // one, so the cost from the tables plays no part.
  Founder()->SetRoleId(kBuilderRole);
  EXPECT_EQ(TableHelper::BuildCost(turret), 180);
}

TEST_F(ItemsTest, AMutationShowsWhatItHasGatheredAndGetsDearerByTheDay) {
  // Sums are cut, not rounded, as 12.6 shows 12. A sum that float error left a hair below 13 must
  // still read 13, or the player would see a point missing.
  Healther survivor;
  survivor.initHealthSum = 12.9999995f;
  survivor.defenseSum = 12.6f;
  EXPECT_EQ((ShengHuaInst{6, 1}).DescParams(survivor).at(1).Text(), "13");
  EXPECT_EQ((ShengHuaInst{7, 1}).DescParams(survivor).at(1).Text(), "12");

  EXPECT_EQ((ShengHuaInst{1, 2}).LevelUpCost(), Global(kMutationLevelUpCost, 3));
  Camp().DayState().AddDay();
  // The first day costs the base price alone, so after one more day a single daily rise is added.
  EXPECT_EQ(ShengHuaInst::RemakeCostJinBi(), Global(kMutationBaseCost) + Global(kMutationCostPerDay));
  EXPECT_EQ(WeaponFeatureInst::RemakeCostJinBi(), Global(kFeatureBaseCost) + Global(kFeatureCostPerDay));
}

// Four slots of 99, the first with 60 food in it.
class WarehouseTest : public ItemsTest {
 protected:
  // The limits have to be set before the store is filled. The listener joins after that, so the
  // opening food does not count as a change.
  WarehouseTest() {
    SetGlobal(kWarehouseSlotLimit, "4");
    SetGlobal(kWarehouseStackLimit, "99");
    store.Initialize(60, 0);
    Game().OnWarehouseChange.Connect(_listening, [this] { ++changes; });
  }

  std::vector<int> Stacks() const {
    std::vector<int> stacks;
    for (const SlotPtr& slot : store.ItemSlots()) stacks.push_back(slot->Num());
    return stacks;
  }

  Warehouse store;
  int changes = 0;

 private:
  // Ties the listener to the life of this fixture, so the event cannot reach a counter that is
  // gone.
  Tracked _listening;
};

TEST_F(WarehouseTest, TopsUpThenOpensSlotsThenDropsTheRest) {
  const int64_t start = Clock().UnixSeconds();
  Clock().Advance(10);
  store.AddItem(Item::GenFoodItem(), 150);
  // Of the 150 units, 39 fill the first stack, 99 the second, and 12 open a third.
  EXPECT_THAT(Stacks(), ElementsAre(99, 99, 12));
  // The topped-up stack now holds food from two moments, so its earliest and latest times differ
  // by the 10 seconds.
  EXPECT_EQ(store.ItemSlots()[0]->MinCreateTime(), start);
  EXPECT_EQ(store.ItemSlots()[0]->MaxCreateTime(), start + 10);

  int warnings = 0;
  const LogListener listener([&](const LogRecord& record) { warnings += record.level == LogLevel::Warning; });
  store.AddItem(Item::GetNewWeaponItem("1"), 3);
  EXPECT_THAT(Stacks(), ElementsAre(99, 99, 12, 1));
  // One slot was free for three weapons, so two are dropped with a warning each. Changes are told
  // once per call, not per unit.
  EXPECT_EQ(warnings, 2);
  EXPECT_EQ(changes, 2);
}

TEST_F(WarehouseTest, RoomCountsTheStacksThatWouldTakeEachUnit) {
  const ItemPtr food = Item::GenFoodItem();
  const ItemPtr weapon = Item::GetNewWeaponItem("1");
  // The open stack takes 39 and the three free slots 99 each, 336 in all; one more unit has no
  // place.
  EXPECT_TRUE(store.HasRoomFor(*food, 39 + 3 * 99));
  EXPECT_FALSE(store.HasRoomFor(*food, 39 + 3 * 99 + 1));
  EXPECT_TRUE(store.HasRoomFor(*weapon, 3));
  EXPECT_FALSE(store.HasRoomFor(*weapon, 4));

  // The weapons close every free slot, so food can only go on top of its own stack.
  store.AddItem(weapon, 3);
  EXPECT_TRUE(store.HasRoomFor(*food, 39));
  EXPECT_FALSE(store.HasRoomFor(*food, 40));
  EXPECT_FALSE(store.HasRoomFor(*Item::GetNewWeaponItem("1")));
}

// Units that may be of either kind are held back only when the unluckiest split overflows: here water opens a
// stack with its first unit and each 99 more, food once its own stack's 39 are topped up.
TEST_F(WarehouseTest, RoomForAMixCountsTheUnluckiestSplit) {
  const ItemPtr food = Item::GenFoodItem();
  const ItemPtr water = Item::GenWaterItem();
  // With one kind there is no split to consider, and the limit is the same 336 that HasRoomFor
  // gives.
  EXPECT_TRUE(store.HasRoomForAnyMix({food}, 39 + 3 * 99));
  EXPECT_FALSE(store.HasRoomForAnyMix({food}, 39 + 3 * 99 + 1));
  // 40 food and 1 + 99 + 99 water would need four stacks, where three are left.
  EXPECT_TRUE(store.HasRoomForAnyMix({food, water}, 40 + 199 - 1));
  EXPECT_FALSE(store.HasRoomForAnyMix({food, water}, 40 + 199));
  EXPECT_TRUE(store.HasRoomForAnyMix({food, water}, 0));
}

TEST_F(WarehouseTest, WeaponsNeverStackAndCoinsGoToTheBalance) {
  const ItemPtr weapon = WeaponWith(2, {1, 1});
  const int coins = Camp().Coins().GetCurrentCoins();
  // Passing false adds the weapons without marking them as new, which HasNew shows below.
  store.AddItem(weapon, 2, false);
  store.AddItem(Item::GenJinbiItem(), 25);
  EXPECT_THAT(Stacks(), ElementsAre(60, 1, 1));
  EXPECT_EQ(Camp().Coins().GetCurrentCoins(), coins + 25);

  EXPECT_FALSE(store.HasNew(ItemType::Weapon));
  EXPECT_TRUE(store.HasNew(ItemType::Food));
  store.ClearNew(ItemType::Food);
  EXPECT_FALSE(store.HasNew(ItemType::Food));

  store.RemoveItem(*weapon);
  // The second call finds nothing more to remove: the other weapon from the same call has an id of
  // its own and stays.
  store.RemoveItem(*weapon);
  EXPECT_EQ(store.Num(ItemType::Weapon, "3"), 1);
}

TEST_F(WarehouseTest, TakesAllOrNothing) {
  store.AddItem(Item::GenFoodItem(), 43);
  const SlotPtr first = store.ItemSlots().front();
  // The 103 units lay as 99 and 4, and this leaves 3 and 4. No single stack can meet a demand for
  // 5, although both together can.
  ASSERT_TRUE(store.ReduceItem(first, 96));
  changes = 0;
  // Asked for by type and id, the amount must come from one stack, so 5 is refused. Asked for by
  // UniqueId, the stacks are counted together: 8 exceeds the 7 in store, while the 5 further down
  // succeeds.
  EXPECT_FALSE(store.ReduceItem(ItemType::Food, "1", 5));
  EXPECT_FALSE(store.ReduceItem(ItemIdVal::Food, 8));
  EXPECT_FALSE(store.ReduceItem(ItemIdVal::Food, -1));
  EXPECT_THROW(store.AddItem(std::make_shared<Item>(), 1), Error);
  EXPECT_FALSE(Stats().IsUnlock(TuJianItemType::Supplier, ""));
  EXPECT_THAT(Stacks(), ElementsAre(3, 4));
  EXPECT_EQ(changes, 0);

  EXPECT_TRUE(store.ReduceItem(ItemIdVal::Food, 5));
  // Of the 7 units 2 remain, and the emptied stack gives up its slot.
  EXPECT_THAT(Stacks(), ElementsAre(2));
  EXPECT_EQ(first->Item()->UniqueId, ItemIdVal::Food);
}

TEST_F(WarehouseTest, TheLatestBatteryLeavesFirstAndCountsAsUsed) {
  store.AddItem(Item::GetNewPropItem("22"), 1);
  const SlotPtr slot = store.ItemSlots().back();
  // Each battery in a stack keeps its own charge, in the order they were added. The first one is
  // noted so that the one left can be recognized.
  const float firstCharge = slot->Electrics().at(0);
  store.AddItem(Item::GetNewPropItem("22"), 1);
  store.ReduceItem(ItemType::Prop, "22", 1);
  store.ReduceItem(ItemIdVal::Food, 5);

  EXPECT_THAT(slot->Electrics(), ElementsAre(firstCharge));
  // The battery counts as a used prop, while the food taken out does not raise the supplier count.
  EXPECT_EQ(std::pair(Stats().usePropCounter, Stats().useSupplierCounter), std::pair(int64_t{1}, int64_t{0}));
  EXPECT_TRUE(Stats().IsUnlock(TuJianItemType::Prop, "22"));
}

TEST_F(WarehouseTest, AStoredWarehouseThatCannotBeIsRefused) {
  store.AddItem(Item::GetNewPropItem("22"), 1);
  store.AddItem(WeaponWith(2, {18, 1}), 1);
  const std::string sound = ToJson(store);
  const auto load = [](const std::string& text) {
    Warehouse loaded;
    FromJson(text, loaded);
    loaded.Validate();
  };
  // The unchanged text must load first; only then does a refusal below come from the value that
  // was replaced.
  EXPECT_NO_THROW(load(sound));
  // Each pair spoils one thing: a negative amount, two units where one is the limit, an unknown
  // food, and a type and a feature id moved up by one. If a pattern no longer matched the stored
  // form, the text would stay sound and the check would fail.
  for (const auto& [from, to] : {std::pair{R"("num":60)", R"("num":-1)"},
                                 {R"("num":1,)", R"("num":2,)"},
                                 {R"("Food_1","ID":"1")", R"("Food_99","ID":"99")"},
                                 {R"("Type":20)", R"("Type":21)"},
                                 {R"("id":18)", R"("id":19)"}}) {
    EXPECT_THROW(load(ReplaceAll(sound, from, to)), Error) << to;
  }
}

}  // namespace
}  // namespace velkaro
