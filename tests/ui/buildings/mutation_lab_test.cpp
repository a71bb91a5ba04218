/*
 * Plays the mutation lab through taps on its dialogs and checks the result in the camp's own
 * state: the lab's job, the stock, the survivors and the job counter. A test puts its subject into
 * the day with EnterWithSubject, then opens the dialog either by picking from the survivor list or
 * by Set, which fixes the survivor beforehand. A started job sits in Lab().extFunData until
 * PassTheNight has run often enough to finish it. Nights reload the run, so results are read from
 * a survivor looked up again by id, with _subject supplying just that id. The fixture's level 3
 * lab is what the level limits are measured against.
 */
#include "remake_fixture.h"
#include "support/sounds.h"
#include "ui/buildings/remake/build_sheng_hua_remake_modal.h"
#include "ui/buildings/remake/remake_catalogues.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Prefixes that end in a slash take a widget name directly. The list paths have none, because Row
// and RowCount append "/Viewport/Content" themselves.
const std::string kLab = "BuildShengHuaRemakeModal/Content/";
const std::string kSurvivors = kLab + "SurvivorList";
const std::string kMutations = kLab + "Choose/ChooseShengHua/List";
const std::string kDet = kLab + "Choose/ChooseShengHua/Det/";
const std::string kPicker = "DuanZaoChooseCaiLiaoModal/Content/List";

constexpr std::string_view kBloodSac = "1";  // for the vampire
constexpr std::string_view kSinew = "2";
constexpr std::string_view kGland = "3";   // for the plaguebearer
constexpr std::string_view kSpring = "5";  // for weapons

constexpr int kVampire = static_cast<int>(MutationId::kVampire);
constexpr int kPlaguebearer = static_cast<int>(MutationId::kPlaguebearer);

class MutationLabTest : public RemakeTest {
 protected:
  // Enters the day with a subject of that name and mutation, who stays top of the list.
  std::string EnterWithSubject(ShengHuaInst mutation = {}) {
    const SurvivorPtr subject = Recruit(kSoldierRole, 30);
    subject->SetShengHua(mutation);
    // The id is what carries over EnterDay: _subject comes from the camp as it stands afterwards,
    // not from the pointer Recruit gave.
    const std::string id = subject->Id();
    EnterDay();
    _subject = Camp().FindSurvivor(id);
    return _subject->NickNameLocalization();
  }
  // Needs EnterWithSubject first, as it reads _subject. Frames has to run before Row, which
  // searches the rows present at that moment and throws if none matches.
  void OpenOnSubject() {
    BuildShengHuaRemakeModal::Show();
    Frames();
    Tap(Row(kSurvivors, _subject->NickNameLocalization()) + "/ChooseBtn");
  }
  // Row throws when the picker does not offer the material, so a pick also proves that it was on
  // offer.
  void PickMaterial(const std::string& slot, const std::string& name) {
    Tap(slot);
    Tap(Row(kPicker, name));
  }
  std::string MutationName(int id) const { return Translate(TextId(Tables().TbShengHua.Get(id).Name)); }

  SurvivorPtr _subject;
};

TEST_F(MutationLabTest, AMutationIsGivenOverTwoNightsAndLastsThroughReloads) {
  AddMaterial(kBloodSac, 1);
  AddMaterial(kSinew, 1);
  AddMaterial(kSpring, 4);
  const std::string name = EnterWithSubject();
  // Kept so that the check is on the difference; the counter need not start at zero.
  const int64_t jobs = Stats().shengHuaRemakeCounter;
  OpenOnSubject();
  EXPECT_TRUE(IsShown(kLab + "Choose/ChooseShengHua"));
  EXPECT_FALSE(IsShown(kLab + "Choose/ChooseType"));
  // Table entries with an empty name get no row, so they are left out of the expected count.
  EXPECT_EQ(RowCount(kMutations),
            static_cast<int>(std::ranges::count_if(Tables().TbShengHua.DataList(),
                                                   [](auto& row) { return !row.Name.empty(); })));

  Tap(Row(kMutations, MutationName(kVampire)) + "/ChooseBtn");
  EXPECT_TRUE(IsPlaying(AudioId("502")));
  EXPECT_EQ(Text(kDet + "Tip"), "Days to give a mutation: 2.");
  Tap(kDet + "OkBtn");
  EXPECT_FALSE(Lab().extFunData.isBuild) << "nothing starts without the extra material";

  // The recipe's only unit is held back, and weapon materials are not for the lab.
  Tap(kDet + "CaiLiao");
  EXPECT_EQ(RowCount(kPicker), 1);
  Tap(Row(kPicker, "Mutant Sinew"));
  EXPECT_TRUE(IsPlaying(AudioId("2000012")));
  EXPECT_EQ(Text(kDet + "CaiLiao/Text"), "Adds: Mutant Sinew");
  Tap(kDet + "OkBtn");
  EXPECT_TRUE(IsPlaying(AudioId("503")));
  Frames();

  EXPECT_FALSE(Ui().HasModal());
  EXPECT_EQ(Text("UiTip"), name + " has gone into the lab.");
  // Both units, the recipe's and the extra one, are paid when the job starts, not when it ends.
  EXPECT_EQ(Held(kBloodSac) + Held(kSinew), 0);
  EXPECT_EQ(Stats().shengHuaRemakeCounter, jobs + 1);
  EXPECT_EQ(_subject->WorkState, SurvivorWorkStateEnum::SHENGHUA);
  EXPECT_EQ(Lab().extFunData.remainDay, 2);

  // The two days are two nights: after the first the job still runs and the subject is still in
  // the lab, after the second both are free. A given mutation starts at level 1.
  PassTheNight();
  EXPECT_TRUE(Lab().extFunData.isBuild);
  EXPECT_EQ(Camp().FindSurvivor(_subject->Id())->WorkState, SurvivorWorkStateEnum::SHENGHUA);
  PassTheNight();
  const SurvivorPtr subject = Camp().FindSurvivor(_subject->Id());
  EXPECT_FALSE(Lab().extFunData.isBuild);
  EXPECT_EQ(subject->WorkState, SurvivorWorkStateEnum::IN_HOUSE);
  EXPECT_EQ(subject->ShengHua(), (ShengHuaInst{kVampire, 1}));
}

// The extra material stayed picked while the player went back for a mutation made of that same material.
TEST_F(MutationLabTest, AMaterialPickedTwiceNeedsTwoUnits) {
  // One unit of each: the Venom Gland pays the plaguebearer's recipe, which leaves the single
  // Blood Sac free to be picked as the extra.
  AddMaterial(kBloodSac, 1);
  AddMaterial(kGland, 1);
  EnterWithSubject();
  OpenOnSubject();
  // The detour through the plaguebearer is needed. With the vampire chosen, the picker would hold
  // back the only Blood Sac for the recipe.
  Tap(Row(kMutations, MutationName(kPlaguebearer)) + "/ChooseBtn");
  PickMaterial(kDet + "CaiLiao", "Blood Sac");
  Tap(kLab + "Choose/ChooseShengHua/Back");
  Tap(Row(kMutations, MutationName(kVampire)) + "/ChooseBtn");
  EXPECT_EQ(Text(kDet + "CaiLiao/Text"), "Adds: Blood Sac");

  // Recipe and extra now both want a Blood Sac: two needed, one held. The refusal has to come
  // before anything is taken, so the stock stays at 1 and no job starts.
  Tap(kDet + "OkBtn");
  EXPECT_EQ(Text("UiTip"), "Not enough Blood Sac.");
  EXPECT_EQ(Held(kBloodSac), 1);
  EXPECT_FALSE(Lab().extFunData.isBuild);

  // The dialog is still open with its choices intact, so one more unit and a second tap are
  // enough. Both Blood Sacs go, and the Venom Gland of the abandoned choice stays.
  AddMaterial(kBloodSac, 1);
  Tap(kDet + "OkBtn");
  EXPECT_EQ(Held(kBloodSac), 0);
  EXPECT_EQ(Held(kGland), 1);
  EXPECT_EQ(Lab().extFunData.shengHuaId, kVampire);
}

TEST_F(MutationLabTest, AChangeLeavesTheOldMutationOutAndKeepsPartOfItsLevel) {
  // One unit for the recipe and one to spare, which the picker can then offer as the extra.
  AddMaterial(kGland, 2);
  EnterWithSubject({kVampire, 5});
  OpenOnSubject();
  EXPECT_TRUE(IsShown(kLab + "Choose/ChooseType"));
  Tap(kLab + "Choose/ChooseType/RemakeOtherBtn");
  // Row throws when no shown row has the name, so the throw is the proof that the present mutation
  // is not offered.
  EXPECT_THROW(Row(kMutations, MutationName(kVampire)), Error);

  // A tap on the row itself, not on its ChooseBtn, opens a card with details, and OkBtn there
  // makes the same choice. Level 5 carries over as 3, both on this card and on the survivor two
  // nights later.
  Tap(Row(kMutations, MutationName(kPlaguebearer)));
  EXPECT_EQ(Text("BuildShengHuaChooseDetModal/Content/Card/Level"), "Lv.3");
  Tap("BuildShengHuaChooseDetModal/Content/OkBtn");
  PickMaterial(kDet + "CaiLiao", "Venom Gland");
  EXPECT_EQ(Text(kDet + "Tip"), "Days to change the mutation: 2.");
  Tap(kDet + "OkBtn");
  EXPECT_EQ(Held(kGland), 0);
  PassTheNight();
  PassTheNight();
  EXPECT_EQ(Camp().FindSurvivor(_subject->Id())->ShengHua(), (ShengHuaInst{kPlaguebearer, 3}));
}

TEST_F(MutationLabTest, ALevelCannotPassTheLabsOwnNorTen) {
  AddMaterial(kBloodSac, 2);
  AddMaterial(kSinew, 1);
  // The mutation starts level with the lab, at 3, so the next step to 4 is the first one the lab
  // must refuse. The page still previews Lv.4; the refusal comes at OkBtn and costs nothing.
  EnterWithSubject({kVampire, kBuildingLevel});
  OpenOnSubject();
  Tap(kLab + "Choose/ChooseType/LevelUpBtn");
  EXPECT_EQ(Text(kLab + "Choose/LevelUp/ShengHuaItem/Level"), "Lv.4");
  PickMaterial(kLab + "Choose/LevelUp/CaiLiao", "Mutant Sinew");
  Tap(kLab + "Choose/LevelUp/OkBtn");
  EXPECT_EQ(Text("UiTip"), "The lab must be upgraded first: no mutation can pass its level.");
  EXPECT_EQ(Held(kSinew), 1);

  // Raised under the open dialog: the second tap must go by the lab's level at that moment, with
  // the material still picked.
  Lab().level = 4;
  Tap(kLab + "Choose/LevelUp/OkBtn");
  EXPECT_TRUE(Lab().extFunData.isShengHuaLevelUp);
  // Three units were held and two are spent, one Blood Sac for the recipe and the Mutant Sinew,
  // which leaves 1. Raising takes a single night, where giving or changing takes two.
  EXPECT_EQ(Held(kBloodSac) + Held(kSinew), 1);
  PassTheNight();
  EXPECT_EQ(Camp().FindSurvivor(_subject->Id())->ShengHua(), (ShengHuaInst{kVampire, 4}));

  // Set by hand to reach the top without playing the nights. At level 10 the button changes its
  // text, and a tap on it leaves the player on the same page.
  Camp().FindSurvivor(_subject->Id())->SetShengHua({kVampire, 10});
  BuildShengHuaRemakeModal::Show().Set(Camp().FindSurvivor(_subject->Id()));
  EXPECT_EQ(Text(kLab + "Choose/ChooseType/LevelUpBtn/Text"), "Top level");
  Tap(kLab + "Choose/ChooseType/LevelUpBtn");
  EXPECT_TRUE(IsShown(kLab + "Choose/ChooseType"));
}

TEST_F(MutationLabTest, ErasingCostsNothingAndIsNotCounted) {
  // No material is added, and the fixture has emptied the warehouse of them, so a job that starts
  // here cannot have needed one.
  EnterWithSubject({kVampire, 2});
  const int64_t jobs = Stats().shengHuaRemakeCounter;
  BuildShengHuaRemakeModal::Show().Set(_subject);
  EXPECT_FALSE(IsShown(kLab + "Choose/ChooseType/Back"));
  Tap(kLab + "Choose/ChooseType/CancelRemakeBtn");
  Tap(kLab + "Choose/CancelRemake/OkBtn");
  // Id 0 means no mutation is to come out. It would not prove by itself that a job began; the
  // check after the night does.
  EXPECT_EQ(Lab().extFunData.shengHuaId, 0);
  EXPECT_EQ(Stats().shengHuaRemakeCounter, jobs);
  PassTheNight();
  EXPECT_FALSE(Camp().FindSurvivor(_subject->Id())->HasShengHua());
}

TEST_F(MutationLabTest, TheLastSurvivorAtHomeIsSentOnlyFromTheirSheet) {
  EnterWithSubject();
  // Leaves the subject as the last one at home. Comparing pointers works because _subject was
  // itself fetched from this camp after EnterDay.
  for (const SurvivorPtr& survivor : Camp().Survivors()) {
    if (survivor != _subject) survivor->WorkState = SurvivorWorkStateEnum::REST;
  }
  BuildShengHuaRemakeModal::Show();
  Frames();
  // Picked from the list, the last one at home is turned down and the next page stays shut. Opened
  // through Set, the same survivor is accepted below.
  Tap(Row(kSurvivors, _subject->NickNameLocalization()) + "/ChooseBtn");
  EXPECT_EQ(Text("UiTip"), "Somebody has to stay at home and mind the camp.");
  EXPECT_FALSE(IsShown(kLab + "Choose"));
  Ui().CloseModal();

  // Locked on a survivor without a mutation, there is no way back at all.
  BuildShengHuaRemakeModal::Show().Set(_subject);
  EXPECT_TRUE(IsShown(kLab + "Choose/ChooseShengHua"));
  EXPECT_FALSE(IsShown(kLab + "Choose/ChooseShengHua/Back"));
  Tap(Row(kMutations, MutationName(kVampire)) + "/ChooseBtn");
  // Back turns up once a mutation is chosen, as it then has a place to go: the list of mutations,
  // not that of survivors.
  EXPECT_TRUE(IsShown(kLab + "Choose/ChooseShengHua/Back"));
  Tap(kLab + "Choose/ChooseShengHua/Back");
  EXPECT_TRUE(IsShown(kMutations));
}

TEST_F(MutationLabTest, CardsWarnOfAMissingRecipeAndTheCatalogueShowsTheTopLevel) {
  EnterWithSubject();
  // The stock grows from 0 to 1 over the two passes. The dialog is closed at the end of each, so
  // the second one builds its cards from the new stock.
  for (const int held : {0, 1}) {
    SCOPED_TRACE(held);
    AddMaterial(kBloodSac, held);
    OpenOnSubject();
    EXPECT_EQ(IsShown(Row(kMutations, MutationName(kVampire)) + "/Warning"), held == 0);
    Tap(Row(kMutations, MutationName(kVampire)) + "/ChooseBtn");
    EXPECT_EQ(IsShown(kDet + "ShengHuaItem/Warning"), held == 0);
    EXPECT_EQ(IsShown(kDet + "ShengHuaItem/CaiLiao/1/Warning"), held == 0);
    // Nothing picked yet: the slot says so.
    EXPECT_EQ(Text(kDet + "CaiLiao/Text"), "Add a material");
    EXPECT_TRUE(IsShown(kDet + "CaiLiao/Add"));
    EXPECT_FALSE(IsShown(kDet + "CaiLiao/Image"));
    Ui().CloseModal();
  }

  // The material of a mutation's card is the mutation's.
  OpenOnSubject();
  Tap(Row(kMutations, MutationName(kPlaguebearer)) + "/ChooseBtn");
  Tap(kDet + "ShengHuaItem/CaiLiao/1");
  EXPECT_EQ(Text("InventoryDetModal/Content/Name"), "Venom Gland");
  // Two dialogs are stacked, the material's on top of the lab's, and each call closes one.
  Ui().CloseModal();
  Ui().CloseModal();

  BuildShengHuaListModal::Show();
  Frames();
  const std::string list = "BuildShengHuaListModal/Content/List";
  // Held against the whole table, unlike the lab's own list, where unnamed entries are not
  // counted. The cards show level 10 whatever the camp has reached.
  EXPECT_EQ(RowCount(list), static_cast<int>(Tables().TbShengHua.DataList().size()));
  EXPECT_EQ(Text(Row(list, MutationName(kVampire)) + "/Level"), "Lv.10");
  EXPECT_THAT(Text(Row(list, MutationName(kVampire)) + "/Desc"), testing::HasSubstr("35%"));
}

}  // namespace
}  // namespace velkaro
