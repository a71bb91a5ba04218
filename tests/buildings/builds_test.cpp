/*
 * Checks the camp's buildings on the field: by day as plots that show their state and open a
 * screen when tapped, by night as targets with health and shields. The fixture erects a main
 * house, a farm and a power room and enters the camp. Tests then change the BuildInst records,
 * start the night with BeginNight and deal damage through Hit. Records that shape the night, such
 * as staff or remaining building days, are mostly set before BeginNight. Results are read from the
 * plot's children, its healther, the damage numbers and counted events.
 */
#include "buildings/builds.h"
#include "buildings/build_controller.h"
#include "buildings/build_destroy_anim.h"
#include "buildings/house_defense_fence.h"
#include "camp/builds/build_handler.h"
#include "camp/builds/build_handler_factory.h"
#include "camp/lifetime/stat_data.h"
#include "combat/visuals/damage_text.h"
#include "combat/visuals/healther_bar.h"
#include "config/tables.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "night/field/fight_data.h"
#include "night/fight_manager.h"
#include "night/zombies/zombie_inst.h"
#include "rules/damage_context.h"
#include "support/field_test.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BuildsTest : public FieldTest {
 protected:
  BuildsTest() {
    Erect(kMainHouse, 2)->durable = 500;
    // At this level the farm shows whether its post is filled. One test lowers it to 1 to see
    // those marks disappear.
    Erect(kFarm, Global(kAdministratorUnlockLevel))->durable = 400;
    Erect(kPowerRoom);
    EnterCamp();
  }

  static BuildInst& Build(BuildId kind) { return *Camp().FindBuild(kind); }
  static BuildController& Plot(BuildId kind) { return *Builds::Instance().Controller(Build(kind)); }
  static int Health(BuildId kind) { return Plot(kind).GetHealther()->Health(); }
  static void Staff(BuildId kind) { Build(kind).glyId = Camp().Survivors().front()->Id(); }
  static void Hit(BuildId kind, float damage, const HealtherPtr& from = nullptr) {
    Plot(kind).OnDamage(DamageContext(from, Plot(kind).GetHealther(), damage));
  }
  // A plot is in the way if the walkable point nearest to its collider's middle is more than 0.1
  // away. The search reaches 2 units and has to find a point, since the result is dereferenced.
  static bool IsInTheWay(const Behaviour& plot) {
    const Vec2 middle = plot.Get<Collider>().Bounds().Center();
    return Distance(*Navigation().Sample(middle, 2), middle) > 0.1f;
  }
  // Returns the active marks in the order of this list, so expected lists have to name them in
  // that order.
  static std::vector<std::string> Marks(BuildId kind) {
    std::vector<std::string> marks{"Building", "Repairing", "Destroy", "LevelUp", "NoGly", "HasGly", "Light"};
    std::erase_if(marks, [&](const std::string& mark) { return !Plot(kind).Child(mark).IsActive(); });
    return marks;
  }
  static std::vector<std::string> Numbers() {
    std::vector<std::string> numbers;
    for (const auto& number : FightData::Instance().Self().AllInChildren<DamageText>()) {
      // Numbers that have stopped running are left out, so a later check does not count those of
      // earlier hits.
      if (number->IsRunning()) numbers.push_back(number->Self().TryGetInChildren<Label>()->Text());
    }
    return numbers;
  }
};

TEST_F(BuildsTest, APlotShowsOneStateAndItsPost) {
  BuildInst& farm = Build(kFarm);
  const auto expectLook = [](std::vector<std::string> marks, float alpha) {
    // The tests write to the record directly, so the plot has to be told of the change before its
    // look is read.
    Game().NotifyBuildChange();
    EXPECT_EQ(Marks(kFarm), marks);
    EXPECT_EQ(Plot(kFarm).Get<Sprite>("Icon").Alpha(), alpha);
  };
  expectLook({"NoGly"}, 1);
  Staff(kFarm);
  farm.levelUpRemainDay = 1;
  expectLook({"LevelUp", "HasGly"}, 1);
  farm.level = 1;
  // The pending level-up stays set from here on. A ruin outranks it, and so does a repair; a
  // building site outranks the repair as well.
  farm.status = BuildStatus::Destroy;
  expectLook({"Destroy"}, 0.5f);
  farm.status = BuildStatus::Repairing;
  expectLook({"Repairing"}, 0.5f);
  farm.buildRemainDay = 1;
  expectLook({"Building"}, 0.5f);
  EXPECT_FALSE(Builds::Instance().Child("10").IsActive());
}

TEST_F(BuildsTest, EveryPlotOfAFullCampCanBeTappedByDayAndWalkedUpTo) {
  for (const cfg::Build& row : Tables().TbBuild.DataList()) Erect(BuildId{row.Id});
  // These objects would otherwise lie in front of the plots and take the taps.
  for (const char* inFront : {"Survivors", "LaJis"}) Scene().Root().Child(inFront).SetActive(false);
  ScreenRequests& screens = WatchScreens();
  for (const BuildPtr& build : Camp().Builds()) {
    SCOPED_TRACE(build->pos);
    const BuildController& plot = Plot(build->Kind());
    TapWorld(plot.Position() + Vec2(0, 0.5f));
    // The exchange also clears the recorded screen, so a tap that opens nothing cannot pass on the
    // strength of the one before, and the night check starts from null.
    EXPECT_EQ(std::exchange(screens.build, nullptr), build);
    EXPECT_TRUE(IsInTheWay(plot));
    EXPECT_LT(Distance(Navigation().FindPath({-11, 8}, plot.Position()).back(), plot.Position()), 0.3f);
  }
  BeginNight();
  TapWorld({0, 0.5f});
  EXPECT_FALSE(screens.build);
}

TEST_F(BuildsTest, PlotsBlockTheWayEvenWhenOneIsTakenWhileAllAreHidden) {
  Builds::Instance().Self().SetActive(false);
  // The turret gets its plot while the parent is inactive; once shown, it has to block the way and
  // have full health like the others.
  Erect(kTurret);
  Builds::Instance().Self().SetActive(true);
  BeginNight();
  EXPECT_TRUE(IsInTheWay(Plot(kMainHouse)) && IsInTheWay(Plot(kTurret)));
  EXPECT_EQ(Health(kTurret), Build(kTurret).durable);
}

TEST_F(BuildsTest, OnlyUsableBuildingsStandAtNight) {
  // With building days left the power room is unusable: at night it is neither a target nor an
  // obstacle, and in the morning it is back as a building site.
  Build(kPowerRoom).buildRemainDay = 3;
  BeginNight();
  EXPECT_THAT(Builds::Instance().FightHealthers(),
              ElementsAre(Plot(kMainHouse).GetHealther(), Plot(kFarm).GetHealther()));
  EXPECT_THAT(Marks(kFarm), ElementsAre("Light"));
  // Nobody staffs the main house in this test, so there is no shield.
  EXPECT_EQ(Plot(kFarm).Shield(), 0);
  EXPECT_FALSE(Plot(kPowerRoom).IsRunning() || IsInTheWay(Plot(kPowerRoom)));
  BeginMorning();
  EXPECT_THAT(Marks(kPowerRoom), ElementsAre("Building"));
  EXPECT_THAT(Marks(kFarm), ElementsAre("NoGly"));
  EXPECT_TRUE(IsInTheWay(Plot(kPowerRoom)));
}

TEST_F(BuildsTest, TheAdministratorsShieldTakesHitsFirst) {
  // The main house is staffed before nightfall so that the night begins with shields.
  Staff(kMainHouse);
  BeginNight();
  // The shield is 30% of durable: 150 of the main house's 500, and 120 of the farm's 400. The hit
  // of 30 below leaves the farm 90.
  EXPECT_EQ(Plot(kMainHouse).Shield(), 150);
  const EventCount wounds(Game().OnBuildTakeDamage);
  const HealtherBar& bar = *Plot(kFarm).GetHealtherBar();
  EXPECT_EQ(bar.Alpha(), 0);

  Hit(kFarm, 30);
  EXPECT_THAT(Numbers(), ElementsAre("30"));
  EXPECT_EQ(std::tuple(Plot(kFarm).Shield(), Health(kFarm), wounds()), std::tuple(90, 400, 0));
  // The hit shows the bar for about three seconds: it is still there after 2.9 and gone after 3.1.
  Wait(2.9f);
  EXPECT_EQ(bar.Alpha(), 1);
  Wait(0.2f);
  EXPECT_EQ(bar.Alpha(), 0);

  // The hit is split, with a number for each part: 90 use up the shield and 50 reach the health,
  // leaving 350. Only this second hit counts as a wound.
  Hit(kFarm, 140);
  EXPECT_THAT(Numbers(), testing::UnorderedElementsAre("90", "50"));
  EXPECT_EQ(std::tuple(Plot(kFarm).Shield(), Health(kFarm), wounds()), std::tuple(0, 350, 1));
  EXPECT_FALSE(Find("BlinkWarning"));
  Wait(4);
  // The bar of a wounded building stays visible at 0.4, whereas it went to 0 while the farm was
  // unhurt.
  EXPECT_FLOAT_EQ(bar.Alpha(), 0.4f);
}

TEST_F(BuildsTest, HitsOnTheMainHouseBlinkOnceAndItsFallLosesTheNight) {
  BeginNight();
  Hit(kMainHouse, 10);
  Wait(0.3f);
  EXPECT_NEAR(At("BlinkWarning").Get<Widget>().Opacity(), 1, 0.1f);
  // This hit falls within the running blink and does not prolong it: the warning is gone 0.7
  // seconds after the first hit.
  Hit(kMainHouse, 10);
  Wait(0.4f);
  EXPECT_FALSE(Find("BlinkWarning"));

  const EventCount losses(Game().OnFailEndHandler);
  // With the two hits of 10 this makes 500, exactly the health of the main house.
  Hit(kMainHouse, 480);
  Frames();
  EXPECT_TRUE(Find("BlinkWarning"));
  EXPECT_EQ(std::tuple(losses(), Fight().DeadNum(), Fight().GetFailEnum()), std::tuple(1, 1, FailEnum::Camp));
  EXPECT_EQ(Build(kMainHouse).status, BuildStatus::Normal);
  EXPECT_THAT(Camp().Reports, IsEmpty());

  // Playing the night again brings the main house back at full health, so it takes another 500 to
  // lose a second time.
  Game().AgainGame();
  EXPECT_TRUE(Plot(kMainHouse).GetHealther()->CheckIsFight());
  Hit(kMainHouse, 500);
  EXPECT_EQ(losses(), 2);
}

TEST_F(BuildsTest, AnotherBuildingCollapsesAndIsARuinInTheMorning) {
  BeginNight();
  const EventCount falls(Game().OnBuildDestroy);
  Hit(kFarm, 400);
  // The farm has already fallen, so this hit must add neither a second event nor a second report.
  Hit(kFarm, 400);
  EXPECT_EQ(falls(), 1);
  EXPECT_THAT(Camp().Reports, ElementsAre(ReportInst{ReportId::kBuildingFell, kFarm.String()}));
  EXPECT_EQ(Tip(), "Farm has been destroyed!");
  // Three buildings stood at nightfall. The farm leaves the list at once, but its plot blocks the
  // way until the collapse is over, about a second later.
  EXPECT_EQ(Builds::Instance().FightHealthers().size(), 2);
  EXPECT_TRUE(IsInTheWay(Plot(kFarm)));

  Wait(1.1f);
  EXPECT_FALSE(Plot(kFarm).IsRunning() || IsInTheWay(Plot(kFarm)));
  const Ref<BuildDestroyAnim> rubble = FightData::Instance().Self().TryGetInChildren<BuildDestroyAnim>();
  ASSERT_TRUE(rubble);
  // The reference turns false once the rubble has been removed.
  WaitUntil([&] { return !rubble; }, 3);

  BeginMorning();
  EXPECT_THAT(Marks(kFarm), ElementsAre("Destroy", "NoGly"));
  EXPECT_EQ(Plot(kFarm).Get<Sprite>("Icon").GetColor(), kWhite.WithAlpha(0.5f));
}

TEST_F(BuildsTest, AStaffedPowerRoomShocksLivingAttackersEvenInRuins) {
  BeginNight();
  const auto zombie = SpawnZombie(kPlainZombie.Key(), {9, 5});
  zombie->SetInitHealth(200);
  zombie->SetHealth(200);
  // The shocks below take their full 12 points each in spite of this defence.
  zombie->SetDefense(1000);
  // Nobody works in the power room yet, so attacking costs the zombie nothing.
  Hit(kFarm, 1, zombie);
  EXPECT_EQ(zombie->Health(), 200);

  Staff(kPowerRoom);
  // This ruins the power room. The hit names no attacker, so nobody is shocked by it, and the
  // shocks that follow come from a staffed ruin.
  Hit(kPowerRoom, 1e6);
  Hit(kFarm, 1, zombie);
  Hit(kFarm, 1, zombie);
  EXPECT_EQ(zombie->Health(), 200 - 2 * 12);
  // Two shocks still leave a single effect on the zombie.
  EXPECT_EQ(zombie->Controller()->Child("Effect").ChildCount(), 1);
  EXPECT_TRUE(Plot(kFarm).Child("Dian").IsActive());

  // Its last throws land when it is dying, and when it has gone.
  zombie->Controller()->Kill();
  Hit(kMainHouse, 1, zombie);
  // The healther is held here after its controller has gone, so the next hit comes from an
  // attacker without a body.
  WaitUntil([&] { return !zombie->Controller(); });
  Hit(kMainHouse, 1, zombie);
  // Both late hits still count, 500 less 2, but neither sets off a shock.
  EXPECT_EQ(Health(kMainHouse), 498);
  EXPECT_FALSE(Plot(kMainHouse).Child("Dian").IsActive());
}

TEST_F(BuildsTest, TheEmergencyRepairMendsWhatStillStands) {
  BeginNight();
  Hit(kMainHouse, 10);
  Hit(kFarm, 399);
  Hit(kPowerRoom, 1e6);
  BuildHandlerFactory::CreateHandler(kMainHouse)->OnNightUse(Build(kMainHouse));
  EXPECT_EQ(Health(kMainHouse), 500);
  // The farm had 1 left and gains a share of its full 400. The main house lacked just 10 and stops
  // at 500, and the fallen power room gets nothing.
  EXPECT_EQ(Health(kFarm), 1 + RoundToInt(400 * Build(kMainHouse).paramLevelValue(4)));
  EXPECT_LE(Health(kPowerRoom), 0);
  EXPECT_EQ(Stats().useHouseCounter, 1);
}

TEST_F(BuildsTest, TheDefenceAreaListsItsZombiesInTheOrderOfEntry) {
  BeginNight();
  const auto place = [this](const HealtherPtr& zombie, Vec2 position) {
    // The zombie is stopped first so that it stays where it is put; the three frames give the area
    // time to notice the move.
    zombie->Controller()->SetStop("test", true);
    zombie->Controller()->Self().SetPosition(position);
    Frames(3);
    return HouseDefenseFence::Instance().RoundHealthers();
  };
  // The zombie spawned first enters the area second, which tells the order of entry apart from the
  // order of spawning.
  const HealtherPtr older = SpawnZombie(kPlainZombie.Key(), {8, 0});
  const HealtherPtr newer = SpawnZombie(kPlainZombie.Key(), {8, 1});
  EXPECT_THAT(place(older, {5, 0}), IsEmpty());
  // The positions lie on both sides of the area's edge: x = 5 is outside and 3.8 inside, y = -2.9
  // is inside and 4.5 outside.
  EXPECT_THAT(place(newer, {3.8f, 0}), ElementsAre(newer));
  EXPECT_THAT(place(older, {0, -2.9f}), ElementsAre(newer, older));
  EXPECT_THAT(place(newer, {0, 4.5f}), ElementsAre(older));
  // A zombie that dies inside has to leave the list without walking out.
  older->Controller()->Kill();
  Wait(2);
  EXPECT_THAT(HouseDefenseFence::Instance().RoundHealthers(), IsEmpty());
}

}  // namespace
}  // namespace velkaro
