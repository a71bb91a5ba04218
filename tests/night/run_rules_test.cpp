#include <cmath>
#include <functional>

#include "app/diagnostics.h"
#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "camp/setup/card_list_manage.h"
#include "camp/state/prop_use_inst.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/nav/nav_agent.h"
#include "night/dogs/dog_controller.h"
#include "night/dogs/dog_help_controller.h"
#include "night/fight_manager.h"
#include "night/survivors/survivor_manager.h"
#include "night/zombies/zombie_controller.h"
#include "night/zombies/zombie_inst.h"
#include "support/battle_test.h"
#include "support/camp_fixture.h"
#include "ui/features/air_drops/kong_tou_finish_modal.h"
#include "ui/features/air_drops/kong_tou_item_data.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

// Each run rule, measured on a run started without it and on one started with it. What a rule gives is read
// from its row, so a changed table still has to reach the run.
//
// Measured elsewhere: rule 28 in night_summary_test (UnderTheRuleAgainstDeathsOnlyADeathLosesTheRun) and
// morning_news_test (WhereNobodyMayDieTheNewsOfADeathEndsTheRun); rule 34 in night_orders_test
// (TheRuleAgainstOrdersLeavesNoTacticAndNoMove); the seconds of a building's cooldown on the night screen in
// night_skills_and_props_test (ASkillFiresOnceAndIsReadyAgainAfterItsCooldown), which the last case here
// repeats under rule 31. Rules 14 and 15 change the score factor alone.
class RunRulesTest : public BattleTest {
 protected:
  using Row = cfg::FaZhe;

  struct Case {
    RuleId rule;
    // On the run just started. It may change the run.
    std::function<float()> measure;
    std::function<float()> without;
    std::function<float(const Row&)> with;
    // Choices that the setup screen allows only while the rule is open; without it the screen drops them
    // (run_setup_test in entry: ChoicesAreShownAndGoWithTheirRules).
    std::function<void()> choose = {};
  };

  static SurvivorPtr Founder() { return Camp().Survivors().front(); }
  static int Int(const std::string& text) { return ParseInt(text); }
  static float Float(const std::string& text) { return ParseFloat(text); }
  static float Percent(float chance) { return static_cast<float>(RoundToInt(chance * 100)); }

  static void ForgetChoices() {
    CardListManage& setup = RunSetup();
    setup.StartBuildId.clear();
    setup.StartBuildPos = 0;
    setup.StartInventorys.clear();
    setup.ForbidInventorys.clear();
  }

  // The chance that the day's roll of that name is up against, as it notes it.
  static float LoggedChance(std::string_view roll, const std::function<void()>& rollIt) {
    const Tracked listening;
    float chance = -1;
    Diagnostics().OnLine.Connect(listening, [&](const std::string& line) {
      const std::vector<std::string> words = SplitWords(ReplaceAll(line, ":", " "));
      if (words.size() == 5 && words[0] == roll) chance = static_cast<float>(std::stoi(words[4]));
    });
    rollIt();
    return chance;
  }

  static int SpecialNightsOfTheFirstThree() {
    int special = 0;
    for (int night = 1; night <= 3; ++night) {
      if (Camp().ZombieEvent().type != ZombieEventTypeEnum::NO) ++special;
      PassNight();
    }
    return special;
  }

  // Every roll brings a special night, to see which kinds of night the draw holds.
  static std::vector<ZombieEvent> ManySpecialNights() {
    SetGlobal(kFirstSpecialNightBy, "0");
    std::vector<ZombieEvent> nights;
    for (int roll = 0; roll < 200; ++roll) {
      Camp().ZombieEvent().isZombieEventTriggered = false;
      Camp().ZombieEvent().Calc();
      nights.push_back(Camp().ZombieEvent());
    }
    return nights;
  }

  // 0 when it never comes up in the first weeks.
  static float FirstDayOfGrade(int grade, IntKey from) {
    SetGlobal(kNewZombieKindChance, "1");
    while (Camp().Day() <= Global(from)) {
      for (int roll = 0; roll < 30; ++roll) Camp().CalcNewZombieStorage();
      for (const std::string& kind : Camp().ZombieStorage()) {
        if (Tables().TbZombie[kind].Grade == grade) return static_cast<float>(Camp().Day());
      }
      Camp().DayState().AddDay();
    }
    return 0;
  }

  static float GuestListDay() {
    return static_cast<float>(Int(Tables().TbFaZhe[RuleId::kLastVisitorDay].Param0));
  }
  static float LastVisitorDayUpTo(float lastDay) {
    SetGlobal(kVisitorChance, "1");
    int last = 0;
    while (static_cast<float>(Camp().Day()) <= lastDay) {
      Camp().Reports.clear();
      Camp().CalcSurvivorEvent();
      if (std::ranges::count(Camp().Reports, ReportInst{ReportId::kVisitor}) > 0) last = Camp().Day();
      Camp().DayState().AddDay();
    }
    return static_cast<float>(last);
  }

  template <class Dog>
  float DogsInCamp() {
    EnterCamp();
    return static_cast<float>(SurvivorManager::Instance().Self().AllInChildren<Dog>().size());
  }

  // How many of them the setup lets the player start with.
  static std::function<float()> UnlockedOf(std::vector<RoleId> roles) {
    return [roles] {
      return std::ranges::count_if(roles, [](RoleId role) { return RunSetup().IsRoleUnlock(role.String()); });
    };
  }
  static std::function<float()> UnlockedOf(std::vector<WeaponId> weapons) {
    return [weapons] {
      return std::ranges::count_if(
          weapons, [](WeaponId weapon) { return RunSetup().IsWeaponUnlock(weapon.String()); });
    };
  }

  static ItemPtr Beer() { return InventoryItem::GetNewSuppliesItem(kBeer.Key()); }

  // Its growth is odd, so that the rule's factor of 1.5 leaves a half to round.
  static const cfg::Zombie& Mauler() { return Tables().TbZombie["8"]; }
  static int HealthGrowthOfAMauler() {
    return ZombieInst(Mauler(), 2, false).Health() - ZombieInst(Mauler(), 1, false).Health();
  }

  // Of the zombies that come together in one second of a night of that kind. They are taken off the field
  // as they come.
  float LargestBatch(ZombieEventTypeEnum type) {
    EnterCamp();
    SetGlobal(velkaro::kNightLength, "30");
    for (const SurvivorPtr& survivor : Camp().Survivors()) survivor->WorkState = SurvivorWorkStateEnum::REST;
    Game().NotifySurvivorChange();
    BeginNight();
    Camp().ZombieEvent().type = type;
    const Tracked listening;
    std::vector<int> batches{0};
    Game().OnGenZombieTimeCountDown.Connect(listening, [&](int) { batches.push_back(0); });
    Game().OnNightNewHealther.Connect(listening, [&](Healther& unit) {
      if (const ZombieInst* zombie = unit.As<ZombieInst>(); zombie && !zombie->IsBoss()) ++batches.back();
    });
    Game().StartGame();
    WaitUntil(
        [] {
          for (const ZombiePtr& zombie : ZombieList(Fight().Zombies())) Fight().RemoveZombie(*zombie);
          return Fight().IsZombieFinish();
        },
        100);
    return static_cast<float>(std::ranges::max(batches));
  }

  // Whether a crate of mutation materials holds any of the first three kinds.
  float FirstMaterialsInAnAirDrop() {
    EnterCamp();
    auto& drop = velkaro::Canvas().ShowModal<KongTouFinishModal>();
    drop.Set(std::make_shared<KongTouInst>(), {.type = KongTouItemType::ShengHuaMaterial, .count = 12});
    drop.SendReward();
    velkaro::Canvas().CloseModal();
    int found = 0;
    for (const char* material : {"1", "2", "3"}) found += Camp().Warehouse().Num(ItemType::CaiLiao, material);
    return found > 0 ? 1 : 0;
  }
  static void ForbidTheFirstMaterials() {
    for (const char* material : {"1", "2", "3"}) {
      RunSetup().AddForbidInventory(InventoryItem::GetNewCaiLiaoItem(material));
    }
  }

  float PaceOfAZombie() {
    EnterCamp();
    BeginNight();
    const ZombiePtr zombie = SpawnZombie(kPlainZombie.Key(), {7, 0});
    Wait(0.1f);
    return zombie->Controller()->Get<NavAgent>().Speed() / zombie->FinalMoveSpeed();
  }

  void Check(const Case& each) {
    SCOPED_TRACE(fmt::format("rule {}", static_cast<int>(each.rule)));
    ForgetChoices();
    StartNewRun();
    const float usual = each.without();
    EXPECT_FLOAT_EQ(each.measure(), usual) << "without the rule";
    if (each.choose) each.choose();
    StartNewRun({.rules = {each.rule}});
    // The tables are loaded afresh with each run.
    const float ruled = each.with(Tables().TbFaZhe[each.rule]);
    // Else the table would hide whether the rule acts at all.
    EXPECT_NE(ruled, usual);
    EXPECT_FLOAT_EQ(each.measure(), ruled) << "with the rule";
    ForgetChoices();
  }
};

TEST_F(RunRulesTest, EachRuleChangesWhatItSaysAndNothingChangesWithoutIt) {
  using enum RuleId;
  const auto one = [] { return 1.0f; };
  const auto none = [] { return 0.0f; };
  const auto never = [](const Row&) { return 0.0f; };
  const auto once = [](const Row&) { return 1.0f; };
  const auto three = [](const Row&) { return 3.0f; };
  const auto param0 = [](const Row& rule) { return static_cast<float>(Int(rule.Param0)); };

  const Case cases[] = {
      {kStartLevel, [] { return Founder()->Level(); }, one, param0},
      {kStartWeaponLevel, [] { return Founder()->Weapon()->Level; }, one, param0},
      {kStartCoins, [] { return Camp().Coins().GetCurrentCoins(); }, [] { return Global(kStartingCoins); },
       param0},
      {kStartFood, [] { return Camp().Warehouse().FoodNum(); }, [] { return Global(kStartingFood); }, param0},
      {kStartWater, [] { return Camp().Warehouse().WaterNum(); }, [] { return Global(kStartingWater); },
       param0},
      {kStartBuilding,
       [] {
         const BuildPtr farm = Camp().FindBuild(kFarm);
         return farm && farm->pos == 4 ? farm->level : 0;
       },
       none, param0,
       [] {
         RunSetup().StartBuildId = kFarm.String();
         RunSetup().StartBuildPos = 4;
       }},
      {kStartItems, [] { return Camp().Warehouse().Num(ItemType::Supplies, kBeer.Key()); }, none, once,
       [] { RunSetup().AddStartInventory(Beer()); }},
      // Whether the beer is ever drawn at random.
      {kForbiddenItems,
       [] {
         int beers = 0;
         for (int draw = 0; draw < 300; ++draw) beers += InventoryItem::RandomSupplierId() == kBeer.Key();
         return beers > 0 ? 1 : 0;
       },
       one, never, [] { RunSetup().AddForbidInventory(Beer()); }},
      {kResponderRoles, UnlockedOf({kSoldierRole, kPoliceRole, kDoctorRole}), none, three},
      {kSpecialistRoles, UnlockedOf({kScientistRole, kEngineerRole, kRangerRole}), none, three},
      {kEnterpriseRoles, UnlockedOf({kThiefRole, kHagglerRole, kAuctioneerRole}), none, three},
      {kCommonGuns, UnlockedOf({kPistol, kShotgun, kAssaultRifle}), none, three},
      {kRareGuns, UnlockedOf({kCrossbow, kSmg, kSniperRifle}), none, three},
      {kVisitorChance, [] { return LoggedChance("survivor", [] { Camp().CalcSurvivorEvent(); }); },
       [] { return Percent(Global(velkaro::kVisitorChance)); },
       [](const Row& rule) { return Percent(Float(rule.Param0)); }},
      // The same roll in a camp as full as the rule counts crowded.
      {kVisitorChance,
       [] {
         SetGlobal(kCrowdedCampSize, "1");
         return LoggedChance("survivor", [] { Camp().CalcSurvivorEvent(); });
       },
       [] { return Percent(Global(kCrowdedVisitorChance)); },
       [](const Row& rule) { return Percent(Float(rule.Param1)); }},
      {kTraderChance, [] { return LoggedChance("trade", [] { Camp().TradeEvent().Calc(); }); },
       [] { return Percent(Global(velkaro::kTraderChance)); },
       [](const Row& rule) { return Percent(Float(rule.Param0)); }},
      {kNoTrader,
       [] {
         SetGlobal(velkaro::kTraderChance, "1");
         Camp().TradeEvent().Calc();
         return Camp().TradeEvent().hasTrader ? 1 : 0;
       },
       one, never},
      {kLongerRange,
       [] {
         Founder()->SetWeapon(InventoryItem::GetNewWeaponItem(kPistol.Key(), 1));
         return Founder()->FinalAttackRange() * 100;
       },
       [] { return static_cast<float>(Tables().TbWeapon[kPistol].AttackRange); },
       [](const Row& rule) { return Tables().TbWeapon[kPistol].AttackRange * (1 + Float(rule.Param0)); }},
      {kGradeAZombies, [] { return FirstDayOfGrade(2, kGradeAZombiesFrom); }, none,
       [](const Row&) { return static_cast<float>(Global(kGradeAZombiesFrom)); }},
      {kGradeSZombies, [] { return FirstDayOfGrade(3, kGradeSZombiesFrom); }, none,
       [](const Row&) { return static_cast<float>(Global(kGradeSZombiesFrom)); }},
      {kNightLength, [] { return FightManager::LevelTime(); }, [] { return Global(velkaro::kNightLength); },
       param0},
      {kAlwaysSpecialNights, [] { return SpecialNightsOfTheFirstThree(); }, none,
       [](const Row&) { return 3.0f; }},
      {kDoubleNightmare,
       [] {
         return std::ranges::count(ManySpecialNights(), ZombieEventTypeEnum::DOUBLE, &ZombieEvent::type) > 0;
       },
       none, once},
      // The most bosses that a night brings.
      {kTwoBosses,
       [] {
         size_t most = 0;
         for (const ZombieEvent& night : ManySpecialNights()) most = std::max(most, night.zombieBoss.size());
         return most;
       },
       one, [](const Row&) { return 2.0f; }},
      // The seconds that a building waits before it can act again at night.
      {kBuildingCooldown, [] { return Camp().HouseBuild()->cooldownTime(); },
       [] { return Camp().HouseBuild()->paramLevelValueInt(0); }, param0},
      // The last day of the rule's first weeks on which visitors are sure to come.
      {kLastVisitorDay, [] { return LastVisitorDayUpTo(GuestListDay()); }, [] { return GuestListDay(); },
       [](const Row& rule) { return static_cast<float>(Int(rule.Param0) - 2); }},
      // Halves go to the even neighbour.
      {kZombieHealthGrowth, [] { return HealthGrowthOfAMauler(); }, [] { return Mauler().HealthGrowth; },
       [](const Row& rule) {
         return std::nearbyint(static_cast<float>(Mauler().HealthGrowth) * Float(rule.Param0));
       }},
  };
  for (const Case& each : cases) Check(each);
}

// These need the camp on its ground.
TEST_F(RunRulesTest, TheDogsComeAndTheZombiesCrowdAndHurry) {
  using enum RuleId;
  const Case cases[] = {
      {kRobotDog, [this] { return DogsInCamp<DogController>(); }, [] { return 0.0f; },
       [](const Row&) { return 1.0f; }},
      {kLogisticsDog, [this] { return DogsInCamp<DogHelpController>(); }, [] { return 0.0f; },
       [](const Row&) { return 1.0f; }},
      // Of its four kinds, three are forbidden.
      {kForbiddenItems, [this] { return FirstMaterialsInAnAirDrop(); }, [] { return 1.0f; },
       [](const Row&) { return 0.0f; }, ForbidTheFirstMaterials},
      // The settings leave out their upper bound, the rule keeps it.
      {kZombieBatches, [this] { return LargestBatch(ZombieEventTypeEnum::NO); },
       [] { return Global(kZombieBatchLimit) - 1; },
       [](const Row& rule) { return ParseIntPair(rule.Param0).hi; }},
      {kZombieBatches, [this] { return LargestBatch(ZombieEventTypeEnum::TIDE); },
       [] { return Global(kTideBatchLimit) - 1; },
       [](const Row& rule) { return ParseIntPair(rule.Param1).hi; }},
      {kFasterZombies, [this] { return PaceOfAZombie(); }, [] { return 1.0f; },
       [](const Row& rule) { return Float(rule.Param0); }},
  };
  for (const Case& each : cases) Check(each);
}

// The cooldown that the rule sets is counted in seconds of the battle, as the night screen shows it, and the
// skill's own description tells it.
TEST_F(RunRulesTest, UnderItsRuleTheHouseActsAgainAfterTheRulesSeconds) {
  PersistentData::SetBool(kNightGuideDoneKey, true);
  StartNewRun({.rules = {RuleId::kBuildingCooldown}});
  const int seconds = ParseInt(Tables().TbFaZhe[RuleId::kBuildingCooldown].Param0);
  SetGlobal(kNightCountdown, "0");
  SetGlobal(velkaro::kNightLength, std::to_string(seconds * 2));
  SetGlobal(kZombieBatchMin, "0");
  SetGlobal(kZombieBatchLimit, "0");
  EnterCamp();
  BeginNightOnScreen();
  Wait(2.2f);
  const std::string cooling = "NightPanel/BuildList/1/Content/Cooling";
  Tap("NightPanel/BuildList/1");
  Wait(0.4f);
  EXPECT_THAT(Text("NightPanel/BuildUse/Mask/Content/Desc"), testing::HasSubstr(fmt::format("{}s", seconds)));
  Tap("NightPanel/BuildUse/Mask/Content/UseBtn");
  EXPECT_EQ(Text(cooling), std::to_string(seconds));
  Wait(static_cast<float>(seconds) - 0.5f);
  EXPECT_EQ(Text(cooling), "1");
  Wait(1);
  EXPECT_FALSE(At(cooling).IsActiveSelf());
}

}  // namespace
}  // namespace velkaro
