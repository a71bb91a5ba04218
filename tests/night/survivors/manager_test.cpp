/*
 * Checks the figures that stand for survivors on the field: when they are made and removed, how
 * they change between day and fight, and what they show of weapon, mutation, health and tactics. A
 * roster change is announced through Game(), and the manager then makes or removes figures to
 * match. Much of the removal takes effect a frame or more later, which is why many checks wait
 * first. The last tests follow helpers called by radio, who share the field with the camp's own
 * people but leave by rules of their own.
 */
#include <set>

#include "combat/effects/effect_remove_weapon_modifier.h"
#include "combat/visuals/damage_text.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "night/chests/zhan_shu_manager.h"
#include "night/field/field_screens.h"
#include "night/field/fight_data.h"
#include "night/survivors/survivor_attack_ai.h"
#include "night/survivors/survivor_check_leave.h"
#include "night/survivors/survivor_moves.h"
#include "night/survivors/survivor_skin.h"
#include "night/walkers/free_walk.h"
#include "support/camp_fixture.h"
#include "survivor_fixture.h"

namespace velkaro {
namespace {

using testing::Contains;
using testing::ElementsAre;

class SurvivorFigures : public SurvivorTest {
 protected:
  static SurvivorManager& Manager() { return SurvivorManager::Instance(); }
  static bool Shows(std::string_view child) { return Figure().Child(child).IsActive(); }

  // The radio building is dereferenced, so Erect(kRadioStation) has to come first. Level 0 leaves
  // the level to be drawn from the radio's range, and another value fixes it.
  SurvivorPtr CallHelper(int level = 0) { return Manager().AddHelpSurvivor(*Camp().DiantaiBuild(), level); }
};

TEST_F(SurvivorFigures, FollowTheRosterOfThoseWhoAreInTheCamp) {
  // A resting survivor gets no figure, so the founder's is the one counted below.
  Recruit(kDoctorRole)->WorkState = SurvivorWorkStateEnum::REST;
  EnterCamp();
  EXPECT_EQ(Manager().AllSurvivors().size(), 1u);
  EXPECT_EQ(Figure().Self().Name(), Person()->Id());
  // A second figure for the same person is refused with an error, unlike CreateFightSurvivor,
  // which tolerates being called again.
  EXPECT_THROW(Manager().CreateSurvivor(Person()), Error);

  Person(0)->WorkState = SurvivorWorkStateEnum::REST;
  Person(1)->WorkState = SurvivorWorkStateEnum::BUSY;
  // Changing WorkState alone moves nobody. The notification makes the manager compare the roster
  // with its figures, and the frame lets the removal finish.
  Game().NotifySurvivorChange();
  Frames();
  EXPECT_FALSE(Person(0)->Controller());
  EXPECT_TRUE(Figure(1).DayWalk());

  Manager().Clear();
  Frames();
  // After Clear the manager no longer answers roster changes, or this notification would bring the
  // figures back.
  Game().NotifySurvivorChange();
  EXPECT_TRUE(Manager().AllSurvivors().empty());
}

TEST_F(SurvivorFigures, StrollIntoTheFightAndBackOutOfIt) {
  struct Sheets : FieldScreens {
    void OpenSurvivor(const SurvivorPtr&) override { ++opened; }
    int opened = 0;
  };
  EnterCamp();
  auto screens = std::make_unique<Sheets>();
  // The screens are handed over to the fixture below, so the counter is read through this
  // reference afterwards.
  const Sheets& sheets = *screens;
  SetScreens(std::move(screens));
  // Gives the running total of openings, not whether this tap opened something. A total that stays
  // at 1 during the fight therefore means the tap was ignored.
  const auto tap = [&] {
    Figure().Self().SetPosition({0, -4});
    TapWorld(Figure().Position());
    return sheets.opened;
  };
  const EventCount firstDays(Manager().OnFirstDay);
  EXPECT_EQ(tap(), 1);
  EXPECT_FALSE(Shows("HealthBar/Health"));

  Person()->SetHealth(1);
  BeginNight();
  StartFightWithoutZombies();
  EXPECT_EQ(Person()->Health(), Person()->FinalInitHealth());
  EXPECT_TRUE(Figure().DayWalk() && Figure().AttackAI() && Shows("Light") && Shows("HealthBar/Health"));
  Wait(GlobalSeconds(kStrollIntoFightTime));
  const SurvivorBaseMove* move = Figure().FightMove();
  ASSERT_TRUE(move);
  // Asking for the fight movement again keeps the one in use. A new one would lose its target and
  // state.
  Figure().SetToFightMoveComponent();
  EXPECT_EQ(Figure().FightMove(), move);
  EXPECT_EQ(tap(), 1);

  Person()->AddZhanShu(kBossFocusTactic, false);
  Person()->AddFightCounter("zs28", 1);
  // With no zombies left to come, the empty field counts as a night won and the figures go back to
  // strolling.
  Fight().SetGenZombieFinish();
  WaitUntil([] { return Figure().DayWalk() != nullptr; }, 5);
  BeginMorning();
  EXPECT_FALSE(Figure().FightMove() || Figure().AttackAI() || Shows("Light") || Shows("DianHe"));
  EXPECT_TRUE(Person()->ZhanShuIds().empty());
  EXPECT_EQ(tap(), 2);
  EXPECT_EQ(firstDays(), 0);
}

TEST_F(SurvivorFigures, TakeTheStopsOfTheOpeningStrollIntoTheFightAndNoOthersAnywhere) {
  EnterCamp();
  // This stop has no time limit and is set before the fight. Were it carried over, the figure
  // could not move off at the end of the wait below.
  Figure().SetStopMove("yesterday", true);
  BeginNight();
  StartFightWithoutZombies();
  PutTarget(kField);
  // The limit of 2 seconds outlasts the opening stroll, so the stop has to pass from the day
  // movement to the fight movement to hold still at 1.8 seconds.
  Figure().SetStopMove("grabbed", true, 2);
  Figure().SetStopControlMove("grabbed", true);
  const Vec2 place = Figure().Position();

  Wait(1.8f);
  ASSERT_TRUE(Figure().FightMove());
  EXPECT_LT(Distance(Figure().Position(), place), 0.01f);
  EXPECT_TRUE(Figure().IsStopControlMove());
  WaitUntil([&] { return Distance(Figure().Position(), place) > 0.5f; }, 10);

  // Without a limit this stop would last, so going back to the day movement has to be what clears
  // it.
  Figure().SetStopMove("grabbed", true);
  Figure().SetToDayComponent();
  EXPECT_FALSE(Figure().IsStopMove());
}

TEST_F(SurvivorFigures, KeepStrollingWhenTheNightIsWonBeforeTheyHaveStoppedTo) {
  EnterCamp();
  BeginNight();
  StartFightWithoutZombies();
  // Winning during the opening stroll has to call off the change to fight movement that was still
  // to come.
  Game().EndGame();
  Wait(1);
  EXPECT_TRUE(Figure().DayWalk());
}

TEST_F(SurvivorFigures, WearTheirWeaponAndMutation) {
  EnterCamp();
  Arm(kSniperRifle);
  EXPECT_THAT(Figure().SkeletonAnimation()->Skins(), Contains("6武器/7"));
  EXPECT_EQ(Anim(), "Remote idle");

  const auto mutate = [](MutationId mutation) { Person()->SetShengHua({static_cast<int>(mutation), 1}); };
  // The count is taken before the mutation, so the test depends on one part being added and not on
  // how many the skin has.
  const int plainChildren = Figure().Child("Skin").ChildCount();
  mutate(MutationId::kPlaguebearer);
  Game().NotifySurvivorShengHuaChange(*Person());
  EXPECT_EQ(Figure().Child("Skin").ChildCount(), plainChildren + 1);

  SetGlobal(kJuggernautScale, "1.5");
  mutate(MutationId::kJuggernaut);
  EXPECT_FALSE(Figure().Find("Skin/shenghua2"));
  // This mutation's plain idle takes precedence over the rifle's "Remote idle", although the rifle
  // is still held.
  EXPECT_EQ(Anim(), "idle");
  EXPECT_FLOAT_EQ(Figure().Child("Skin").WorldScale().y, 1.5f);
  // The panel hangs on a figure that has grown, so its own scale has to undo the growth: 1.5 times
  // 1/1.5 gives 1, and the text keeps its size.
  EXPECT_FLOAT_EQ(Figure().Child("TalkPanel").WorldScale().y, 1);

  mutate(MutationId::kVampire);
  // Another mutation has to undo both the growth and the panel's correction, or the scales would
  // add up from one change to the next.
  EXPECT_EQ(Figure().Self().Scale(), Vec2(1));
  EXPECT_EQ(Figure().Child("TalkPanel").Scale(), Vec2(1));

  ShowLevelUpEffect(*Person());
  EXPECT_EQ(Figure().Child("Effect").ChildCount(), 1);
  Wait(1.5f);
  EXPECT_EQ(Figure().Child("Effect").ChildCount(), 0);
}

TEST_F(SurvivorFigures, ShowHowTheFightIsGoing) {
  EnterFight();
  const EventCount changes(Game().OnSurvivorHealthChange);
  const EventCount hits(Game().OnSurvivorTakeDamage);
  Figure().AddHealth(-20);
  Figure().AddHealth(5);
  // A wound and a heal both change health, but the heal is no hit.
  EXPECT_EQ(changes(), 2);
  EXPECT_EQ(hits(), 1);

  Person()->AddFightCounter("zs28", 3);
  EXPECT_TRUE(Shows("DianHe"));
  EXPECT_EQ(Figure().Get<Label>("DianHe/Num").Text(), "3");
  Person()->RemoveFightCounter("zs28");
  EXPECT_FALSE(Shows("DianHe"));

  Person()->AddZhanShu(kGroupMoveTactic, false);
  EXPECT_TRUE(Shows("ZhanShu4"));
  Person()->AddZhanShu(kBossFocusTactic, false);
  EXPECT_FALSE(Shows("ZhanShu4"));

  // The founder's bat blocks about every other blow.
  for (int blow = 0; blow < 30; ++blow) Figure().OnDamage(nullptr, 1);
  // With even odds, the chance that none of 30 blows is blocked is about one in a billion.
  EXPECT_TRUE(Shows("GeDang"));
  Wait(0.7f);
  EXPECT_EQ(Figure().Get<Drawable>("GeDang").Alpha(), 0);
}

TEST_F(SurvivorFigures, FloatWhatAHealMendsAndNothingWhenThereIsNothingToMend) {
  EnterFight();
  const auto numbers = [] {
    std::vector<std::string> shown;
    for (const auto& number : FightData::Instance().Self().AllInChildren<DamageText>()) {
      // Texts that have finished may still be among the children, so those that are not running
      // are left out.
      if (number->IsRunning()) shown.push_back(number->Self().TryGetInChildren<Label>()->Text());
    }
    return shown;
  };
  Figure().AddHealth(5);
  EXPECT_THAT(numbers(), testing::IsEmpty());
  Figure().AddHealth(-20);
  Figure().AddHealth(50);
  // The first number is the wound. The heal of 50 finds 20 missing and shows the 20 it mends, not
  // the 50 it was given.
  EXPECT_THAT(numbers(), ElementsAre("20", "20"));
}

TEST_F(SurvivorFigures, GoWhenTheyHaveFallenAndOnlyARevivalBringsThemBack) {
  EnterFight();
  const EventCount falls(Game().OnSurvivorPrepareDead);
  const EventCount deaths(Game().OnSurvivorDead);
  Figure().Kill();
  // The fall is announced at once and the death when the fade is over. The looks come 0.1 seconds
  // before and after that moment.
  Wait(GlobalSeconds(kSurvivorFadeTime) - 0.1f);
  EXPECT_EQ(falls(), 1);
  EXPECT_EQ(deaths(), 0);
  Wait(0.2f);
  EXPECT_EQ(deaths(), 1);

  Recruit(kDoctorRole);
  EXPECT_FALSE(Person(0)->Controller());
  EXPECT_TRUE(Figure(1).FightMove() && Figure(1).AttackAI());

  Person()->SetIsDead(false);
  Manager().CreateFightSurvivor(Person());
  // The repeated call must not add a figure: the two children are the revived founder and the
  // doctor.
  Manager().CreateFightSurvivor(Person());
  Frames(2);
  EXPECT_EQ(Manager().Self().ChildCount(), 2);
  EXPECT_TRUE(Figure().FightMove());
  EXPECT_EQ(Person()->Health(), Person()->FinalInitHealth());
}

TEST_F(SurvivorFigures, HelpersAreDrawnFromTheRadiosRangeAndLeaveWithTheNight) {
  Erect(kRadioStation, 5);
  EnterFight();
  const int lowest = Camp().DiantaiBuild()->paramLevelValueInt(1);
  const int highest = Camp().DiantaiBuild()->paramLevelValueInt(2);
  ASSERT_LT(lowest, highest);
  std::set<int> levels;
  std::set<int> weaponLevels;
  // Sixty draws make it likely that both ends of the range turn up, which the comparison of lowest
  // and highest needs. Each helper is sent off at once so that they do not gather on the field.
  for (int i = 0; i < 60; ++i) {
    const SurvivorPtr helper = CallHelper();
    levels.insert(helper->Level());
    weaponLevels.insert(helper->Weapon()->Level);
    Manager().RemoveHelpSurvivor(helper);
  }
  EXPECT_EQ(std::pair(*levels.begin(), *levels.rbegin()), std::pair(lowest, highest));
  // The weapon's level is drawn with the upper end left out, so it stops one short of the helper's
  // highest level.
  EXPECT_EQ(std::pair(*weaponLevels.begin(), *weaponLevels.rbegin()), std::pair(lowest, highest - 1));

  const SurvivorPtr helper = CallHelper(3);
  // Level 1 has the base health, so level 3 has grown twice.
  EXPECT_EQ(helper->InitHealth(), Global(kFounderHealth) + 2 * Global(kFounderHealthGrowth));
  // The founder is no helper, so this call has to leave everyone in place.
  Manager().RemoveHelpSurvivor(Person());
  EXPECT_THAT(Manager().HelpSurvivors(), ElementsAre(helper));
  EXPECT_EQ(Manager().AllSurvivors().size(), 2u);

  const EventCount helperChanges(Game().OnHelpSurvivorChange);
  const EventCount deaths(Game().OnSurvivorDead);
  Frames();
  helper->Controller()->Kill();
  Wait(2);
  EXPECT_EQ(helperChanges(), 1);
  // A helper's death is told as a change among the helpers and does not count as the loss of a
  // survivor.
  EXPECT_EQ(deaths(), 0);

  const SurvivorPtr last = CallHelper();
  Game().EndGame();
  Frames();
  EXPECT_FALSE(last->Controller());
}

TEST_F(SurvivorFigures, ADisarmedHelperTakesTheWeaponAlongWhicheverWayTheyGo) {
  Erect(kRadioStation);
  EnterFight();
  // Each way out has to give back the weapon by itself. EndGame comes last because it ends the
  // fight that the other helpers are called into.
  const std::function<void(const SurvivorPtr&)> exits[] = {
      [](const SurvivorPtr& helper) { Manager().RemoveHelpSurvivor(helper); },
      [](const SurvivorPtr& helper) { Manager().RemoveHelpSurvivor(helper, 0.2f); },
      [](const SurvivorPtr&) { Game().NotifySurvivorChange(); },
      [](const SurvivorPtr&) { Game().EndGame(); },
  };
  for (const auto& leave : exits) {
    const SurvivorPtr helper = CallHelper();
    const ItemPtr weapon = helper->Weapon();
    Frames();
    // Disarming lasts 60 seconds and the wait is 0.3, so the weapon cannot have come back by
    // running out of time. The wait also covers the removal that is delayed by 0.2.
    EffectRemoveWeaponModifier::Disarm(*helper, 60);
    ASSERT_FALSE(helper->HasWeapon());
    leave(helper);
    Wait(0.3f);
    EXPECT_FALSE(helper->Controller());
    EXPECT_EQ(helper->Weapon(), weapon);
  }
}

TEST_F(SurvivorFigures, AHelperWhoseTimeIsUpWalksOffTheTopOnceNothingHoldsThem) {
  Erect(kRadioStation);
  EnterFight();
  const SurvivorPtr helper = CallHelper();
  const Ref<HealtherController> figure = helper->Controller();
  figure->Self().SetPosition({6, 3});
  figure->SetStopMove("test", true);
  // The component sends the helper off, but a stop that is still in force keeps the forced walk
  // from starting.
  figure->Self().Add<SurvivorCheckLeave>();
  Wait(1);
  EXPECT_FALSE(figure->IsForceMoving());

  const EventCount helperChanges(Game().OnHelpSurvivorChange);
  figure->SetStopMove("test", false);
  Time().SetScale(4);
  WaitUntil([&] { return !figure; }, 2);
  EXPECT_EQ(helperChanges(), 1);
}

}  // namespace
}  // namespace velkaro
