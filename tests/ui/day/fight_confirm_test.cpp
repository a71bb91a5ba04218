/*
 * Tests the dialog that splits the camp into fighters and resters before a night. Gather sets up a
 * camp with known energies and records the ids, Open brings up the dialog, and Split and Row read
 * its two lists back as letters. Moves made in the dialog stay inside it until OkBtn writes them
 * as work states, while locks go straight to the survivors. The tests follow that difference
 * through cancelling, reopening, changes made from dialogs above it and a new rest threshold.
 */
#include "day_fixture.h"
#include "engine/render/picture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"

namespace velkaro {
namespace {

using Work = SurvivorWorkStateEnum;

const std::string kDialog = "FightConfirmModal/Content/";
const std::string kThreshold = "EnergyAutoRestModal/Content/";

// The survivors are called A, B, C... in camp order.
class FightConfirmTest : public DayTest {
 protected:
  // Recruits until there is a survivor for each energy, then fixes the threshold at 30 so that the
  // expected splits can be worked out by hand. Call it once and before Open, Split or Row: it
  // appends to _ids, and the letters stand for positions in that list.
  void Gather(const std::vector<int>& energies) {
    while (Camp().Survivors().size() < energies.size()) Recruit(kDoctorRole);
    EnterDay();
    Camp().autoRestEnergy = 30;
    for (size_t i = 0; i < energies.size(); ++i) Survivor(i).SetEnergy(energies[i]);
    for (const SurvivorPtr& survivor : Camp().Survivors()) _ids.push_back(survivor->Id());
  }
  void Open() {
    Tap("DayPanel/EndButton");
    Frames();
  }
  // "fighters|resters"
  std::string Split() const { return Letters("FightList") + "|" + Letters("RestList"); }
  // Looks up the survivor's present list on each call, because a move changes the path of the row.
  Object& Row(char letter) const {
    const std::string list =
        Letters("FightList").find(letter) != std::string::npos ? "FightList" : "RestList";
    return At(kDialog + list + "/Viewport/Content/" + _ids.at(letter - 'A'));
  }

 private:
  std::string Letters(const std::string& list) const {
    std::string letters;
    // The letter comes from the id's place in _ids. An id that Gather did not record gives the
    // letter after the last one, such as D in a camp of three.
    for (const std::string& id : RowNames(kDialog + list))
      letters += static_cast<char>('A' + (std::ranges::find(_ids, id) - _ids.begin()));
    return letters;
  }

  std::vector<std::string> _ids;
};

// The day has the dialog's picture rasterised ahead, by itself: the dialog shows it as it is alone, unscaled.
TEST_F(FightConfirmTest, ShowsItsPictureAsTheDayHadItRasterisedAhead) {
  EnterDay();
  Open();
  const auto images = At("FightConfirmModal").AllInChildren<Image>();
  // Compares addresses, so it relies on Load giving the same Picture object for the same name.
  const auto vignette = std::ranges::find(images, &Picture::Load("Vignette/Nightfall"),
                                          [](const Ref<Image>& image) { return image->GetPicture(); });
  ASSERT_NE(vignette, images.end());
  const Object& shown = (*vignette)->Self();
  EXPECT_EQ(shown.AsWidget()->LocalRect().Size(), Vec2(316));
  EXPECT_NEAR(shown.ToWorld().MaxScale(), Ui().Self().ToWorld().MaxScale(), 1e-4f);
}

TEST_F(FightConfirmTest, ProposesRestForTheTiredAndTheLockedButKeepsOneFighter) {
  struct Case {
    std::array<int, 3> energies;
    std::string locked;
    std::string split;
  };
  Gather({100, 100, 100});
  // Both lists run from most to least energy, with ties in camp order. An energy of exactly 30
  // still fights. In the third case 10, 25 and 25 are all below 30, so B, the first of the
  // strongest, is kept as the fighter. In the last case everybody is locked and B, with 90, has to
  // fight all the same.
  for (const Case& evening :
       {Case{{20, 25, 80}, "", "C|BA"}, Case{{30, 29, 30}, "", "AC|B"}, Case{{10, 25, 25}, "", "B|CA"},
        Case{{100, 50, 60}, "A", "CB|A"}, Case{{50, 90, 60}, "ABC", "B|CA"}}) {
    for (size_t i = 0; i < 3; ++i) {
      Survivor(i).SetEnergy(evening.energies[i]);
      Survivor(i).isLockRest = evening.locked.find(static_cast<char>('A' + i)) != std::string::npos;
    }
    Open();
    EXPECT_EQ(Split(), evening.split);
    Tap(kDialog + "CancelBtn");
  }
  // B was just proposed as a fighter in spite of the lock, and the proposal must not clear it.
  EXPECT_TRUE(Survivor(1).isLockRest);
}

TEST_F(FightConfirmTest, MovesAreLostOnCancelAndLocksAreKept) {
  Gather({90, 80, 20});
  Open();
  Tap(Row('A').Child("DownBtn"));
  EXPECT_EQ(Split(), "B|AC");
  EXPECT_EQ(Text(kDialog + "FightNum") + Text(kDialog + "RestNum"), "Fighting: 1Resting: 2");
  // B is the last fighter left, so the move is refused with a tip and the split stays.
  Tap(Row('B').Child("DownBtn"));
  EXPECT_EQ(Split(), "B|AC");
  EXPECT_EQ(Text("UiTip"), "Somebody has to stay up and fight");

  Tap(Row('A').Child("LockBtn"));
  Tap(Row('A').Child("UnlockBtn"));
  EXPECT_FALSE(Survivor(0).isLockRest);
  Tap(Row('A').Child("LockBtn"));
  Tap(Row('C').Child("LockBtn"));
  // Moving a locked rester up to fight also takes the lock off.
  Tap(Row('C').Child("UpBtn"));
  EXPECT_FALSE(Survivor(2).isLockRest);
  EXPECT_EQ(Split(), "BC|A");

  // A tap beside the dialog cancels it. On reopening, C with 20 rests again because the move up is
  // lost, while A with 90 rests only because the lock was kept.
  TapAt({20, 20});
  EXPECT_EQ(Camp().InHouseSurvivors().size(), 3u);
  Open();
  EXPECT_EQ(Split(), "B|AC");
  EXPECT_TRUE(Row('A').Child("UnlockBtn").IsActive());
}

TEST_F(FightConfirmTest, OkWritesTheWorkOfThoseAtHomeOnly) {
  Gather({90, 20, 20, 80, 10});
  // BUSY counts as at home here: C with 20 becomes REST and D with 80 becomes IN_HOUSE. E is
  // ZhiLiao, takes no part in the split and keeps that state.
  Survivor(2).WorkState = Survivor(3).WorkState = Work::BUSY;
  Survivor(4).WorkState = Work::ZhiLiao;
  Open();
  const EventCount changes(Game().OnSurvivorChange);
  Tap(kDialog + "OkBtn");
  std::vector<Work> work;
  for (const SurvivorPtr& survivor : Camp().Survivors()) work.push_back(survivor->WorkState);
  EXPECT_THAT(work,
              testing::ElementsAre(Work::IN_HOUSE, Work::REST, Work::REST, Work::IN_HOUSE, Work::ZhiLiao));
  // Four survivors are written, but listeners hear of it once.
  EXPECT_EQ(changes(), 1);
}

TEST_F(FightConfirmTest, WithNobodyAtHomeOkTellsNobodyAndStillEndsTheDay) {
  Gather({90});
  Survivor(0).WorkState = Work::ZhiLiao;
  Open();
  EXPECT_EQ(Split(), "|");
  const EventCount changes(Game().OnSurvivorChange);
  Tap(kDialog + "OkBtn");
  EXPECT_EQ(changes(), 0);
  EXPECT_TRUE(At("ChangePanel").IsActive());
}

// The split starts as A against D, C and B. D and A then drop out while the help dialog is on top,
// which leaves B with 10 and C with 20, both below 30, so C is promoted. Since _ids keeps
// everybody Gather recorded, the letters do not shift when A goes.
TEST_F(FightConfirmTest, ThoseWhoLeaveFromADialogAboveAreForgottenAndSomebodyStillFights) {
  Gather({90, 10, 20, 25});
  Open();
  Tap(kDialog + "Help");
  Survivor(3).WorkState = Work::ZhiLiao;
  Camp().QuZhuSurvivor(Camp().Survivors().front());
  Tap("EnergyHelpModal/Content/Close");
  EXPECT_EQ(Split(), "C|B");
  EXPECT_EQ(Text(kDialog + "FightNum") + Text(kDialog + "RestNum"), "Fighting: 1Resting: 1");
  Tap(kDialog + "OkBtn");
  EXPECT_EQ(Camp().InHouseSurvivors().size(), 1u);
}

TEST_F(FightConfirmTest, ANewThresholdReplacesThePlayersMoves) {
  SetGlobal(kAutoRestMin, "27");
  SetGlobal(kAutoRestMax, "35");
  Gather({90, 80, 34});
  Camp().autoRestEnergy = 33;
  Open();
  Tap(Row('B').Child("DownBtn"));

  Tap(kDialog + "AutoRest");
  // Each tap takes off 5 but stops at the minimum: 33 goes to 28, then to 27 instead of 23, and
  // stays there.
  for (const char* value : {"28", "27", "27"}) {
    Tap(kThreshold + "ValueBg/ReduceBtn");
    EXPECT_EQ(Text(kThreshold + "ValueBg/Value"), value);
  }
  EXPECT_FALSE(At(kThreshold + "ValueBg/ReduceBtn").Get<Button>().IsInteractable());
  // Close drops the new value, so the threshold is still 33 and B, moved down by hand, stays among
  // the resters.
  Tap(kThreshold + "Close");
  EXPECT_EQ(Camp().autoRestEnergy, 33);
  EXPECT_EQ(Split(), "AC|B");

  Tap(kDialog + "AutoRest");
  // 33 plus 5 would be 38, so it stops at the maximum of 35. Once confirmed, the split is worked
  // out afresh: C with 34 now rests and B, with 80, is back among the fighters.
  Tap(kThreshold + "ValueBg/AddBtn");
  EXPECT_FALSE(At(kThreshold + "ValueBg/AddBtn").Get<Button>().IsInteractable());
  Tap(kThreshold + "OkBtn");
  EXPECT_EQ(Text(kDialog + "AutoRest/Value"), "35");
  EXPECT_EQ(Split(), "AB|C");
}

TEST_F(FightConfirmTest, OnlyFightersWhoNeedAWeaponAreMarkedUnarmed) {
  Gather({90, 90, 90, 10});
  // B, C and D all lose their weapons, but C has a mutation that does without one and D rests with
  // 10, which leaves B alone to be marked.
  for (const size_t unarmed : {1, 2, 3}) Survivor(unarmed).SetWeapon(nullptr);
  Survivor(2).SetShengHua({static_cast<int>(MutationId::kJuggernaut), 1});
  Open();
  for (const char letter : {'A', 'B', 'C', 'D'})
    EXPECT_EQ(Row(letter).Child("NoWeapon").IsActive(), letter == 'B') << letter;
}

TEST_F(FightConfirmTest, OnlyAWorkingDormitoryAddsToTheRecovery) {
  Erect(kDormitory);
  Gather({90});
  BuildInst& dormitory = *Camp().SuSheBuild();
  // Returns what is added on top of the base gain. The number is shown after a leading character
  // that has to be cut off before parsing, and escape closes the dialog so that the next call
  // opens a fresh one.
  const auto preview = [&] {
    Open();
    const int gain = ParseInt(Text(kDialog + "RestRecovery/Num").substr(1));
    Key("escape");
    return gain - Global(kRestEnergyGain);
  };
  EXPECT_EQ(preview(), dormitory.suSheAddEnergy());
  dormitory.status = BuildStatus::Destroy;
  EXPECT_EQ(preview(), 0);
}

TEST_F(FightConfirmTest, TheEnergyHintNeedsATiredFighterAndReturnsUntilItIsAnswered) {
  Gather({100, 10});
  Open();
  EXPECT_FALSE(At(kDialog + "GuideEnergy").IsActive());
  Tap(kDialog + "CancelBtn");

  // One point below 100 is enough for the hint. Escape does not count as an answer, so the hint is
  // back on the next opening; Help hides it and marks it seen.
  Survivor(0).SetEnergy(99);
  Open();
  Key("escape");
  Open();
  EXPECT_TRUE(At(kDialog + "GuideEnergy").IsActive());
  Tap(kDialog + "Help");
  EXPECT_FALSE(At(kDialog + "GuideEnergy").IsActive());
  EXPECT_TRUE(IsSeen(SK_GuideEnergy));
}

}  // namespace
}  // namespace velkaro
