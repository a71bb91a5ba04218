/*
 * Checks which zombies a night brings, when and where they come, and how their objects are pooled
 * and used again. The schedule tests run whole nights through RunSchedule, which notes each
 * arrival and each countdown tick, and then compare batch sizes, bosses and kinds. The pool tests
 * spawn and remove single zombies by hand and look at what the next user of an object finds, and
 * at whether the night still ends when a zombie dies early or cannot be made.
 */
#include <set>

#include "combat/healther_move.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tweens.h"
#include "engine/io/files.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/camera.h"
#include "zombie_fixture.h"

namespace velkaro {
namespace {

using testing::Each;
using testing::ElementsAre;
using NightType = ZombieEventTypeEnum;

// Whole schedules, whose zombies are taken away as soon as they have been noted.
class ZombieScheduleTest : public ZombieTest, public Tracked {
 protected:
  // Second is the number of countdown ticks heard before the arrival, so 0 means before the first
  // tick. The position is copied at once, because the zombie is soon taken off the field.
  struct Arrival {
    ZombiePtr zombie;
    int second;
    Vec2 position;
  };

  // Plays one night from start to finish and leaves its record in the two vectors. It can be
  // called several times in a test: RenewLife drops the handlers of the run before, which would
  // otherwise note everything twice.
  void RunSchedule(NightType type, int seconds) {
    RenewLife();
    _arrivals.clear();
    _countdown.clear();
    SetGlobal(kNightLength, std::to_string(seconds));
    Camp().ZombieEvent().type = type;
    Game().OnGenZombieTimeCountDown.Connect(this, [this](int left) { _countdown.push_back(left); });
    Game().OnNightNewHealther.Connect(this, [this](Healther& unit) {
      _arrivals.push_back({std::static_pointer_cast<ZombieInst>(unit.shared_from_this()),
                           static_cast<int>(_countdown.size()), unit.Controller()->Position()});
    });
    FightData::Instance().ClearFightData();
    Frames();
    BeginEmptyNight();
    Game().StartGame();
    // The field is cleared at every poll and only then is the schedule asked whether it is done,
    // so no zombie lives long enough to affect the night.
    WaitUntil([] { return ClearField(), Fight().IsZombieFinish(); }, 100);
  }

  // Gives the different sizes that occurred, bosses left out. A second without a batch would add a
  // 0 to the set, so a result such as 1 and 2 also says that no second was skipped; an ordinary
  // zombie after the last tick makes at() throw.
  std::set<int> BatchSizes() const {
    std::vector<int> sizes(_countdown.size());
    for (const Arrival& arrival : _arrivals) {
      if (!arrival.zombie->IsBoss()) ++sizes.at(arrival.second);
    }
    return {sizes.begin(), sizes.end()};
  }

  // In order of arrival, so the tests check the sequence along with the seconds.
  std::vector<std::string> Bosses() const {
    std::vector<std::string> bosses;
    for (const auto& [zombie, second, position] : _arrivals) {
      if (zombie->IsBoss()) bosses.push_back(fmt::format("{} at {}", zombie->DataId(), second));
    }
    return bosses;
  }

  std::set<std::string> Kinds() const {
    std::set<std::string> kinds;
    for (const Arrival& arrival : _arrivals) kinds.insert(arrival.zombie->DataId());
    return kinds;
  }

  // Puts a trap in use that holds this kind, which keeps it out of the coming nights.
  static void Trap(const std::string& kind) {
    PropUseInst::Param caught;
    caught.ZombieId = kind;
    Camp().AddUsingProp(kZombieTrap, 3, true, caught);
  }

  std::vector<Arrival> _arrivals;
  std::vector<int> _countdown;
};

TEST_F(ZombieScheduleTest, ABatchComesEachSecondFromJustBeyondTheScreen) {
  const float start = Time().Now();
  RunSchedule(NightType::NO, 4);
  EXPECT_THAT(_countdown, ElementsAre(3, 2, 1, 0));
  EXPECT_NEAR(Time().Now() - start, 4, 0.3f);
  // The postman's total equals the number of arrivals, so nothing else came.
  EXPECT_EQ(Game().Tonight().ZombieIdToStat["1"].total, static_cast<int>(_arrivals.size()));
  for (const Arrival& arrival : _arrivals) {
    // Each one appears in a strip up to 1 wide around the view; the 0.01 allows for rounding at
    // both edges.
    EXPECT_FALSE(Camera::View().Grown(-0.01f).Contains(arrival.position));
    EXPECT_TRUE(Camera::View().Grown(1.01f).Contains(arrival.position));
    EXPECT_EQ(arrival.zombie->Level(), Camp().ZombieLevel());
  }

  OpenRule(RuleId::kNightLength);
  EXPECT_EQ(FightManager::LevelTime(), ParseInt(Tables().TbFaZhe[RuleId::kNightLength].Param0));
}

TEST_F(ZombieScheduleTest, TheSettingsExcludeTheirUpperBoundAndTheRunRuleIncludesIt) {
  SetGlobal(kZombieBatchMin, "1");
  SetGlobal(kZombieBatchLimit, "3");
  SetGlobal(kTideBatchMin, "4");
  SetGlobal(kTideBatchLimit, "6");
  // Param0 is the range for an ordinary night and Param1 the one for a double night, both ends
  // included: 2,3 gives 2 and 3, whereas the settings 1 and 3 give 1 and 2.
  TablesUtil::SetCell("TbFaZhe", "13", "Param0", "2,3");
  TablesUtil::SetCell("TbFaZhe", "13", "Param1", "6,7");
  const auto sizesOf = [&](NightType type) {
    // Twenty batches make it very unlikely that one of only two possible sizes fails to turn up.
    RunSchedule(type, 20);
    return BatchSizes();
  };
  EXPECT_THAT(sizesOf(NightType::BOSS), ElementsAre(1, 2));
  EXPECT_THAT(sizesOf(NightType::TIDE), ElementsAre(4, 5));
  OpenRule(RuleId::kZombieBatches);
  EXPECT_THAT(sizesOf(NightType::NO), ElementsAre(2, 3));
  EXPECT_THAT(sizesOf(NightType::DOUBLE), ElementsAre(6, 7));
}

TEST_F(ZombieScheduleTest, KindsComeFromThoseAtLargeAndAnOutbreakHasOnlyOne) {
  // Kind 8 is then trapped and kind 3 loses its name, and either is enough to be left out. Kind 1
  // comes without having been added and makes up more than half.
  for (const char* kind : {"2", "5", "8", "3"}) Camp().AddNewZombieToStorage(kind);
  Trap("8");
  TablesUtil::SetCell("TbZombie", "3", "Name", "");
  RunSchedule(NightType::TIDE, 30);
  EXPECT_THAT(Kinds(), ElementsAre("1", "2", "5"));
  const int plain = Game().Tonight().ZombieIdToStat["1"].total;
  EXPECT_GT(plain * 2, static_cast<int>(_arrivals.size()));

  Camp().ZombieEvent().zombieBossDataId = "5";
  // An outbreak ignores this boss: Kinds counts bosses too, so a 2 would show up in the result.
  Camp().ZombieEvent().zombieBoss = {{"2", 1}};
  RunSchedule(NightType::BIG, 3);
  EXPECT_THAT(Kinds(), ElementsAre("5"));
}

TEST_F(ZombieScheduleTest, BossesComeAtTheirSecondsWithTheDayForALevel) {
  Camp().AddNewZombieToStorage("2");
  // Set apart from the day, to show that a boss takes its level from the day and not from here.
  Camp().zombieLevel = 9;
  Trap("8");
  // Pairs of kind and second, out of order on purpose. Those at 4 and -1 fall outside a night of 3
  // seconds and are dropped, while 3 itself still counts. The trapped 8 is replaced by 2, one of
  // the kinds at large.
  Camp().ZombieEvent().zombieBoss = {{"5", 3}, {"3", 1}, {"8", 1}, {"1", 0}, {"1", 4}, {"1", -1}};
  const EventCount announced(Game().OnGenZombieBoss);
  RunSchedule(NightType::DOUBLE, 3);
  EXPECT_THAT(Bosses(), ElementsAre("1 at 0", "3 at 1", "2 at 1", "5 at 3"));
  EXPECT_EQ(announced(), 4);
  EXPECT_EQ(_arrivals.back().zombie->Level(), Camp().Day());

  // A night of no length has no batches, but its boss at second 0 still comes.
  RunSchedule(NightType::BOSS, 0);
  EXPECT_THAT(Bosses(), ElementsAre("1 at 0"));
  EXPECT_EQ(_arrivals.size(), 1u);
}

TEST_F(ZombieScheduleTest, OnlyTheFirstNightOfEachSpecialKindIsLogged) {
  Camp().ZombieEvent().zombieBossDataId = "5";
  const size_t before = Camp().LogInsts().size();
  for (const NightType type : {NightType::NO, NightType::DOUBLE}) RunSchedule(type, 0);
  EXPECT_EQ(Camp().LogInsts().size(), before);

  for (const auto& [type, entry] : {std::pair{NightType::BOSS, LogTypeEnum::FirstZombieBoss},
                                    {NightType::TIDE, LogTypeEnum::FirstZombieTide},
                                    {NightType::BIG, LogTypeEnum::FirstZombieBig}}) {
    // Each special night is run twice, and the total below allows one entry for each of the three
    // types.
    RunSchedule(type, 0);
    RunSchedule(type, 0);
    EXPECT_TRUE(Camp().HasLogInst(entry));
  }
  EXPECT_EQ(Camp().LogInsts().size(), before + 3);
}

using ZombiePoolTest = ZombieTest;

TEST_F(ZombiePoolTest, AReusedObjectKeepsNothingOfItsLastLife) {
  BeginEmptyNight();
  const ZombiePtr boss = Spawn("4", kFarField, true);
  Object& object = boss->Controller()->Self();
  const Object& marker = object.Child("HealthBar/Health/Boss");
  EXPECT_EQ(object.Scale(), Vec2(2));
  // The boss is doubled in size, but this child keeps its world scale of 1, so its own scale must
  // differ and has to be reset for the next user.
  EXPECT_EQ(object.Child("AttackAI").WorldScale(), Vec2(1));
  EXPECT_TRUE(marker.IsActive());
  Wait(0.1f);
  // Leaves a tween of one second running when the boss is killed, and the removal then breaks off
  // the fade as well. Either could go on working on the object in its next life.
  TweenScale(object, 0.5f, 1);
  boss->Controller()->Kill();
  Wait(0.3f);
  // As a changeling goes: without the death that would hide the marker.
  Fight().RemoveZombie(*boss);
  EXPECT_EQ(boss->Controller(), nullptr);

  const ZombiePtr next = Spawn("4");
  // Without the same object the checks below would prove nothing.
  ASSERT_EQ(&next->Controller()->Self(), &object);
  // Longer than the tween that was left over, so a tween or fade that had survived would by now
  // have changed the size or removed the zombie.
  Wait(1.2f);
  EXPECT_THAT(Fight().Zombies(), ElementsAre(next));
  EXPECT_EQ(object.Name(), "zombie-4-" + next->Id());
  EXPECT_EQ(object.Scale(), Vec2(1));
  EXPECT_EQ(object.Child("AttackAI").Scale(), Vec2(1));
  EXPECT_FALSE(marker.IsActiveSelf());
  EXPECT_EQ(object.Get<Skeleton>("Skin").GetColor(), Color());
  EXPECT_TRUE(object.Get<NavAgent>().HasAvoidance());
  EXPECT_LT(object.Position().x, kFarField.x - 0.5f);
}

// The first of two new zombies takes the object that older left in the pool. While it is being set
// up, the handler slays newer, and the second zombie has to wait for that object. With the first
// slain too, nobody is alive, yet the night may not be won, because one zombie is still to come.
TEST_F(ZombiePoolTest, AZombieThatDiesWhileItsBatchIsBeingSetUpNeverJoinsTheLiving) {
  SetGlobal(kChestsPerNightMax, "0");
  BeginEmptyNight();
  const ZombiePtr older = Spawn("2");
  const ZombiePtr newer = Spawn("2");
  Slay(older);
  Frames();
  const EventCount wins(Game().OnGameEndHandler);
  // The first of the batch takes the rested object, and its set-up frees the one that the second must wait
  // for.
  const auto creator = std::make_shared<SpotCreator>(kFarField);
  Tracked once;
  Game().OnNightNewHealther.Connect(once, [&] {
    // Disconnects the handler on its first call, so that the arrival of the second zombie does not
    // slay newer again.
    once.RenewLife();
    Slay(newer);
  });
  Fight().GenZombie("2", 2, false, creator);
  Slay(creator->made);
  Fight().SetGenZombieFinish();
  EXPECT_FALSE(Fight().hasZombie());
  EXPECT_FALSE(Fight().IsZombieFinish());
  EXPECT_EQ(wins(), 0);

  // Now the waiting one joins, alone; the first, already dead, must not turn up in the list. Its
  // death is what wins the night.
  Frames(3);
  ASSERT_THAT(Fight().Zombies(), ElementsAre(creator->made));
  Slay(creator->made);
  EXPECT_EQ(wins(), 1);
}

TEST_F(ZombiePoolTest, AZombieThatCannotBeMadeDoesNotHoldUpTheNight) {
  struct Broken : IZombieCreator {
    // Fails while the zombie is being placed. The error must be reported, and the zombie no longer
    // counted as one to wait for, or the fight would never end.
    bool OnSetPosition(Object&) override { throw Error("No room"); }
  };
  BeginEmptyNight();
  Fight().GenZombie("2", 1, false, std::make_shared<Broken>());
  Fight().SetGenZombieFinish();
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("No room")));
  EXPECT_FALSE(Game().IsInFight);
}

TEST_F(ZombiePoolTest, AKindWithoutATemplateLooksLikeThePostman) {
  const std::string path = "GenerateDatas/json/common_tbzombie.json";
  std::string table = ReadFile(AssetPath(path));
  const std::string last = R"("id": "30")";
  // Renames the last row, which gives a kind that is in the table but has no template of its own.
  // The table has to be loaded before the night begins.
  table.replace(table.find(last), last.size(), R"("id": "31")");
  TablesUtil::Load({{"common_tbzombie", table}});
  BeginEmptyNight();
  EXPECT_THAT(Spawn("31")->Controller()->SkeletonAnimation()->Data().path, testing::HasSubstr("zombie1_"));
}

TEST_F(ZombiePoolTest, TheKindredScentHidesALivingSurvivorFromSomeZombies) {
  const SurvivorPtr scented = Camp().Survivors().front();
  scented->SetShengHua({static_cast<int>(MutationId::kKindredScent), 1});
  TablesUtil::SetCell("TbShengHua", "8", "Level1", "0.3");
  BeginNight();
  // Clears the field first, so that the count covers just the hundred zombies made by this call.
  const auto fooledOfAHundred = [&] {
    ClearField();
    Frames();
    Fight().GenZombie("2", 100);
    return std::ranges::count_if(
        Fight().Zombies(), [&](const ZombiePtr& zombie) { return zombie->IsIgnoreTarget(scented->Id()); });
  };
  // A chance of 0.3 gives about 30 in a hundred, with a spread of about 4.6, so the bounds lie
  // more than three spreads away on either side.
  EXPECT_THAT(fooledOfAHundred(), testing::AllOf(testing::Gt(15), testing::Lt(45)));
  scented->SetIsDead(true);
  // Once the survivor is dead the chance no longer applies, so not a single new zombie has the id
  // on its list.
  EXPECT_EQ(fooledOfAHundred(), 0);
}

}  // namespace
}  // namespace velkaro
