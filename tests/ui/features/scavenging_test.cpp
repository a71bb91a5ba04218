/*
 * Plays the clearing of camp piles through the day screens, from the tap on a heap to what its
 * find does to the camp. The fixture readies a camp of at least three survivors, its first pile
 * and a worker, and the tests change these before they open a dialog. A pile lives twice: as data
 * in Camp().LaJis and as a view that LaJis looks up by that data. Clearing goes on over many
 * frames, so tests wait for LaJiState::Finish before they touch the bubble. The tests of effects
 * skip the walk and open the result screen directly.
 */
#include "../day/day_fixture.h"
#include "camp/game_manager.h"
#include "camp/outings/la_ji_inst.h"
#include "camp/save_checks.h"
#include "combat/healther_controller.h"
#include "config/day_rows.h"
#include "config/global_keys.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "night/field/field_screens.h"
#include "night/piles/la_ji_mono.h"
#include "night/piles/la_jis.h"
#include "night/walkers/free_walk.h"
#include "rules/my_util.h"

namespace velkaro {
namespace {

using testing::HasSubstr;

const std::string kPileDialog = "LaJiModal/Content/";
// Rows of the chooser are named by survivor id, so the id and a child's name are appended to this
// path.
const std::string kChoice = "LaJiChooseSurvivorModal/Content/List/Viewport/Content/";
const std::string kResult = "LaJiFinishModal/Content/";

using enum LaJiRewardTypeEnum;

class ScavengingTest : public DayTest {
 protected:
  // Three survivors are the least the tests can do with: one to work, one who is tired and one who
  // is busy. They are recruited before the day screen is entered. LaJis.at(0) throws if the camp
  // starts without a pile.
  ScavengingTest() {
    while (Camp().Survivors().size() < 3) Recruit(kDoctorRole);
    EnterDay();
    _pile = Camp().LaJis.at(0);
    _worker = Camp().Survivors().front();
  }

  // Lays a pile of that kind in the camp, to be opened with its worker.
  std::shared_ptr<LaJiInst> PileOf(LaJiRewardTypeEnum reward, int type, int size) const {
    // The pile must be in Camp().LaJis before Refresh, which gives it the view that Mono-style
    // lookups need. RewardItems is left as made, so a test that wants goods sets them itself.
    auto pile = std::make_shared<LaJiInst>();
    pile->Type = type;
    pile->Size = size;
    pile->RewardType = reward;
    Camp().LaJis.push_back(pile);
    LaJis::Instance().Refresh();
    return pile;
  }
  // Looked up anew at each call and dereferenced at once, so it may be used only while the pile
  // still has a view. Once a cleared pile has been opened and frames have run, the lookup comes
  // back empty.
  LaJiMono& Mono() const { return *LaJis::Instance().PileOf(*_pile); }
  void TapPile() { TapWorld(Mono().Self().Position()); }

  std::shared_ptr<LaJiInst> _pile;
  SurvivorPtr _worker;
};

TEST_F(ScavengingTest, AWorkerPickedInTheDialogClearsThePileAndTheFindIsBookedAsTheResultOpens) {
  _pile->Type = 2;
  _pile->RewardType = Coin;
  _pile->RewardItems = {RewardItem(InventoryItem::GenJinbiItem(), 75)};
  _worker->SetEnergy(80);
  _worker->ganRanDu = 0.2f;
  const int coins = Camp().Coins().GetCurrentCoins();

  TapPile();
  EXPECT_EQ(Text(kPileDialog + "CostTip"),
            fmt::format("Clearing it adds {} infection.", MyUtil::ToPercentShow(_pile->Data().GanranAdd)));
  // Agreeing is barred until a worker has been picked.
  EXPECT_FALSE(At(kPileDialog + "OkBtn").Get<Button>().IsInteractable());
  Tap(kPileDialog + "Survivor");
  Tap(kChoice + _worker->Id() + "/AddBtn");
  EXPECT_EQ(Text(kPileDialog + "SurvivorName/Text"), _worker->NickNameLocalization());
  Tap(kPileDialog + "OkBtn");
  EXPECT_FALSE(Ui().HasModal());
  // Both costs, though only the infection was named.
  EXPECT_EQ(_worker->Energy(), 80 - _pile->Data().EnergyCost);
  EXPECT_FLOAT_EQ(_worker->ganRanDu, 0.2f + _pile->Data().GanranAdd);

  // The dialog closes at once, but the worker still has to clear the heap, and the bubble tapped
  // next belongs to the finished state.
  WaitUntil([&] { return Mono().State() == LaJiState::Finish; });
  TapWorld(Mono().Child("Canvas/Finish").Position());
  EXPECT_EQ(Camp().Coins().GetCurrentCoins(), coins + 75);
  // Opening the result takes the pile out of the camp's data at once, while its view is checked
  // for absence only after more frames.
  EXPECT_EQ(std::ranges::count(Camp().LaJis, _pile), 0);
  EXPECT_EQ(RowNames(kResult + "List").size(), 1);
  // Closing it by the mask keeps the coins: they were booked when it opened.
  Key("escape");
  EXPECT_FALSE(Ui().HasModal());
  EXPECT_EQ(Camp().Coins().GetCurrentCoins(), coins + 75);
  Frames();
  EXPECT_FALSE(LaJis::Instance().PileOf(*_pile));
}

// A heap near the top of the field would have its bubble under the trader's button, which may also come after
// the pile was cleared: the bubble goes below the heap, where it can still be tapped, and turns its tail up
// to the heap. Away from the button it is back above, pointing down.
TEST_F(ScavengingTest, TheBubbleOfAClearedPileKeepsClearOfTheScreensControls) {
  _worker->SetEnergy(100);
  TapPile();
  Tap(kPileDialog + "Survivor");
  Tap(kChoice + _worker->Id() + "/AddBtn");
  Tap(kPileDialog + "OkBtn");
  WaitUntil([&] { return Mono().State() == LaJiState::Finish; });
  Object& bubble = Mono().Child("Canvas/Finish");
  const Image& image = bubble.Get<Image>();
  // The bubble's and the heap's places are taken together while the bubble stands above; their
  // difference is the offset that underTheTrader relies on.
  const Vec2 above = bubble.Position();
  const Vec2 home = Mono().Self().Position();
  EXPECT_EQ(image.GetPicture(), &Picture::Load("Camp/mark-loot"));

  // The trader is set before the panel is shown, so that its button is there to be measured.
  Camp().TradeEvent().hasTrader = true;
  Ui().ShowPanel("DayPanel");
  const Vec2 trader = Camera::ToWorld(At("DayPanel/TradeBtn").Get<Widget>().WorldRect().Center());
  const auto underTheTrader = [&] {
    // Puts the heap where a bubble above it would land on the button's centre. With home (0, 0),
    // above (0, 2) and trader (3, 4), the heap goes to (3, 2), and its bubble would stand at (3,
    // 4).
    Mono().Self().SetPosition(home + trader - above);
    // The bubble does not change sides in the same instant as the heap moves, so time passes
    // before it is looked at.
    Wait(0.6f);
  };
  underTheTrader();
  EXPECT_EQ(image.GetPicture(), &Picture::Load("Camp/mark-loot-below"));
  const Rect heap = Mono().Child(std::to_string(_pile->DataId())).Get<Sprite>().WorldBounds();
  // The tip of the tail is the picture's anchor, so it must be worked out from the picture now
  // shown: the two pictures point opposite ways.
  const Vec2 tip = bubble.Get<Widget>().WorldRect().At(image.GetPicture()->Anchor());
  EXPECT_NEAR(tip.x, heap.Center().x, 0.01f);
  EXPECT_GT(heap.min.y - tip.y, 0);
  EXPECT_LT(heap.min.y - tip.y, 0.1f);

  Mono().Self().SetPosition(home);
  Wait(0.6f);
  EXPECT_EQ(image.GetPicture(), &Picture::Load("Camp/mark-loot"));
  EXPECT_EQ(bubble.Position(), above);

  underTheTrader();
  // The tap proves that the bubble is truly within reach below the heap, and not covered by the
  // button.
  Tap(bubble);
  EXPECT_TRUE(IsShown("LaJiFinishModal"));
}

// Short or tall, the heap has its bubble just over its top, or, out of reach there, just under its foot.
TEST_F(ScavengingTest, TheBubbleOfAClearedPileKeepsTheSameGapToAnyHeap) {
  Camp().TradeEvent().hasTrader = true;
  const Vec2 home = Mono().Self().Position();
  for (int type = 1; type <= 2; ++type) {
    for (int size = 1; size <= LaJiInst::kSizes; ++size) {
      const std::shared_ptr<LaJiInst> pile = PileOf(Coin, type, size);
      SCOPED_TRACE(pile->DataId());
      LaJiMono& mono = *LaJis::Instance().PileOf(*pile);
      // Every heap starts from the same place, one where its bubble has room above.
      mono.Self().SetPosition(home);
      // Clearing costs energy, so the worker is refilled for every heap; otherwise the later ones
      // could find him too tired.
      _worker->SetEnergy(100);
      _worker->Controller()->Get<FreeWalk>().ClearLaJi(*pile);
      WaitUntil([&] { return mono.State() == LaJiState::Finish; });
      const Widget& bubble = mono.Get<Widget>("Canvas/Finish");
      const Image& image = bubble.Self().Get<Image>();
      // Measures from the heap's edge to the tip on whichever side the bubble is, positive when
      // the two don't overlap. A heap from y 1 to 3 with its tip at 3.05 above, or at 0.95 below,
      // gives 0.05 both times.
      const auto gap = [&] {
        const Rect heap = mono.Child(std::to_string(pile->DataId())).Get<Sprite>().WorldBounds();
        const Vec2 tip = bubble.WorldRect().At(image.GetPicture()->Anchor());
        EXPECT_NEAR(tip.x, heap.Center().x, 0.01f);
        return image.GetPicture() == &Picture::Load("Camp/mark-loot") ? tip.y - heap.max.y
                                                                      : heap.min.y - tip.y;
      };
      ASSERT_EQ(image.GetPicture(), &Picture::Load("Camp/mark-loot"));
      const float above = gap();
      Ui().ShowPanel("DayPanel");
      const Vec2 trader = Camera::ToWorld(At("DayPanel/TradeBtn").Get<Widget>().WorldRect().Center());
      mono.Self().SetPosition(mono.Self().Position() + trader - bubble.Self().Position());
      Wait(0.6f);
      ASSERT_EQ(image.GetPicture(), &Picture::Load("Camp/mark-loot-below"));
      const float below = gap();
      EXPECT_NEAR(above, below, 0.005f);
      EXPECT_GT(below, 0);
      // The pile leaves the data first and Refresh follows, so that the next heap doesn't share
      // the place with this one.
      std::erase(Camp().LaJis, pile);
      LaJis::Instance().Refresh();
      Frames();
    }
  }
}

TEST_F(ScavengingTest, TheChoiceLeavesOutBusyWorkersAndRefusesTiredOnes) {
  const SurvivorPtr tired = Camp().Survivors().at(1);
  // One point short of the cost is the nearest case that must be refused.
  tired->SetEnergy(_pile->Data().EnergyCost - 1);
  tired->ganRanDu = 1;
  // The third survivor counts as busy by his id in this set alone, and so gets no row, whereas the
  // tired one is listed and refused on the tap.
  LaJis::Instance().WorkingSurvivorIds.insert(Camp().Survivors().at(2)->Id());

  TapPile();
  Tap(kPileDialog + "Survivor");
  EXPECT_THAT(RowNames("LaJiChooseSurvivorModal/Content/List"),
              testing::UnorderedElementsAre(_worker->Id(), tired->Id()));
  EXPECT_THAT(At(kChoice + tired->Id() + "/Energy").Get<Label>().Text(), HasSubstr("#EB4040"));
  EXPECT_THAT(At(kChoice + tired->Id() + "/GanRan").Get<Label>().Text(), HasSubstr("#EB4040"));
  EXPECT_THAT(At(kChoice + _worker->Id() + "/GanRan").Get<Label>().Text(), HasSubstr("#F8BD3D"));
  Tap(kChoice + tired->Id() + "/AddBtn");
  EXPECT_EQ(Text("UiTip"), "Too tired to clear this pile");
  EXPECT_TRUE(IsShown("LaJiChooseSurvivorModal"));
  Tap("LaJiChooseSurvivorModal/Content/Close");
  // The chooser was closed without a pick, so the refused survivor must not have been taken over
  // as the worker.
  EXPECT_FALSE(At(kPileDialog + "OkBtn").Get<Button>().IsInteractable());
}

TEST_F(ScavengingTest, EffectPilesWorkOnTheWorkerOrTheZombies) {
  int levelUps = 0;
  Game().OnSurvivorLevelUp.Connect(Owner::Forever(), [&] { ++levelUps; });
  // PileOf adds a pile and opening it removes it again, so the count must be back here after the
  // four effects.
  const size_t piles = Camp().LaJis.size();

  _worker->ganRanDu = 0.05f;
  Screens().OpenClearedPile(PileOf(GanRan, 2, 3), _worker);
  // A cure of size 3 takes off three times kPileCurePerSize, but the infection stops at zero. The
  // message still names the full cure.
  EXPECT_EQ(_worker->ganRanDu, 0);
  EXPECT_TRUE(IsShown(kResult + "Mask") && !IsShown(kResult + "List"));
  EXPECT_EQ(Text(kResult + "Name"), fmt::format("Infection down by {}: {} is now at 0%.",
                                                MyUtil::ToPercentShow(3 * Global(kPileCurePerSize)),
                                                _worker->NickNameLocalization()));
  Tap(kResult + "OkBtn");

  const int level = _worker->Level();
  Screens().OpenClearedPile(PileOf(LevelUp, 1, 3), _worker);
  EXPECT_EQ(_worker->Level(), level + 3);
  // Three levels gained at once are announced by one signal, not by three.
  EXPECT_EQ(levelUps, 1);
  Tap(kResult + "OkBtn");

  _worker->SetEnergy(100);
  Screens().OpenClearedPile(PileOf(Energy, 1, 2), _worker);
  // The gain comes on top of 100: that value is no ceiling here.
  EXPECT_EQ(_worker->Energy(), 100 + 2 * Global(kPileEnergyPerSize));
  Tap(kResult + "OkBtn");

  const int reduced = Camp().zombieLevelReduce;
  Screens().OpenClearedPile(PileOf(ZombieLevelReduce, 1, 2), _worker);
  EXPECT_EQ(Camp().zombieLevelReduce, reduced + 2);
  EXPECT_EQ(Text(kResult + "Name"),
            fmt::format("Zombie level down by 2: it is now {}.", Camp().ZombieLevel()));
  EXPECT_EQ(Camp().LaJis.size(), piles);
  Tap(kResult + "OkBtn");

  // No further than a save keeps.
  Camp().zombieLevelReduce = kLargestStoredAmount - 1;
  // From one below the limit, a reduction of 2 would end one above it; it is cut off at the limit
  // instead.
  Screens().OpenClearedPile(PileOf(ZombieLevelReduce, 1, 2), _worker);
  EXPECT_EQ(Camp().zombieLevelReduce, kLargestStoredAmount);
}

}  // namespace
}  // namespace velkaro
