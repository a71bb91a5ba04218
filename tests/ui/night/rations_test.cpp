/*
 * Checks how food and water are shared out in ZiMuFenPeiModal, from the first proposal to what
 * serving does to the camp. The fixture sets up three survivors; Open() then fixes the stock and
 * shows the modal, taps on a survivor's cells alter the portions, and Serve() presses the button
 * that hands them out. Results are read back both from the labels, with Column() giving one digit
 * per row, and from the survivors and the warehouse. A test that needs special energy, infection
 * or work state sets it before Open(), since the proposal and the forecasts depend on it.
 */
#include "app/event_center.h"
#include "config/tables.h"
#include "engine/ui/button.h"
#include "support/field_test.h"
#include "ui/framework/canvas_ui.h"
#include "ui/night/morning/zi_mu_fen_pei_modal.h"

namespace velkaro {
namespace {

using testing::HasSubstr;

const std::string kContent = "ZiMuFenPeiModal/Content/";

// Three at the table, who sit by level: the veteran, and then the founder before the equal who joined later.
class RationsTest : public FieldTest {
 protected:
  RationsTest() {
    Recruit(kBuilderRole, 1);
    Recruit(kDoctorRole, 9);
    Erect(kFarm, 5);
    Erect(kWaterTower, 5);
    EnterDay();
    // Survivors() lists people in the order they joined, which differs from the order at the
    // table: the level 9 doctor comes last here but gets the top row.
    founder = Camp().Survivors()[0];
    latecomer = Camp().Survivors()[1];
    veteran = Camp().Survivors()[2];
  }

  // Empties the stock first, so the amounts are exact whatever the camp held before. Two frames
  // pass before the caller reads the modal.
  void Open(int food, int water) {
    Warehouse& store = Camp().Warehouse();
    store.ReduceItem(ItemIdVal::Food, store.FoodNum());
    store.ReduceItem(ItemIdVal::Water, store.WaterNum());
    if (food > 0) store.AddItem(InventoryItem::GenFoodItem(), food);
    if (water > 0) store.AddItem(InventoryItem::GenWaterItem(), water);
    velkaro::Canvas().ShowModal<ZiMuFenPeiModal>();
    Frames(2);
  }
  void Serve() { Tap(kContent + "OkBtn"); }

  // The path goes by the survivor's id rather than the row number, so a tap reaches the same
  // person wherever sorting puts the row.
  static std::string Cell(const SurvivorPtr& survivor, std::string_view part) {
    return fmt::format("{}List/Viewport/Content/{}/{}", kContent, survivor->Id(), part);
  }
  // From the top row down, such as "110".
  std::string Column(std::string_view good) const {
    // Each row adds its number as text, so positions match rows only while portions have a single
    // digit. The tests go no higher than two.
    std::string portions;
    for (const Ref<Object>& row : At(kContent + "List/Viewport/Content").Children())
      portions += row->Child(good).Get<Label>("Num").Text();
    return portions;
  }

  SurvivorPtr founder;
  SurvivorPtr latecomer;
  SurvivorPtr veteran;
};

TEST_F(RationsTest, ItProposesOneOfEachWhileTheStockLastsAndSaysWhatRanOut) {
  EXPECT_EQ(ZiMuFenPeiModal::FenPeiSurvivors(), (SurvivorList{veteran, founder, latecomer}));
  // Portions are dealt from the top row down. With 2 food the veteran and the founder get one each
  // and the latecomer none, hence "110". The toast depends on what fell short: 2492 for food, 2493
  // for water, 2494 for both.
  const struct {
    int food, water;
    std::string_view foodShares, waterShares, toast;
  } cases[] = {{3, 3, "111", "111", ""},
               {2, 9, "110", "111", "2492"},
               {9, 1, "111", "100", "2493"},
               {0, 0, "000", "000", "2494"}};
  for (const auto& [food, water, foodShares, waterShares, toast] : cases) {
    Open(food, water);
    EXPECT_EQ(Column("Food"), foodShares);
    EXPECT_EQ(Column("Water"), waterShares);
    EXPECT_EQ(Tip(), Translate(TextId(toast)));
    EXPECT_THAT(Text(kContent + "Food"), HasSubstr(std::to_string(food)));
    velkaro::Canvas().CloseModal();
  }
}

TEST_F(RationsTest, ATapCyclesThroughThePortionsThatCanBeHad) {
  // Food starts as "111" with one unit to spare, water as "110" with none. The founder's row is
  // the middle digit.
  Open(4, 2);
  Tap(Cell(founder, "Food"));
  EXPECT_EQ(Column("Food"), "121");
  EXPECT_TRUE(IsShown(Cell(founder, "Food/Green")));
  EXPECT_THAT(Text(kContent + "FoodFenPei"), HasSubstr("4"));
  EXPECT_TRUE(IsPlaying(AudioId{"513"}));
  // A tap on two portions wraps to none, which frees both units.
  Tap(Cell(founder, "Food"));
  EXPECT_EQ(Column("Food"), "101");
  EXPECT_TRUE(IsShown(Cell(founder, "Food/Red")));
  EXPECT_TRUE(IsPlaying(AudioId{"514"}));

  // The latecomer has no water and both units are taken, so the tap changes nothing and shows a
  // tip.
  Tap(Cell(latecomer, "Water"));
  EXPECT_EQ(Column("Water"), "110");
  EXPECT_EQ(Tip(), Translate(TextId{"2504"}));
  // One portion cannot grow to two without a spare unit, so it drops to none. That unit is what
  // the latecomer's next tap picks up.
  Tap(Cell(veteran, "Water"));
  EXPECT_EQ(Column("Water"), "010");
  EXPECT_EQ(Tip(), Translate(TextId{"2505"}));
  Tap(Cell(latecomer, "Water"));
  EXPECT_EQ(Column("Water"), "011");
}

TEST_F(RationsTest, APortraitOpensThatSurvivorsSheetToLookAt) {
  Open(3, 3);
  Tap(Cell(latecomer, "Mask"));
  EXPECT_EQ(Text("SurvivorDetModal/Content/Head/Txt1"), latecomer->NickNameLocalization());
  EXPECT_FALSE(At("SurvivorDetModal/Content/quZhu").Get<Button>().IsInteractable());
  velkaro::Canvas().CloseModal();
  // Closing the sheet uncovers the same rations with the proposal untouched.
  EXPECT_EQ(Column("Food"), "111");
}

TEST_F(RationsTest, ServingDoesWhatWasForecastAndTakesThePortionsOnce) {
  // The values lie near the limits: 95 energy must stop at 100 and 3 at 0, and 3% infection must
  // stop at 0%. Infection has no stop at 100%, so 99% may become 107%.
  veteran->SetEnergy(95);
  veteran->ganRanDu = 0.03f;
  latecomer->SetEnergy(3);
  latecomer->ganRanDu = 0.99f;
  const int founderEnergy = founder->Energy();
  Open(6, 2);
  // Food goes 111, 211, 212, 210: a sixth unit was still free when the latecomer had two, so two
  // is the limit for one person. Water goes 110, 100, 200, as the founder must give up a unit
  // before the veteran can take a second.
  for (const std::string& button : {Cell(veteran, "Food"), Cell(latecomer, "Food"), Cell(latecomer, "Food"),
                                    Cell(founder, "Water"), Cell(veteran, "Water")})
    Tap(button);
  ASSERT_EQ(Column("Food") + Column("Water"), "210200");
  EXPECT_EQ(Text(Cell(veteran, "Energy")), "95 100");
  EXPECT_EQ(Text(Cell(veteran, "GanRan")), "3% 0%");
  EXPECT_EQ(Text(Cell(latecomer, "Energy")), "3 0");
  EXPECT_EQ(Text(Cell(latecomer, "GanRan")), "99% 107%");
  EXPECT_TRUE(IsShown(Cell(veteran, "Energy/Up")) && IsShown(Cell(veteran, "GanRan/Down")));
  const auto colorOf = [&](const std::string& forecast) {
    return At(forecast + "/Value2").Get<Label>().GetColor();
  };
  // Colour tells good from bad, not up from down: rising energy is green, rising infection red.
  EXPECT_EQ(colorOf(Cell(veteran, "Energy")), Color::Rgb(0x71EE33));
  EXPECT_EQ(colorOf(Cell(latecomer, "GanRan")), Color::Rgb(0xF03E3E));

  const EventCount closings(Events().ReportClose);
  // Kept before serving, so that the second tap can be aimed at the same place without looking the
  // button up again.
  const Vec2 button = At(kContent + "OkBtn").Position();
  Serve();
  TapAt(button);
  EXPECT_EQ(closings(), 1);
  EXPECT_EQ(veteran->Energy(), 100);
  EXPECT_EQ(veteran->ganRanDu, 0);
  // The founder ate but had no water, so only the penalty for water applies.
  EXPECT_EQ(founder->Energy(), founderEnergy + Global(kNoWaterEnergy));
  EXPECT_EQ(latecomer->Energy(), 0);
  EXPECT_FLOAT_EQ(latecomer->ganRanDu, 1.07f);
  // 6 - 3 = 3. A second serving would have taken the other three as well.
  EXPECT_EQ(Camp().Warehouse().FoodNum(), 3);
  EXPECT_EQ(Camp().Warehouse().WaterNum(), 0);
}

TEST_F(RationsTest, AdministratorsStrengthenThoseWhoGetTheirProduce) {
  const auto strength = [](const SurvivorPtr& survivor) {
    return std::pair(survivor->Defense(), survivor->Attack());
  };
  const auto [defense, attack] = strength(veteran);
  const auto founderBefore = strength(founder);
  // One unit of each goes to the top row alone, so the veteran is fed in both rounds and the
  // founder in neither.
  Open(1, 1);
  Serve();
  EXPECT_EQ(strength(veteran), std::pair(defense, attack));

  // No administrator was set in the first round, which therefore gave no bonus. From here the
  // farm's administrator affects defense and the water tower's affects attack.
  Camp().FarmerBuild()->glyId = veteran->Id();
  Camp().WaterBuild()->glyId = latecomer->Id();
  latecomer->SetEnergy(SurvivorInst::kFullEnergy);
  Open(1, 1);
  Serve();
  EXPECT_EQ(strength(veteran), std::pair(defense + ParseInt(Camp().FarmerBuild()->GlyData().Param0),
                                         attack + ParseInt(Camp().WaterBuild()->GlyData().Param0)));
  EXPECT_EQ(strength(founder), founderBefore);
}

TEST_F(RationsTest, ThoseAwayOrJustBackGoWithoutAndSufferNothing) {
  veteran->WorkState = SurvivorWorkStateEnum::GO_OUT;
  founder->isIgnoreNextFenPei = true;
  latecomer->isIgnoreNextFenPei = true;
  const int energy = founder->Energy();
  const EventCount levelUps(Events().PlayerLevelUp);
  Open(0, 5);
  // There is no food, yet no shortage is reported, because nobody is on the list to go short.
  EXPECT_EQ(Tip(), "");
  EXPECT_TRUE(IsShown(kContent + "List/Nobody"));
  Serve();
  EXPECT_EQ(founder->Energy(), energy);
  EXPECT_EQ(Camp().Warehouse().WaterNum(), 5);
  EXPECT_EQ(levelUps(), 1);
  // Serving has used up the ignore flags, so the two are listed again. The veteran is still out.
  EXPECT_EQ(ZiMuFenPeiModal::FenPeiSurvivors(), (SurvivorList{founder, latecomer}));
}

TEST_F(RationsTest, TheHintsReturnUntilTheyHaveBeenFollowed) {
  Open(9, 9);
  EXPECT_TRUE(IsShown(kContent + "Guide"));
  EXPECT_FALSE(IsShown(kContent + "GuideOk"));
  Tap(Cell(veteran, "Food"));
  EXPECT_FALSE(IsShown(kContent + "Guide"));
  EXPECT_TRUE(IsShown(kContent + "GuideOk"));
  velkaro::Canvas().CloseModal();

  // The wait reads the configured delay and adds a tenth of a second, so it ends just after the
  // hint has moved on without a tap.
  const float delay = GlobalSeconds(kRationsHintDelay) + 0.1f;
  Open(9, 9);
  Wait(delay);
  EXPECT_FALSE(IsShown(kContent + "Guide"));
  EXPECT_TRUE(IsShown(kContent + "GuideOk"));
  Serve();

  // The earlier round was closed without serving, so its hints came back. This one follows a real
  // serving, and neither the tap nor the wait brings GuideOk up.
  Open(9, 9);
  Tap(Cell(veteran, "Food"));
  Wait(delay);
  EXPECT_FALSE(IsShown(kContent + "GuideOk"));
}

TEST_F(RationsTest, EscapeClosesTheHelpButNeverTheRations) {
  // Set before the help is opened, so that finding -33 in its text shows the number comes from the
  // table.
  SetGlobal(kNoFoodEnergy, "-33");
  Open(9, 9);
  Tap(Cell(veteran, "Food"));
  Tap(kContent + "Tip/Image");
  EXPECT_EQ(Text("ZiMuHelpModal/Content/List/Viewport/Content/TipFood/Tip1"),
            "Hungry: energy -33, infection +2%.");
  // Two rounds, so that a press which has closed the help is followed by one that meets the
  // rations alone.
  for (int press = 0; press < 2; ++press) {
    Key("escape");
    TapAt({10, 10});
  }
  EXPECT_FALSE(Find("ZiMuHelpModal"));
  // The veteran's second portion is still there. A modal that had been closed and opened anew
  // would propose "111".
  EXPECT_EQ(Column("Food"), "211");
}

}  // namespace
}  // namespace velkaro
