/*
 * Plays the camp's props through the day screen, from the list and the ask dialog to whatever each
 * one does. A typical test gives a prop, calls EnterDay, then calls Use, which taps the prop's
 * cell and confirms, and compares dialog text, tips and warehouse counts with the camp's state.
 * The seed fund, swap parcel, converter and night school leave an entry among the running uses,
 * which OpenUse opens and SleepNights brings to its end. EnterDay saves and loads the run, so
 * survivors and uses are looked up again after it.
 */
#include <array>
#include <map>

#include "app/translation.h"
#include "camp/save_checks.h"
#include "camp/state/prop_use_inst.h"
#include "engine/app/screen.h"
#include "engine/core/color.h"
#include "engine/core/numbers.h"
#include "engine/core/service.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "night/walkers/feng_sha_group.h"
#include "support/sounds.h"
#include "ui/day/day_fixture.h"
#include "ui/features/props/prop_helpers.h"
#include "ui/framework/states/disable_view.h"

namespace velkaro {
namespace {

std::string NameOf(PropId prop) { return Translate(TextId{Tables().TbProp[prop.Key()].Name}); }

class PropsTest : public DayTest {
 protected:
  static void Give(PropId prop, int count = 1) {
    Camp().Warehouse().AddItem(InventoryItem::GetNewPropItem(prop.Key()), count);
  }
  static int Held(PropId prop) { return Camp().Warehouse().Num(ItemType::Prop, prop.Key()); }
  // Goes through ModifyCoins as a difference, so setting 99 on a balance of 250 is a change of
  // -151.
  static void SetCoins(int coins) { Camp().Coins().ModifyCoins(coins - Camp().Coins().GetCurrentCoins()); }
  static std::vector<Ref<Object>> Clouds() { return FengShaGroup::Instance().Self().Children(); }

  // A doomed row is still among its parent's children, so it is left out here; otherwise a count
  // or front() could land on a row that is on its way out.
  std::vector<Ref<Object>> Live(std::string_view list) const {
    std::vector<Ref<Object>> rows;
    for (const Ref<Object>& row : At(list).Children()) {
      if (!row->IsDoomed()) rows.push_back(row);
    }
    return rows;
  }
  // Cells are told apart by their shown, translated name, and the first live match wins. A miss
  // throws instead of returning null: that ends a test whose cell is absent, and lets other tests
  // use EXPECT_THROW to prove that something is not offered.
  Object& Cell(std::string_view list, const std::string& name) const {
    for (const Ref<Object>& cell : Live(list)) {
      if (cell->Child("Name").Get<Label>().Text() == name) return *cell;
    }
    throw std::runtime_error("no cell named " + name);
  }
  Object& PropCell(std::string_view grid, PropId prop) const {
    return Cell("PropModal/Content/" + std::string(grid) + "/Viewport/Content", NameOf(prop));
  }
  void OpenProps() { Tap("DayPanel/Right/PropBtn"); }
  // Starts from the day screen, since it opens the props dialog itself. While that dialog is
  // already up, tests tap the cell and OK directly instead. It stops after OK: a progress dialog,
  // a further dialog or a refusal may follow, and the caller handles it.
  void Use(PropId prop) {
    OpenProps();
    Tap(PropCell("DayList", prop));
    Tap("InventoryUseAskModal/Content/OkBtn");
  }
  // The day screen's entry for the one prop at work.
  void OpenUse() {
    const std::vector<Ref<Object>> uses = Live("DayPanel/PropList/Viewport/Content");
    // Taking the front entry is only clear when there is exactly one. A fatal assertion leaves
    // just this helper, so the calling test runs on after a failure here.
    ASSERT_EQ(uses.size(), 1u);
    Tap(*uses.front());
  }
  // The nights pass and the run is saved and loaded again, as between two days.
  void SleepNights(int nights) {
    for (int night = 0; night < nights; ++night) PassNight();
    EnterDay();
  }
};

TEST_F(PropsTest, TheListsSplitDayFromNightAndOnlyDayPropsCanBeUsed) {
  Give(kCropDuster);
  Give(kFlashFreezer, 2);
  EnterDay();
  OpenProps();
  // The two freezers share a cell, because rows stand for stacks and not for units.
  EXPECT_EQ(Live("PropModal/Content/DayList/Viewport/Content").size(), 1u);
  EXPECT_EQ(Live("PropModal/Content/NightList/Viewport/Content").size(), 1u);
  // By the time the lists are open, no prop may still be marked as new.
  EXPECT_FALSE(Camp().Warehouse().HasNew(ItemType::Prop));

  Tap(PropCell("NightList", kFlashFreezer));
  // A night prop still opens the ask dialog, but with a tip in place of the OK button, so it can
  // be read about and not used by day.
  EXPECT_FALSE(IsShown("InventoryUseAskModal/Content/OkBtn"));
  EXPECT_TRUE(IsShown("InventoryUseAskModal/Content/Tip"));
  Tap("InventoryUseAskModal/Content/CancelBtn");
  Frames();
  Tap(PropCell("DayList", kCropDuster));
  EXPECT_EQ(Text("InventoryUseAskModal/Content/OkBtn/Text"), "Use");
  EXPECT_FALSE(IsShown("InventoryUseAskModal/Content/Tip"));
}

TEST_F(PropsTest, PropsThatActAtOnceDoSoBehindTheProgressDialog) {
  // For each case, prepare runs after the prop is given and before it is used, to set or note the
  // state it acts on, and check runs once the progress dialog has gone. The numbers they share are
  // declared outside the table so that both lambdas can capture them by reference.
  struct Case {
    PropId prop;
    std::function<void()> prepare;
    std::function<void()> check;
  };
  int reduction = 0;
  float electricity = 0;
  float charge = 0;
  const Case cases[] = {
      {kCropDuster, [&] { reduction = Camp().zombieLevelReduce; },
       [&] {
         EXPECT_EQ(Camp().zombieLevelReduce, reduction + 1);
         EXPECT_EQ(Text("UiTip"),
                   fmt::format("The zombies weaken. Zombie level is now {}.", Camp().ZombieLevel()));
       }},
      {kSalvagedBattery,
       [&] {
         electricity = Camp().Electric();
         // A slot keeps a list of charges, and the last one is expected to be spent. It is rounded
         // to one decimal here because both the gain and the tip are compared with the rounded
         // figure.
         for (const SlotPtr& slot : Camp().Warehouse().ItemSlots()) {
           if (slot->Item()->Is(ItemType::Prop, kSalvagedBattery.Key()))
             charge = RoundTo(slot->Electrics().back(), 1);
         }
       },
       [&] {
         EXPECT_FLOAT_EQ(Camp().Electric(), electricity + charge);
         EXPECT_EQ(Text("UiTip"), fmt::format("+{} electricity.", FormatDecimals(charge, 0, 1)));
       }},
      {kDecoySiren, [] { Camp().ZombieEvent().type = ZombieEventTypeEnum::TIDE; },
       [&] {
         EXPECT_EQ(Camp().ZombieEvent().type, ZombieEventTypeEnum::NO);
         EXPECT_EQ(Text("UiTip"), "Called off: Zombie tide. Tonight will be ordinary.");
       }},
  };
  EnterDay();
  for (const Case& each : cases) {
    SCOPED_TRACE(NameOf(each.prop));
    Give(each.prop, 2);
    each.prepare();
    Use(each.prop);
    EXPECT_TRUE(IsShown("ProgressModal"));
    // Two were given, so one left shows that a single unit is spent, and that it goes as the
    // progress dialog appears rather than when the effect arrives. The wait of 3.2 seconds then
    // outlasts that dialog.
    EXPECT_EQ(Held(each.prop), 1);
    Wait(3.2f);
    EXPECT_FALSE(Find("ProgressModal"));
    each.check();
    // The props dialog stays open behind the progress dialog; it is closed so that the next
    // round's Use can start from the day screen.
    Tap("PropModal/Content/Close");
    Frames();
  }
}

TEST_F(PropsTest, RefusedPropsStayInTheWarehouseAndTheirDialogStaysOpen) {
  Give(kDecoySiren);
  Give(kPiggyBank);
  // Sets up both refusals: no event for the siren to call off, and 99 coins, one short of the
  // bank's minimum of 100.
  Camp().ZombieEvent().type = ZombieEventTypeEnum::NO;
  SetCoins(99);
  EnterDay();
  Use(kDecoySiren);
  EXPECT_EQ(Text("UiTip"), "Tonight is an ordinary night; there is nothing to call off.");
  EXPECT_TRUE(IsShown("InventoryUseAskModal"));
  EXPECT_EQ(Held(kDecoySiren), 1);
  Tap("InventoryUseAskModal/Content/CancelBtn");
  Frames();

  // Cancelling went back to the props dialog, which is still open, so the cell is tapped here
  // without Use.
  Tap(PropCell("DayList", kPiggyBank));
  Tap("InventoryUseAskModal/Content/OkBtn");
  EXPECT_EQ(Text("UiTip"), "The piggy bank needs at least 100 coins.");
  EXPECT_TRUE(IsShown("InventoryUseAskModal"));
  EXPECT_EQ(Held(kPiggyBank), 1);
}

TEST_F(PropsTest, TheCamouflageNetSkipsTheNightOnlyOnceConfirmed) {
  Give(kCamouflageNet);
  EnterDay();
  Use(kCamouflageNet);
  // The net asks a second time after the ask dialog. Refusing there costs nothing and leads back
  // to the props list, from which it can be tried again.
  Tap("Dialog/Content/CancelBtn");
  EXPECT_EQ(Held(kCamouflageNet), 1);
  EXPECT_TRUE(IsShown("PropModal"));

  Tap(PropCell("DayList", kCamouflageNet));
  Tap("InventoryUseAskModal/Content/OkBtn");
  Tap("Dialog/Content/OkBtn");
  EXPECT_EQ(Held(kCamouflageNet), 0);
  WaitFor("FinishDayModal");
  EXPECT_FALSE(Find("PropModal"));
}

// The quiet night is sure once the net is spread, and its picture is rasterised while the day fades.
TEST_F(PropsTest, TheQuietNightOpensOnAPictureRasterisedAsTheDayFades) {
  Give(kCamouflageNet);
  EnterDay();
  Use(kCamouflageNet);
  (void)Camera::Screenshot();
  const Graphics& graphics = Service<Graphics>();
  Tap("Dialog/Content/OkBtn");
  WaitFor("FinishDayModal");
  WaitForPicturesAhead();
  // Counted only after the pictures prepared ahead are finished, so the difference is what the
  // next screenshot still has to rasterise itself. That must stay under half the screen's area: on
  // a screen of 1000 by 800, fewer than 400000 pixels.
  const int64_t before = graphics.RasterisedPixels();
  (void)Camera::Screenshot();
  EXPECT_LT(graphics.RasterisedPixels() - before, Screen().Size().x * Screen().Size().y / 2);
}

TEST_F(PropsTest, ASkippedNightSendsTheVisitorsAtTheGateAwayAndLeadsToTheMorning) {
  Give(kCamouflageNet);
  // Raised to its limit so that the coming night brings visitors; the assertion on two of them
  // guards the rest of the test.
  Camp().newSurvivorP = Global(kVisitorDroughtLimit);
  PassNight();
  EnterDay();
  // A copy of the list, so the visitors can still be checked one by one after the camp has sent
  // them away.
  const SurvivorList visitors = Camp().NewSurvivors();
  ASSERT_EQ(visitors.size(), 2u);
  ASSERT_TRUE(IsOn("NewSurvivorBtn"));
  const size_t survivors = Camp().Survivors().size();
  const int day = Camp().Day();

  Use(kCamouflageNet);
  Tap("Dialog/Content/OkBtn");
  WaitFor("FinishDayModal");
  Wait(2.5f);
  Tap("FinishDayModal/OkBtn");
  ASSERT_TRUE(IsShown("ZiMuModal"));
  EXPECT_EQ(Camp().Day(), day + 1);
  EXPECT_EQ(Camp().Survivors().size(), survivors);
  // Each old visitor must be neither taken in nor still waiting. The new morning may bring others,
  // so the list need not be empty, and the button is compared with the list instead of being
  // expected to be off.
  for (const SurvivorPtr& visitor : visitors) {
    EXPECT_FALSE(Camp().FindSurvivor(visitor->Id()));
    EXPECT_EQ(std::ranges::count(Camp().NewSurvivors(), visitor), 0);
  }
  EXPECT_EQ(IsOn("NewSurvivorBtn"), !Camp().NewSurvivors().empty());
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// The net ends the day as the end button does, and the morning brings the day's dust and music back.
TEST_F(PropsTest, TheCamouflageNetClearsTheDayAwayAsNightfallDoes) {
  StartLateRun();
  Give(kCamouflageNet);
  EnterDay();
  // A survivor marked as new brings up the newcomer hint, and waiting the longest gap between
  // clouds lets one form. The assertion checks both first, since clearing away what was never
  // there would prove nothing.
  Survivor(0).isNew = true;
  Wait(GlobalSeconds(kDustCloudGapMax));
  ASSERT_TRUE(IsOn("GuideNewSurvivor") && !Clouds().empty());

  Use(kCamouflageNet);
  Tap("Dialog/Content/OkBtn");
  WaitFor("FinishDayModal");
  EXPECT_FALSE(Survivor(0).isNew);
  // Ending the day has to record each hint as seen as well as hide it.
  for (const auto hint : {SK_GuideBuild, SK_GuideZombie, SK_GuideNewSurvivor})
    EXPECT_TRUE(IsSeen(hint) && !IsOn(std::string(hint))) << hint;
  EXPECT_TRUE(Clouds().empty());

  Wait(2.5f);
  Tap("FinishDayModal/OkBtn");
  Tap(WaitFor("ZiMuModal/EnterBtn"));
  // A cloud may take the whole of the longest gap to appear, so the limit is that gap plus one
  // second.
  WaitUntil([] { return !Clouds().empty(); }, GlobalSeconds(kDustCloudGapMax) + 1);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(PropsTest, TheTradersBellBringsFiveGoodsOfTheChosenKind) {
  Give(kTradersBell);
  SetCoins(100000);
  EnterDay();
  const int food = Camp().Warehouse().FoodNum();
  Use(kTradersBell);
  // The button is shown as disabled yet still answers a tap, so that it can say what is missing.
  // The bell is not spent until a kind has been chosen.
  EXPECT_FALSE(At("Prop13ChooseTypeModal/Content/OkBtn").Get<DisableView>().IsEnable());
  Tap("Prop13ChooseTypeModal/Content/OkBtn");
  EXPECT_EQ(Text("UiTip"), "Choose a kind of goods first.");
  EXPECT_EQ(Held(kTradersBell), 1);

  Tap(*Live("Prop13ChooseTypeModal/Content/TypeList").front());
  Tap("Prop13ChooseTypeModal/Content/OkBtn");
  EXPECT_EQ(Held(kTradersBell), 0);
  // The bell is rung: neither the wait nor the goods can be dismissed and lost.
  Key("escape");
  EXPECT_TRUE(IsShown("ProgressModal"));
  Wait(3.2f);
  Key("escape");
  Frames();
  const std::vector<Ref<Object>> goods = Live("Prop13BuyModal/Content/List");
  ASSERT_EQ(goods.size(), 5u);
  // Read after the bell has rung, so that the purchase alone accounts for the difference.
  const int coins = Camp().Coins().GetCurrentCoins();
  Tap(*goods.front());
  const std::string price = Text("TradeBuyModal/Content/NormalDet/BuyBtn/Price");
  // The first character is a prefix and is dropped, so a text such as "x5" gives 5.
  const int num = std::stoi(Text("TradeBuyModal/Content/NormalDet/Num").substr(1));
  Tap("TradeBuyModal/Content/NormalDet/BuyBtn");
  Frames();
  EXPECT_EQ(Camp().Warehouse().FoodNum(), food + num);
  // The price is the number after the colon, so "Cost:120" gives 120. A text without a colon would
  // be parsed whole, because npos + 1 wraps to 0.
  EXPECT_EQ(Camp().Coins().GetCurrentCoins(), coins - std::stoi(price.substr(price.find(':') + 1)));
  // The rows are fetched again after the purchase instead of relying on the earlier handles. A
  // sold offer stays listed with its mark, and tapping it no longer opens the buying dialog.
  EXPECT_TRUE(Live("Prop13BuyModal/Content/List").front()->Child("Buyed").IsActive());
  Tap(*Live("Prop13BuyModal/Content/List").front());
  EXPECT_FALSE(Find("TradeBuyModal"));

  // Leaving the trader has to be confirmed in a second dialog, hence the two OKs.
  Tap("Prop13BuyModal/Content/OkBtn");
  Tap("Dialog/Content/OkBtn");
  Frames();
  EXPECT_FALSE(Find("Prop13BuyModal"));
  EXPECT_EQ(Text("UiTip"), "The trader has left.");
  EXPECT_TRUE(Camp().TradeEvent().tradeItems.empty() || !Camp().TradeEvent().hasTrader);
}

// The five kinds in the order that the bell offers them: what is bought is all of the kind rung for.
TEST_F(PropsTest, EachKindOfTheBellBringsGoodsOfThatKindOnly) {
  constexpr std::array kKinds{ItemType::Food, ItemType::Supplies, ItemType::Prop, ItemType::Weapon,
                              ItemType::CaiLiao};
  const auto unitsByKind = [&] {
    std::map<ItemType, int> units;
    // Every listed kind starts with an entry of zero, so two counts compare equal even when a kind
    // is absent from the warehouse.
    for (const ItemType kind : kKinds) units[kind] = 0;
    for (const SlotPtr& slot : Camp().Warehouse().ItemSlots()) units[slot->Item()->Type] += slot->Num();
    units[ItemType::Prop] -= Held(kTradersBell);
    return units;
  };
  // Enough for 25 purchases, five from each of five bells, so that no price gets in the way of
  // what is tested.
  SetCoins(10000000);
  EnterDay();
  for (size_t choice = 0; choice < kKinds.size(); ++choice) {
    SCOPED_TRACE(EnumName(kKinds[choice]));
    Give(kTradersBell);
    Use(kTradersBell);
    Tap(*Live("Prop13ChooseTypeModal/Content/TypeList").at(choice));
    Tap("Prop13ChooseTypeModal/Content/OkBtn");
    Wait(3.2f);
    // Taken after the bell is spent and before anything is bought, so only the five purchases
    // separate it from the later count.
    std::map<ItemType, int> expected = unitsByKind();
    for (int offer = 0; offer < 5; ++offer) {
      Tap(*Live("Prop13BuyModal/Content/List").at(offer));
      // Weapons are shown in a panel of their own with its own buy button, so the visible panel
      // decides which one to tap.
      Tap(IsShown("TradeBuyModal/Content/WeaponDet") ? "TradeBuyModal/Content/WeaponDet/BuyBtn"
                                                     : "TradeBuyModal/Content/NormalDet/BuyBtn");
      Frames();
    }
    std::map<ItemType, int> bought = unitsByKind();
    // Five purchases of at least one unit each must raise the chosen kind by five or more; food
    // going from 10 to 17 would pass. That kind is then taken out of both maps, and the others
    // must match exactly, so a single stray unit of another kind fails.
    EXPECT_GE(bought[kKinds[choice]] - expected[kKinds[choice]], 5);
    bought.erase(kKinds[choice]);
    expected.erase(kKinds[choice]);
    EXPECT_EQ(bought, expected);
    Tap("Prop13BuyModal/Content/OkBtn");
    Tap("Dialog/Content/OkBtn");
    Frames();
    Tap("PropModal/Content/Close");
    Frames();
  }
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(PropsTest, TheGunsmithsKitRaisesACarriedWeapon) {
  Give(kGunsmithsKit);
  const ItemPtr weapon = Recruit(kSoldierRole)->Weapon();
  // Level 60 is meant to put this weapon at the head of the kit's list, where the test picks it.
  // The Equip mark and the carrier's name then confirm that it is the right one.
  weapon->Level = 60;
  const int level = weapon->Level;
  // The id outlives the reload in EnterDay, so the carrier is found again by it and the level is
  // checked on the loaded run's weapon.
  const std::string carrierId = weapon->EquipSurvivor()->Id();
  EnterDay();
  const SurvivorPtr carrier = Camp().FindSurvivor(carrierId);
  Use(kGunsmithsKit);
  Object& best = *Live("Prop17UseModal/Content/List/Viewport/Content").front();
  EXPECT_TRUE(best.Child("Equip").IsActive());
  Tap(best);
  EXPECT_EQ(Text("Prop17UseModal/Content/Choose/Equip/Name"), carrier->NickNameLocalization());
  // The kit adds three levels, so the preview reads 63 for a weapon at 60, and the weapon must end
  // up at the level promised.
  EXPECT_EQ(Text("Prop17UseModal/Content/Choose/Level/Val2"), fmt::format("Lv.{}", level + 3));
  Tap("Prop17UseModal/Content/Choose/OkBtn");
  EXPECT_EQ(carrier->Weapon()->Level, level + 3);
  EXPECT_EQ(Held(kGunsmithsKit), 0);
  EXPECT_EQ(Text("UiTip"), fmt::format("{} is now level {}.", Translate(TextId{weapon->Name}), level + 3));
}

// Dusted further than a save keeps, the run could no longer be saved.
TEST_F(PropsTest, TheCropDusterStopsAtTheLargestReductionThatASaveKeeps) {
  Give(kCropDuster);
  // Already at the limit, so the usual step of one must be withheld and the value stay as it is.
  Camp().zombieLevelReduce = kLargestStoredAmount;
  EnterDay();
  Use(kCropDuster);
  Wait(3.2f);
  EXPECT_EQ(Camp().zombieLevelReduce, kLargestStoredAmount);
}

// A weapon past the highest level that a save keeps would leave a run that could no longer be saved.
TEST_F(PropsTest, TheGunsmithsKitStopsAtTheHighestLevelThatASaveKeeps) {
  Give(kGunsmithsKit);
  const std::string carrierId = Recruit(kSoldierRole)->Id();
  // One below the limit, so the usual rise of three is cut to one. The preview has to show the cut
  // level too, not a level that the kit will not give.
  Camp().FindSurvivor(carrierId)->Weapon()->Level = kLargestStoredLevel - 1;
  EnterDay();
  Use(kGunsmithsKit);
  Tap(*Live("Prop17UseModal/Content/List/Viewport/Content").front());
  EXPECT_EQ(Text("Prop17UseModal/Content/Choose/Level/Val2"), fmt::format("Lv.{}", kLargestStoredLevel));
  Tap("Prop17UseModal/Content/Choose/OkBtn");
  EXPECT_EQ(Camp().FindSurvivor(carrierId)->Weapon()->Level, kLargestStoredLevel);
  // Saving at the limit must raise no error, which ties the cap to what a save accepts.
  Game().SaveCampManagerData();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(PropsTest, TheSeedFundStakesFoodWithinTheStoreAndPaysItBackWithItsReturn) {
  Give(kSeedFund);
  EnterDay();
  // Removes all but three units: with 50 in store it takes 47. The small store puts the upper
  // limit within reach of a few taps.
  Camp().Warehouse().ReduceItem(ItemIdVal::Food, Camp().Warehouse().FoodNum() - 3);
  Use(kSeedFund);
  EXPECT_EQ(Text("Prop15UseConfirmModal/Content/Cost"), "1");
  Tap("Prop15UseConfirmModal/Content/JianButton");
  EXPECT_EQ(Text("UiTip"), "That is the least you can put in.");
  // From a stake of 1, two taps reach the 3 in store and the third is refused with the tip.
  for (int tap = 0; tap < 3; ++tap) Tap("Prop15UseConfirmModal/Content/JiaButton");
  EXPECT_EQ(Text("Prop15UseConfirmModal/Content/Cost"), "3");
  EXPECT_EQ(Text("UiTip"), "There is no more to put in.");

  // Food eaten elsewhere since the dialog opened leaves too little for the stake.
  Camp().Warehouse().ReduceItem(ItemIdVal::Food, 1);
  Tap("Prop15UseConfirmModal/Content/OkBtn");
  // The stake of 3 now exceeds the 2 left in store, so OK checks the store again instead of
  // relying on the limit found when the dialog opened.
  EXPECT_EQ(Text("UiTip"), "There is no more to put in.");
  EXPECT_EQ(Held(kSeedFund), 1);
  EXPECT_TRUE(Camp().PropUseInsts().empty());

  // So does a fund spent elsewhere, though the button still answers.
  Tap("Prop15UseConfirmModal/Content/JianButton");
  // Minus has brought the stake down to 2, which the store covers, so the missing fund is the only
  // thing left to stop this OK. The sound plays, but no food is taken and the dialog stays.
  Camp().Warehouse().ReduceItem(ItemType::Prop, kSeedFund.Key(), 1);
  Tap("Prop15UseConfirmModal/Content/OkBtn");
  EXPECT_TRUE(IsPlaying(AudioId{PropHelpers::Row(kSeedFund).UseAudio}));
  EXPECT_EQ(Camp().Warehouse().FoodNum(), 2);
  EXPECT_TRUE(Camp().PropUseInsts().empty());
  EXPECT_TRUE(IsShown("Prop15UseConfirmModal"));

  // With a fund back in the warehouse, the same open dialog goes through, without being opened
  // again.
  Give(kSeedFund);
  Tap("Prop15UseConfirmModal/Content/OkBtn");
  EXPECT_EQ(Held(kSeedFund), 0);
  EXPECT_EQ(Camp().Warehouse().FoodNum(), 0);
  EXPECT_THAT(Text("UiTip"), testing::HasSubstr("2 food invested, back in 4 days"));
  ASSERT_EQ(Camp().PropUseInsts().size(), 1u);
  const PropUseInst& stake = *Camp().PropUseInsts().front();
  EXPECT_EQ(stake.ParamVal.Coin, 2);
  EXPECT_GE(stake.ParamVal.Ratio, 40);
  EXPECT_LT(stake.ParamVal.Ratio, 100);
  // Worked out before the nights pass and compared with the payout at the end, so the ratio drawn
  // at the start has to come through the save unchanged.
  const int yield = stake.ParamVal.CoinGet();

  Tap("PropModal/Content/Close");
  Frames();
  OpenUse();
  EXPECT_EQ(Text("Prop15UsingModal/Content/Panel3/Val"), "4 days");
  EXPECT_EQ(Text("Prop15UsingModal/Content/Panel2/Val"), "40% to 100%");
  Tap("Prop15UsingModal/Content/OkBtn");
  SleepNights(4);
  // Counted after the nights, so whatever they did to the store stays out of the comparison.
  const int food = Camp().Warehouse().FoodNum();
  OpenUse();
  Tap("Prop15UseEndModal/Content/CancelBtn");
  Frames();
  EXPECT_EQ(Camp().PropUseInsts().size(), 1u);
  OpenUse();
  Tap("Prop15UseEndModal/Content/OkBtn");
  EXPECT_EQ(Camp().Warehouse().FoodNum(), food + yield);
  EXPECT_TRUE(Camp().PropUseInsts().empty());
  EXPECT_EQ(Text("UiTip"), fmt::format("Collected {} food.", yield));
}

TEST_F(PropsTest, TheSwapParcelSendsOneUnitAndBringsTwoOfItsKind) {
  Give(kSwapParcel);
  Camp().Warehouse().AddItem(InventoryItem::GetNewSuppliesItem(kBeer.Key()), 1);
  EnterDay();
  const int beers = Camp().Warehouse().Num(ItemType::Supplies, kBeer.Key());
  Use(kSwapParcel);
  const std::string list = "Prop16ChooseModal/Content/List/Viewport/Content";
  // The parcel is not offered as something to send, even though it is still in the warehouse at
  // this point.
  EXPECT_THROW(Cell(list, NameOf(kSwapParcel)), std::runtime_error);
  // Beer has to vanish under the filter at index 2 and come back under the one at index 1, which
  // shows that the list follows the dropdown.
  At("Prop16ChooseModal/Content/Option").Get<Dropdown>().SetIndex(2);
  EXPECT_THROW(Cell(list, Translate(TextId{Tables().TbSupplies[kBeer.Key()].Name})), std::runtime_error);
  At("Prop16ChooseModal/Content/Option").Get<Dropdown>().SetIndex(1);
  Tap(Cell(list, Translate(TextId{Tables().TbSupplies[kBeer.Key()].Name})));
  Tap("Prop16ChooseModal/Content/Choose/OkBtn");
  EXPECT_EQ(Held(kSwapParcel), 0);
  EXPECT_EQ(Camp().Warehouse().Num(ItemType::Supplies, kBeer.Key()), beers - 1);
  ASSERT_EQ(Camp().PropUseInsts().size(), 1u);

  EXPECT_THAT(Text("UiTip"), testing::HasSubstr("comes back in 2 days"));
  Tap("PropModal/Content/Close");
  Frames();
  OpenUse();
  EXPECT_EQ(Text("Prop16UsingModal/Content/Panel3/Val"), "2 days");
  Tap("Prop16UsingModal/Content/OkBtn");
  SleepNights(2);
  const PropUseInst& parcel = *Camp().PropUseInsts().front();
  ASSERT_EQ(parcel.ParamVal.items.size(), 2u);
  // Copies of the item pointers, kept because collecting removes the use that the parcel reference
  // belongs to.
  const ItemPtr first = parcel.ParamVal.items[0];
  const ItemPtr second = parcel.ParamVal.items[1];
  EXPECT_EQ(first->Type, ItemType::Supplies);
  const int had = Camp().Warehouse().Num(first->Type, first->ID);
  OpenUse();
  Tap("Prop16UseEndModal/Content/OkBtn");
  // The two items may turn out the same. They then land in one count, which rises by 2, while two
  // different items raise the first one's count by 1.
  EXPECT_EQ(Camp().Warehouse().Num(first->Type, first->ID), had + (first->ID == second->ID ? 2 : 1));
  EXPECT_TRUE(Camp().PropUseInsts().empty());
}

TEST_F(PropsTest, TheConverterTurnsOneMaterialIntoTheChosenOneAfterSomeNights) {
  Give(kMaterialConverter);
  // Two different materials, so that the loss of one and the gain of the other can be counted
  // apart.
  const std::string source = InventoryItem::CaiLiaoList().at(0)->Id;
  const std::string target = InventoryItem::CaiLiaoList().at(1)->Id;
  Camp().Warehouse().AddItem(InventoryItem::GetNewCaiLiaoItem(source), 1);
  EnterDay();
  const int sources = Camp().Warehouse().Num(ItemType::CaiLiao, source);
  const int targets = Camp().Warehouse().Num(ItemType::CaiLiao, target);
  Use(kMaterialConverter);
  Tap("Prop23ZhxUseModal/Content/OkBtn");
  EXPECT_EQ(Text("UiTip"), "Choose a material on each side first.");
  const auto material = [](const std::string& id) { return Translate(TextId{Tables().TbCaiLiao[id].Name}); };
  Tap(Cell("Prop23ZhxUseModal/Content/Left/List/Viewport/Content", material(source)));
  Tap("Prop23ZhxDetModal/Content/OkBtn");
  Frames();
  Tap(Cell("Prop23ZhxUseModal/Content/Right/List/Viewport/Content", material(target)));
  Tap("Prop23ZhxDetModal/Content/OkBtn");
  Frames();
  // Choosing on the right must not undo the choice already made on the left.
  EXPECT_TRUE(IsShown("Prop23ZhxUseModal/Content/Left/Det"));
  Tap("Prop23ZhxUseModal/Content/OkBtn");
  EXPECT_EQ(Held(kMaterialConverter), 0);
  EXPECT_EQ(Camp().Warehouse().Num(ItemType::CaiLiao, source), sources - 1);
  ASSERT_EQ(Camp().PropUseInsts().size(), 1u);
  // The length is drawn between one and three nights, so the test reads it from the record to know
  // how long to sleep. The player is not told: the entry on the day screen shows a question mark
  // instead.
  const int days = Camp().PropUseInsts().front()->RemainDay;
  EXPECT_GE(days, 1);
  EXPECT_LE(days, 3);
  Tap("TipDialog2/Content/OkBtn");
  Tap("PropModal/Content/Close");
  Frames();
  EXPECT_EQ(
      Live("DayPanel/PropList/Viewport/Content").front()->Child("Day").TryGetInChildren<Label>()->Text(),
      "?");

  OpenUse();
  // The title counts the nights gone by, none on the day it starts.
  EXPECT_EQ(Text("Prop23ZhxUsingModal/Content/Title"), "Converting, nights so far: 0");
  Tap("Prop23ZhxUsingModal/Content/OkBtn");
  Frames();
  // While the conversion runs, OK only closes the dialog. Once it is done, the same button reads
  // "Collect" and hands over the material.
  EXPECT_EQ(Camp().Warehouse().Num(ItemType::CaiLiao, target), targets);
  SleepNights(days);
  OpenUse();
  EXPECT_EQ(Text("Prop23ZhxUsingModal/Content/OkBtn/Text"), "Collect");
  // The done notes are paper: their words stay in ink.
  for (const char* note : {"LeftName", "LeftTip", "RightTip"}) {
    EXPECT_EQ(Find(std::string("Prop23ZhxUsingModal/Content/") + note)->Get<Label>().GetColor(),
              Color::Rgb(0x2E1C14))
        << note;
  }
  Tap("Prop23ZhxUsingModal/Content/OkBtn");
  EXPECT_EQ(Camp().Warehouse().Num(ItemType::CaiLiao, target), targets + 1);
  EXPECT_TRUE(Camp().PropUseInsts().empty());
}

TEST_F(PropsTest, ANightSchoolCourseRetrainsASurvivorWhoComesHomeAtItsEnd) {
  Give(kNightSchoolCourse);
  Recruit(kFarmerRole, 9);
  EnterDay();
  Use(kNightSchoolCourse);
  const std::vector<Ref<Object>> candidates = Live("Prop14UseModal/Content/SurvivorList/Viewport/Content");
  ASSERT_GE(candidates.size(), 2u);
  // The list is expected to follow the default sort, so the first survivor at home is the one
  // behind the first row.
  const SurvivorPtr student = Camp().InHouseSurvivorsDefSort().front();
  const RoleId before = student->RoleId();
  Tap(candidates.front()->Child("Use"));
  EXPECT_TRUE(IsShown("Prop14UseModal/Content/SurvivorChoose"));
  const std::vector<Ref<Object>> roles = Live("Prop14UseModal/Content/SelPanel/List/Viewport/Content");
  ASSERT_FALSE(roles.empty());
  for (const Ref<Object>& role : roles) {
    // The student's present role is not among the choices, so a course always means a change.
    EXPECT_NE(role->Child("Name").Get<Label>().Text(), Translate(TextId{Tables().TbRole[before.Key()].Name}));
  }
  const std::string newRole = roles.front()->Child("Name").Get<Label>().Text();
  Tap(*roles.front());
  Tap("Prop14UseModal/Content/OkBtn");
  Tap("Dialog/Content/OkBtn");
  EXPECT_EQ(Held(kNightSchoolCourse), 0);
  EXPECT_EQ(student->WorkState, SurvivorWorkStateEnum::PEIXUN);
  ASSERT_EQ(Camp().PropUseInsts().size(), 1u);
  const std::string studentId = student->Id();

  Tap("PropModal/Content/Close");
  Frames();
  OpenUse();
  EXPECT_EQ(Text("Prop14UsingModal/Content/Panel2/Val"), newRole);
  EXPECT_EQ(Text("Prop14UsingModal/Content/Panel3/Val"),
            fmt::format("{} days", Camp().PropUseInsts().front()->RemainDay));
  Tap("Prop14UsingModal/Content/OkBtn");
  // Two nights see the course through, and the student is then found by id because the run has
  // been loaded again.
  SleepNights(2);
  const SurvivorPtr graduate = Camp().FindSurvivor(studentId);
  EXPECT_EQ(Translate(TextId{Tables().TbRole[graduate->RoleId().Key()].Name}), newRole);
  // The new role is in place when the course ends, but the student still counts as in training.
  // Only confirming the finish dialog brings them home and removes the use.
  EXPECT_EQ(graduate->WorkState, SurvivorWorkStateEnum::PEIXUN);
  OpenUse();
  Tap("Prop14FinishModal/Content/OkBtn");
  EXPECT_EQ(graduate->WorkState, SurvivorWorkStateEnum::IN_HOUSE);
  EXPECT_TRUE(Camp().PropUseInsts().empty());
}

TEST_F(PropsTest, TheLastOneAtHomeCannotRetrain) {
  Give(kNightSchoolCourse);
  EnterDay();
  // Everyone at home is sent to rest and then the first survivor is brought back, which leaves one
  // person at home, below the two that the course requires.
  for (const SurvivorPtr& survivor : Camp().InHouseSurvivorsDefSort())
    survivor->WorkState = SurvivorWorkStateEnum::REST;
  Camp().Survivors().front()->WorkState = SurvivorWorkStateEnum::IN_HOUSE;
  Use(kNightSchoolCourse);
  Tap(Live("Prop14UseModal/Content/SurvivorList/Viewport/Content").front()->Child("Use"));
  EXPECT_FALSE(IsShown("Prop14UseModal/Content/SurvivorChoose"));
  EXPECT_THAT(Text("UiTip"), testing::HasSubstr("at least two must be at home"));
}

TEST_F(PropsTest, TheSignalBoosterMovesOnlyARunningResearchOn) {
  Give(kSignalBooster, 2);
  Erect(kRadioStation);
  EnterDay();
  Use(kSignalBooster);
  EXPECT_EQ(Text("UiTip"), "The radio station must be researching a rescue first.");
  EXPECT_EQ(Held(kSignalBooster), 2);
  Tap("InventoryUseAskModal/Content/CancelBtn");
  Tap("PropModal/Content/Close");
  Frames();

  // Fetched after EnterDay so that it refers to the loaded run. Research is started by hand at 40
  // to give the booster something to move on.
  ExtFunData& research = Camp().DiantaiBuild()->extFunData;
  research.isBuild = true;
  research.processVal = 40;
  Use(kSignalBooster);
  EXPECT_EQ(Held(kSignalBooster), 1);
  Wait(3.2f);
  // The table's share of the whole, in points of progress.
  const int points = RoundToInt(ParseFloat(Tables().TbProp[kSignalBooster.Key()].Param0) * 100);
  EXPECT_EQ(research.processVal, 40 + points);
  // The tip reports the gain in plain points but the total through ProcessWithTalent, so the total
  // is not read from processVal here.
  EXPECT_EQ(Text("UiTip"), fmt::format("Research +{}%, now at {}%.", points, research.ProcessWithTalent()));
}

// Their OK still answers with its sound.
TEST_F(PropsTest, AnExchangeOrConversionWhoseUnitHasGoneTakesNothing) {
  const std::string material = InventoryItem::CaiLiaoList().at(0)->Id;
  const auto nameOf = [](ItemType type, std::string_view id) {
    return Translate(
        TextId{type == ItemType::CaiLiao ? Tables().TbCaiLiao[id].Name : Tables().TbSupplies[id].Name});
  };
  Give(kSwapParcel);
  Give(kMaterialConverter);
  Camp().Warehouse().AddItem(InventoryItem::GetNewSuppliesItem(kBeer.Key()), 1);
  Camp().Warehouse().AddItem(InventoryItem::GetNewCaiLiaoItem(material), 1);
  EnterDay();

  Use(kSwapParcel);
  Tap(Cell("Prop16ChooseModal/Content/List/Viewport/Content", nameOf(ItemType::Supplies, kBeer.Key())));
  const int beers = Camp().Warehouse().Num(ItemType::Supplies, kBeer.Key());
  // The whole stock goes after the choice is made, so OK meets a choice that can no longer be paid
  // for. The parcel must stay and no use may begin.
  Camp().Warehouse().ReduceItem(ItemType::Supplies, kBeer.Key(), beers);
  Tap("Prop16ChooseModal/Content/Choose/OkBtn");
  EXPECT_TRUE(IsPlaying(AudioId{PropHelpers::Row(kSwapParcel).UseAudio}));
  EXPECT_EQ(Held(kSwapParcel), 1);
  EXPECT_TRUE(Camp().PropUseInsts().empty());
  Tap("Prop16ChooseModal/Content/Close");
  Frames();

  Tap(PropCell("DayList", kMaterialConverter));
  Tap("InventoryUseAskModal/Content/OkBtn");
  Tap(Cell("Prop23ZhxUseModal/Content/Left/List/Viewport/Content", nameOf(ItemType::CaiLiao, material)));
  Tap("Prop23ZhxDetModal/Content/OkBtn");
  Frames();
  // Any target will do, since only the loss of the source on the left matters here.
  Tap(*Live("Prop23ZhxUseModal/Content/Right/List/Viewport/Content").front());
  Tap("Prop23ZhxDetModal/Content/OkBtn");
  Frames();
  const int owned = Camp().Warehouse().Num(ItemType::CaiLiao, material);
  // The same for the converter: both sides are chosen, then the source runs out before OK.
  Camp().Warehouse().ReduceItem(ItemType::CaiLiao, material, owned);
  Tap("Prop23ZhxUseModal/Content/OkBtn");
  EXPECT_TRUE(IsPlaying(AudioId{"504"}));
  EXPECT_EQ(Held(kMaterialConverter), 1);
  EXPECT_TRUE(Camp().PropUseInsts().empty());
}

// Three props lead on into dialogs of their own, handed what they need.
TEST_F(PropsTest, TheFlarePiggyBankAndTrapOpenTheirDialogs) {
  Give(kSignalFlare);
  Give(kPiggyBank);
  Give(kZombieTrap);
  EnterDay();
  Use(kSignalFlare);
  // The flare works behind the progress dialog first, and the newcomer's dialog follows once that
  // has gone.
  Wait(3.2f);
  ASSERT_TRUE(Find("SurvivorNewOneModal"));
  const size_t before = Camp().Survivors().size();
  Tap("SurvivorNewOneModal/Content/ReceiveBtn");
  EXPECT_EQ(Camp().Survivors().size(), before + 1);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  Frames();
  Tap("PropModal/Content/Close");
  Frames();

  Use(kPiggyBank);
  EXPECT_TRUE(Find("PiggyBankUseConfirmModal"));
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  // Nothing has been staked yet, so this dialog may be dismissed with escape, unlike the trader's
  // goods once the bell has rung.
  Key("escape");
  Tap("PropModal/Content/Close");
  Frames();

  Use(kZombieTrap);
  EXPECT_TRUE(Find("ZombieBuHuoChooseModal"));
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace velkaro
