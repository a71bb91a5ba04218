/*
 * Takes chests through whole errands: dropped, tapped or sent, walked to, opened, interrupted,
 * called off or timed out. Most tests get a chest at the wanted status from Sent, disturb the
 * survivor or the chest, and then compare status, loot, tips and event counts. Waits are set just
 * short of and just past a limit, so changing the globals set by the fixture shifts what they
 * prove. Later tests cover the hint that passes between chests, the end of the night with chests
 * still on the field, and a worker that is no survivor.
 */
#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "app/time_scale.h"
#include "camp/lifetime/stat_data.h"
#include "camp/rewards/reward_manager.h"
#include "combat/healther_attack_ai.h"
#include "combat/healther_move.h"
#include "combat/layers.h"
#include "combat/visuals/healther_bar.h"
#include "engine/anim/skeleton.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "night/chest_fixture.h"
#include "night/zombies/zombie_inst.h"

namespace velkaro {
namespace {

using enum ChestStatus;
using testing::ElementsAre;
using testing::IsEmpty;

class ChestTest : public ChestNightTest {
 protected:
  // Sends survivor 0 directly instead of by a tap, so the choice of the nearest one plays no part
  // and the hint is not marked as learned. It starts at x 3 and has about 3.5 units to walk to a
  // chest dropped at x 6.5.
  Chest& Sent(ChestStatus until = SurvivorMoving) {
    Chest& chest = DropChest(kEast);
    Actor(0).Self().SetPosition({3, 0});
    chest.SetMoveSurvivor(Actor(0));
    WaitForStatus(chest, until);
    return chest;
  }
  // What a stun does: the status first, and then the stop.
  static void Hold(bool held) {
    if (held) {
      Survivor(0).AddFightStatus(EffectFightStatusEnum::DingShen, "test");
    } else {
      Survivor(0).RemoveFightStatus(EffectFightStatusEnum::DingShen, "test");
    }
    Actor(0).SetStop("test", held);
  }
  static const std::vector<RewardItem>& Loot() { return Game().Rewards().RewardItems; }

  // The base constructor has already started the fight when these members are built, so they count
  // only what happens in the test itself. They add up over a whole test, so one that works in
  // rounds has to compare with an earlier value.
  EventCount _opened{Game().OnChestOpened};
  EventCount _interrupted{Game().OnChestOpenIntercept};
  EventCount _finished{Game().OnChestFinish};
  EventCount _won{Game().OnGameEndHandler};
};

TEST_F(ChestTest, ATapSendsTheNearestFreeSurvivorWhoOpensIt) {
  // Held by Ref because the chest is destroyed before the test ends, and the Ref then tests false.
  const Ref<Chest> chest = DropChest(kEast);
  Actor(0).Self().SetPosition({-4, 0});
  Actor(1).Self().SetPosition({4, 0});
  Actor(2).Self().SetPosition({5, 1});
  // Survivor 2 is nearest to the drop point, about 1.8 units against 2.5 for survivor 1, but a
  // stopped one is not free. The tap must pass it over and take survivor 1.
  Actor(2).SetStopMove("test", true);
  TapWorld(chest->Position());
  ASSERT_EQ(chest->NowSurvivorController(), &Actor(1));
  EXPECT_THAT(Survivor(1).ZhanShuIds(), ElementsAre(kOpenChestTactic));
  EXPECT_TRUE(Actor(1).HasIndicateLine("chest") && Actor(1).IsStopControlMove());

  WaitForStatus(*chest, Opening);
  // 2.9 s and then 0.2 s more enclose the 3 s of opening: no loot just before the limit, loot just
  // after it.
  Wait(2.9f);
  EXPECT_THAT(Loot(), IsEmpty());
  Wait(0.2f);
  ASSERT_EQ(Loot().size(), 1);
  EXPECT_THAT(Tip(), testing::HasSubstr(Translate(TextId(Loot()[0].inventoryItem->Name))));
  EXPECT_TRUE(IsPlaying(AudioId("434")));
  EXPECT_TRUE(IsFree(Actor(1)));
  EXPECT_THAT(Survivor(1).ZhanShuIds(), IsEmpty());
  EXPECT_EQ(Stats().openChestCounter, 1);

  // An opened chest stays a while: it is still there about 1 s after opening and gone by 1.3 s.
  // The finish event belongs to its going, not to its opening.
  Wait(0.9f);
  EXPECT_EQ(_finished(), 0);
  Wait(0.3f);
  EXPECT_FALSE(chest);
  EXPECT_EQ(std::tuple(_opened(), _interrupted(), _finished()), std::tuple(1, 0, 1));
}

// A chest that drops before the house, the turret or a fighter keeps its seconds left and its hint over their
// health bars, which lie in the same part of the field.
TEST_F(ChestTest, ItsCountdownIsDrawnOverEveryHealthBar) {
  const Chest& chest = DropChest(kEast);
  const int chestOrder = chest.Self().Child("Canvas").Get<CanvasRoot>().SortingOrder();
  size_t barParts = 0;
  for (const Ref<HealtherBar>& bar : Scene().Root().AllInChildren<HealtherBar>()) {
    for (const Ref<Sprite>& part : bar->Self().AllInChildren<Sprite>()) {
      EXPECT_LT(part->SortingOrder(), chestOrder) << bar->Self().Parent()->Name();
      ++barParts;
    }
  }
  // Makes sure that the loops above compared something; with no bars found they would pass without
  // a single check.
  EXPECT_GT(barParts, 10u);
}

// Over the chest, though, stand the marks that speak of one survivor: the selection mark of the one whose
// tactics are open, who may be the one opening it; and over that mark the survivor's bubble and the tips
// that rise over the field. An order shared with the chest would leave it to where each stands.
TEST_F(ChestTest, ASurvivorsSelectionBubbleAndTipsStandOverIt) {
  const Chest& chest = DropChest(kEast);
  const int chestOrder = chest.Self().Child("Canvas").Get<CanvasRoot>().SortingOrder();
  const int mark = Actor(0).Self().Child("Select").Get<Sprite>().SortingOrder();
  EXPECT_LT(chestOrder, mark);
  for (const Ref<CanvasRoot>& bubble : Actor(0).Self().Child("TalkPanel").AllInChildren<CanvasRoot>()) {
    // The mark is already known to lie over the chest, so being over the mark puts the bubble, and
    // the tips below, over the chest as well.
    EXPECT_LT(mark, bubble->SortingOrder());
  }
  for (const char* tip : {"Prefabs/Game/Night/AttrTip", "Prefabs/Game/Night/DamageText"}) {
    const Object& shown = Instantiate(tip, Scene().Root());
    for (const Ref<CanvasRoot>& canvas : shown.AllInChildren<CanvasRoot>()) {
      EXPECT_LT(mark, canvas->SortingOrder()) << tip;
    }
  }
}

TEST_F(ChestTest, AWeaponIsAnnouncedWithItsLevel) {
  for (const auto& weight :
       {kChestFoodWeight, kChestSuppliesWeight, kChestPropWeight, kChestCoinsWeight, kChestMaterialWeight}) {
    // With these five weights at zero the random draw is left with a weapon, which the expected
    // text needs for its level.
    SetGlobal(weight, "0");
  }
  Sent(Opened);
  const InventoryItem& weapon = *Loot().at(0).inventoryItem;
  EXPECT_EQ(Tip(), Translate(TextId("1994"), {Translate(TextId(weapon.Name)), weapon.Level}));
}

TEST_F(ChestTest, NobodyGoesWhoIsTauntedOnAnErrandOrOnlyHelping) {
  const Chest& chest = DropChest(kEast);
  // Each survivor is kept back by a different cause, so if just one of the three were not heeded,
  // that survivor would go and the chest would not be idle.
  Survivor(0).AddFightStatus(EffectFightStatusEnum::CaoFeng, "test");
  Actor(1).ForceMoveTo(kWest, false, "test");
  Survivor(2).IsHelp = true;
  TapWorld(chest.Position());
  EXPECT_TRUE(chest.IsIdle());
  EXPECT_EQ(Tip(), Translate(TextId("1993")));
}

TEST_F(ChestTest, ASecondTapCallsItOffOnceButNotWithinTheTapLock) {
  const Chest& chest = DropChest(kEast);
  TapWorld(chest.Position());
  // Taken while the errand lasts, because a chest that has been called off no longer names a
  // survivor.
  const HealtherController& sent = *chest.NowSurvivorController();
  TapWorld(chest.Position());
  EXPECT_EQ(chest.Status(), SurvivorMoving);

  // The lock runs out even while the game stands still.
  SetTimeScale(kPauseRequest, TimeScaleLevelEnum::Highest, 0);
  Wait(GlobalSeconds(kTapLockTime));
  TapWorld(chest.Position());
  EXPECT_TRUE(chest.IsIdle());
  EXPECT_EQ(Tip(), Translate(TextId("1996")));
  EXPECT_EQ(_interrupted(), 1);
  EXPECT_TRUE(IsFree(sent));
  EXPECT_THAT(sent.GetHealther()->As<SurvivorInst>()->ZhanShuIds(), IsEmpty());
}

TEST_F(ChestTest, AKnockOutFreesIt) {
  const Chest& chest = Sent(Opening);
  Actor(0).Kill();
  EXPECT_TRUE(chest.IsIdle());
  // Longer than the 3 s of opening, so a countdown that had outlived the survivor would show
  // itself as loot.
  Wait(4);
  EXPECT_THAT(Loot(), IsEmpty());
}

TEST_F(ChestTest, AStunInterruptsTheOpeningWhichStartsAgainAfterwards) {
  const Chest& chest = Sent(Opening);
  // A status that does not stop the survivor must leave the opening alone. The 2 s waited here are
  // part of the 3 s, so the chest is still Opening.
  Survivor(0).AddFightStatus(EffectFightStatusEnum::LiuXue, "test");
  Wait(2);
  EXPECT_EQ(chest.Status(), Opening);

  Hold(true);
  Wait(2);
  EXPECT_EQ(chest.Status(), SurvivorMoving);
  EXPECT_EQ(_interrupted(), 1);
  // An interruption is not a call-off: the survivor keeps the tactic, and with it the errand, for
  // as long as the stun lasts.
  EXPECT_THAT(Survivor(0).ZhanShuIds(), ElementsAre(kOpenChestTactic));

  Hold(false);
  // The opening starts from nothing again. Had the 2 s before the stun been kept, the chest would
  // be open after 1 s more; instead it is still Opening at 2.8 s and open by 3.2 s.
  Wait(2.8f);
  EXPECT_EQ(chest.Status(), Opening);
  Wait(0.4f);
  EXPECT_TRUE(chest.IsOpened());
}

TEST_F(ChestTest, ASurvivorKeptFromItAndCalledOffOpensItWhenSentAgainFromWhereItStands) {
  const Chest& chest = Sent(Opening);
  Hold(true);
  // Gives the chest time to notice the stop and fall back to SurvivorMoving before the tap calls
  // it off.
  Frames(2);
  ASSERT_EQ(chest.Status(), SurvivorMoving);
  TapWorld(chest.Position());
  ASSERT_TRUE(chest.IsIdle());
  // Freed only after the call-off, so nothing is left to resume. The second errand begins with the
  // survivor already at the chest, and the opening has to start without any real walk.
  Hold(false);

  Wait(GlobalSeconds(kTapLockTime));
  TapWorld(chest.Position());
  ASSERT_EQ(chest.NowSurvivorController(), &Actor(0));
  WaitForStatus(chest, Opening);
  Wait(3.1f);
  EXPECT_TRUE(chest.IsOpened());
}

// The button holds nobody back, so nothing would ever send the survivor on again: it calls the errand off,
// and the chest may be tapped again.
TEST_F(ChestTest, TheCloseButtonCallsTheErrandOffAndLetsTheSurvivorGo) {
  for (const ChestStatus from : {SurvivorMoving, Opening}) {
    SCOPED_TRACE(static_cast<int>(from));
    // The event counter runs on through both rounds, so each round measures from its own start.
    const int interrupted = _interrupted();
    Chest& chest = Sent(from);
    TapWorld(chest.Child("Canvas/Close").Position());
    EXPECT_TRUE(chest.IsIdle());
    EXPECT_EQ(chest.NowSurvivorController(), nullptr);
    EXPECT_FALSE(chest.Child("Canvas/Close").IsActive());
    EXPECT_TRUE(IsFree(Actor(0)));
    EXPECT_THAT(Survivor(0).ZhanShuIds(), IsEmpty());
    EXPECT_EQ(Tip(), Translate(TextId("1996")));
    EXPECT_EQ(_interrupted(), interrupted + 1);

    Wait(GlobalSeconds(kTapLockTime));
    TapWorld(chest.Position());
    // It does not matter who goes this time, only that the chest accepts a tap again once the lock
    // has run out.
    ASSERT_NE(chest.NowSurvivorController(), nullptr);
    WaitForStatus(chest, Opening);
    Wait(3.1f);
    EXPECT_TRUE(chest.IsOpened());
  }
}

TEST_F(ChestTest, ItVanishesWhenItsTimeIsUpNotCountingTimeSpentOpening) {
  SetGlobal(kChestLifetime, "6");
  // A full minute of opening, far more than the test lasts, so the chest can leave Opening only
  // through the hold below.
  SetGlobal(kChestOpenTime, "60000");
  const Ref<Chest> chest = Sent(Opening);
  const std::string shown = chest->Get<Label>("Canvas/Time").Text();
  // 10 s is more than the whole lifetime of 6 s. The chest outlives it with its label unchanged,
  // because the countdown rests while somebody is opening.
  Wait(10);
  EXPECT_EQ(chest->Get<Label>("Canvas/Time").Text(), shown);

  // Throws the chest back to SurvivorMoving, where the countdown goes on from the seconds that
  // were left.
  Hold(true);
  WaitForStatus(*chest, Timeout);
  // The label ends at 1 and does not get to 0 by the time the status turns to Timeout.
  EXPECT_EQ(chest->Get<Label>("Canvas/Time").Text(), "1");
  EXPECT_EQ(Tip(), Translate(TextId("1997")));
  Hold(false);
  Wait(1.4f);
  EXPECT_FALSE(chest);
  EXPECT_TRUE(IsFree(Actor(0)));
  EXPECT_THAT(Survivor(0).ZhanShuIds(), IsEmpty());
  EXPECT_THAT(Loot(), IsEmpty());
  // A chest that times out raises the finish event just as an opened one does, though it gives no
  // loot.
  EXPECT_EQ(_finished(), 1);
}

TEST_F(ChestTest, TheHintShowsUntilAChestHasBeenTapped) {
  const Chest& first = DropChest(kWest);
  ASSERT_TRUE(first.Child("Canvas/Tip").IsActive());
  EXPECT_GT(first.Child("Canvas/Tip/Side/Text").Position().x, first.Position().x);
  // A negative determinant would mean mirrored text, which is what turning the hint to the other
  // side with a negative scale would cause.
  EXPECT_GT(first.Child("Canvas/Tip/Side/Text").ToWorld().Determinant(), 0);
  TapWorld(first.Position());
  EXPECT_FALSE(first.Child("Canvas/Tip").IsActive());
  EXPECT_EQ(PersistentData::GetInt(kChestHintKey), 1);
  EXPECT_FALSE(DropChest(kEast).Child("Canvas/Tip").IsActive());
}

TEST_F(ChestTest, ChestsDroppedTogetherShowTheHintOneAtATimeUntilOneIsTapped) {
  const Ref<Chest> first = DropChest(kWest);
  const Chest& second = DropChest(kEast);
  const Chest& third = DropChest({0, 3});
  // The first chest opens and may be gone when this is asked again, hence the Ref and the test for
  // null: a vanished chest counts as showing no hint.
  const auto hinted = [&] {
    std::vector<bool> shown;
    for (const Chest* chest : std::initializer_list<const Chest*>{first.Get(), &second, &third})
      shown.push_back(chest && chest->Child("Canvas/Tip").IsActive());
    return shown;
  };
  EXPECT_THAT(hinted(), ElementsAre(true, false, false));

  // Sent without a tap, as a tactic or the dog sends one: it asks for no tap any more, and hands the hint on.
  Actor(0).Self().SetPosition(first->Position() + Vec2(1, 0));
  first->SetMoveSurvivor(Actor(0));
  EXPECT_THAT(hinted(), ElementsAre(false, true, false));
  // Accepts a chest that is already gone, since an opened one soon destroys itself and its status
  // could then no longer be read.
  WaitUntil([&] { return !first || first->IsOpened(); }, 15, "the first chest open");
  EXPECT_THAT(hinted(), ElementsAre(false, true, false));
  // Only a tap teaches the player, so a chest opened without one leaves the stored key at 0.
  EXPECT_EQ(PersistentData::GetInt(kChestHintKey), 0);

  TapWorld(second.Position());
  EXPECT_EQ(PersistentData::GetInt(kChestHintKey), 1);
  EXPECT_THAT(hinted(), ElementsAre(false, false, false));
}

// Chests that fall on each other lie side by side. The hint, wherever it is, leaves every other chest's
// counter in sight, also when a chest comes to lie beside it later and when it moves on to another chest.
TEST_F(ChestTest, TheHintInAPileOfChestsCoversNoOtherChestsCounter) {
  // Three places with seven chests each make 21 drops, which have to stay below the cap.
  SetGlobal(kChestsPerNightMax, "30");
  const auto rectOf = [](const Object& part) {
    const Widget& widget = part.Get<Widget>();
    // Brings the layout up to date before the rectangle is read, as no frame passes between a drop
    // and the check.
    widget.EnsureLayout();
    return widget.WorldRect();
  };
  const auto coveredCounters = [&] {
    int covered = 0;
    for (const Ref<Chest>& hinted : Fight().AllChests()) {
      const Object& tip = hinted->Child("Canvas/Tip");
      if (!tip.IsActive()) continue;
      std::vector<Rect> parts;
      for (const Ref<Label>& label : tip.AllInChildren<Label>())
        if (label->Self().IsActive()) parts.push_back(rectOf(label->Self()));
      for (const Ref<Image>& arrow : tip.AllInChildren<Image>())
        if (arrow->Self().IsActive()) parts.push_back(rectOf(arrow->Self()));
      for (const Ref<Chest>& other : Fight().AllChests()) {
        if (other == hinted || !other->Child("Canvas/Time").IsActive()) continue;
        const Rect counter = rectOf(other->Child("Canvas/Time"));
        // Counts pairs of a hint part and a foreign counter, so one part that covers two counters
        // adds 2. Only a result of 0 is a pass.
        covered += std::ranges::count_if(parts, [&](const Rect& part) { return part.Overlaps(counter); });
      }
    }
    return covered;
  };
  for (const Vec2 fall : {kEast, kWest, Vec2(0, 3)}) {
    SCOPED_TRACE(fmt::format("{} {}", fall.x, fall.y));
    const Ref<Chest> first = DropChest(fall);
    for (int more = 0; more < 6; ++more) {
      DropChest(fall);
      EXPECT_EQ(coveredCounters(), 0) << more;
    }
    Actor(0).Self().SetPosition(first->Position() + Vec2(1, 0));
    // Sending the hinted chest's survivor moves the hint to another chest in the pile, and the
    // check follows at once, before any frame could rearrange it.
    first->SetMoveSurvivor(Actor(0));
    EXPECT_EQ(coveredCounters(), 0);
    // The chests nobody is sent to run out after their 20 s, well within this limit. The next
    // place then starts with an empty field, and with the hint still unlearned because nothing was
    // tapped.
    WaitUntil([&] { return Fight().AllChests().empty(); }, 30, "the chests gone");
  }
}

// The tactics manager calls off the errand of a unit it sent: the chest waits for a tap again, and asks for
// it when no other chest does.
TEST_F(ChestTest, AHintedChestSentWithoutATapAndCalledOffShowsTheHintAgain) {
  Chest& chest = DropChest(kEast);
  Actor(0).Self().SetPosition({3, 0});
  chest.SetMoveSurvivor(Actor(0));
  EXPECT_FALSE(chest.Child("Canvas/Tip").IsActive());
  chest.Stop(Actor(0));
  ASSERT_TRUE(chest.IsIdle());
  EXPECT_TRUE(chest.Child("Canvas/Tip").IsActive());

  Chest& other = DropChest(kWest);
  // The same errand and call-off as before, but now the other chest holds the hint, and the first
  // must not take it back.
  chest.SetMoveSurvivor(Actor(0));
  ASSERT_TRUE(other.Child("Canvas/Tip").IsActive());
  chest.Stop(Actor(0));
  EXPECT_FALSE(chest.Child("Canvas/Tip").IsActive());
  EXPECT_EQ(PersistentData::GetInt(kChestHintKey), 0);
}

TEST_F(ChestTest, AHintedChestThatVanishesUntappedHandsTheHintOn) {
  SetGlobal(kChestLifetime, "4");
  const Ref<Chest> first = DropChest(kWest);
  // The 2 s between the drops leave the second chest about half of its 4 s when the first one
  // times out, so it is still there to receive the hint.
  Wait(2);
  const Ref<Chest> second = DropChest(kEast);
  EXPECT_FALSE(second->Child("Canvas/Tip").IsActive());
  WaitForStatus(*first, Timeout);
  EXPECT_TRUE(second->Child("Canvas/Tip").IsActive());
  EXPECT_EQ(PersistentData::GetInt(kChestHintKey), 0);
}

TEST_F(ChestTest, AfterTheLastZombieWaitingChestsOpenAndWorkIsFinishedAtOnce) {
  const Chest& waiting = DropChest(kWest);
  const Chest& begun = Sent(Opening);
  Fight().SetGenZombieFinish();
  Wait(0.1f);
  EXPECT_TRUE(waiting.IsOpened() && begun.IsOpened());
  // Two chests are open but the event came once, so it cannot be used to count chests. The loot
  // and the counter in the stats, checked below, come to two.
  EXPECT_EQ(_opened(), 1);
  Wait(1.3f);
  EXPECT_EQ(Loot().size(), 2);
  EXPECT_EQ(Stats().openChestCounter, 2);
  EXPECT_EQ(_won(), 1);
}

TEST_F(ChestTest, AfterTheLastZombieASurvivorOnTheWayIsWaitedForAndCannotBeCalledOff) {
  const Chest& chest = Sent();
  Fight().SetGenZombieFinish();
  TapWorld(chest.Position());
  Wait(0.3f);
  // An idle chest opens by itself within 0.1 s of the last zombie, as the test above shows; this
  // one still waits after 0.3 s and the tap has not freed it.
  EXPECT_EQ(chest.Status(), SurvivorMoving);
  WaitUntil([&] { return _won() > 0; });
  EXPECT_EQ(_opened(), 1);
}

// One way in which a survivor fails to come: the status to start from, what is done to the
// survivor, and how many seconds the chest may take to finish all the same.
struct NoShow {
  const char* name;
  ChestStatus from;
  // A plain function pointer, so the lambdas in the table cannot capture anything and get what
  // they need as arguments.
  void (*keepAway)(Driver&, Chest&, HealtherController&);
  float patience = 1.5f;
};

class NoShowTest : public ChestTest, public testing::WithParamInterface<NoShow> {};

TEST_P(NoShowTest, CannotKeepTheNightFromEnding) {
  Chest& chest = Sent(GetParam().from);
  GetParam().keepAway(*this, chest, Actor(0));
  Frames(2);
  // The case proves something only while the chest still counts on its survivor. The taunt has to
  // throw it back from Opening; the other cases must leave SurvivorMoving as it was.
  ASSERT_EQ(chest.Status(), SurvivorMoving);
  Fight().SetGenZombieFinish();
  WaitUntil([&] { return _finished() > 0; }, GetParam().patience);
  EXPECT_EQ(_won(), 1);
  EXPECT_EQ(Loot().size(), 1);
  // Asked of the survivor and not of its controller, which no longer exists in the case where the
  // figure is destroyed.
  EXPECT_THAT(Survivor(0).ZhanShuIds(), IsEmpty());
}

const NoShow kNoShows[] = {
    {"Taunted", Opening,
     [](auto&, auto&, HealtherController& unit) {
       unit.GetHealther()->AddFightStatus(EffectFightStatusEnum::CaoFeng, "test");
     }},
    {"GoneToOtherWork", SurvivorMoving,
     [](auto&, auto&, HealtherController& unit) {
       // Carries the name of the chest errand but leads to x -6, away from the chest, so the name
       // alone does not show that somebody is coming.
       unit.ForceMoveTo({-6, 0}, false, kChestErrand);
     }},
    {"ErrandDropped", SurvivorMoving,
     [](auto&, auto&, HealtherController& unit) { unit.SetForceMoveFinish(); }},
    {"FigureGone", SurvivorMoving, [](auto&, auto&, HealtherController& unit) { unit.Self().Destroy(); }},
    {"StuckForGood", SurvivorMoving,
     [](auto&, auto&, HealtherController& unit) { unit.SetStopMove("test", true); }, 22},
};

// The name becomes part of the test's name, so each entry needs a different one made of letters
// and digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Chest, NoShowTest, testing::ValuesIn(kNoShows),
                         [](const auto& each) { return each.param.name; });

// Ready to strike the moment that it is let go, and felled by that blow.
class FatalAttack final : public HealtherAttackAI {
  void OnAttackReady() override { _healtherController->Kill(); }
};

TEST_F(ChestTest, AnOpenerFelledAsTheCloseButtonReleasesItFreesTheChest) {
  const Chest& chest = Sent(Opening);
  Actor(0).Child("AttackAI").Add<FatalAttack>();
  TapWorld(chest.Child("Canvas/Close").Position());
  // Shows that the blow really fell during the tap. Without it an idle chest would prove no more
  // than the close button's own test.
  EXPECT_TRUE(Survivor(0).IsDead());
  EXPECT_TRUE(chest.IsIdle());
}

// A controller that belongs to no survivor and does nothing when it dies, which is all that the
// errand of a dog needs here.
class Hound final : public HealtherController {
  void OnDead() override {}
};

TEST_F(ChestTest, TheDogUnpacksItsToolsFirstAndItsChestGetsNoGuard) {
  Object& body = Scene().Root().AddChild("Dog");
  // On the very spot where the chest will drop, so the errand has next to no walk in it.
  body.SetPosition(kEast);
  body.AddChild("Effect");
  const Skeleton& skin = body.AddChild("Skin").Add<Skeleton>("Skeleton/Dog/logistics_SkeletonData");
  body.Add<Collider>(Shape::Circle(Vec2(0), 0.2f), kDogLayer);
  Hound& dog = body.Add<Hound>();
  dog.SetHealther(std::make_shared<Healther>());

  Chest& chest = DropChest(kEast);
  chest.SetMoveSurvivor(dog);
  Survivor(0).AddZhanShu(kGuardChestTactic, true);
  EXPECT_THAT(Fight().Get<ZhanShuManager>().GuardsOf(chest), IsEmpty());

  WaitForStatus(chest, Opening);
  EXPECT_TRUE(skin.IsPlaying("open"));
  // The unpacking comes before the 3 s of opening and is not part of them: the chest is still
  // Opening 2.8 s after the animation's end and open by 3.2 s, while its status says Opening
  // throughout.
  Wait(skin.AnimationLength("open") + 2.8f);
  EXPECT_TRUE(skin.IsPlaying("unlock"));
  EXPECT_EQ(chest.Status(), Opening);
  Wait(0.4f);
  EXPECT_TRUE(chest.IsOpened());
}

}  // namespace
}  // namespace velkaro
