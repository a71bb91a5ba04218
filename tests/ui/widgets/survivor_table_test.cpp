/*
 * Checks how the survivor table orders its rows and keeps up with changes in the camp. Most tests
 * build a camp whose survivors have the distinct levels 1 to 4, open the table from the day panel
 * and read the order back as a list of levels, so a level serves as a survivor's name. Fields
 * written directly on a survivor need a NotifySurvivorChange before the table is read. Two tests
 * bypass the screen and call the comparison and the sort themselves.
 */
#include "../day/day_fixture.h"
#include "engine/anim/tween.h"
#include "engine/ui/widget.h"
#include "ui/widgets/survivors/survivor_list_modal.h"

namespace velkaro {
namespace {

constexpr std::string_view kTable = "SurvivorListModal/Content/";
constexpr int kAlternationId = 101;

class SurvivorTableTest : public DayTest {
 protected:
  // The founder and three more, of levels 1 to 4.
  void EnterWithFour() {
    for (int level = 2; level <= 4; ++level) Recruit(kDoctorRole, level);
    EnterDay();
    Tap("DayPanel/Bottom/SurvivorPanel/MoreButton");
  }
  static std::string Part(std::string_view part) { return std::string(kTable) + std::string(part); }
  // The order is taken from the rows on screen, whose names are survivor ids, and not from the
  // sorting code.
  std::vector<int> Levels() const {
    std::vector<int> levels;
    for (const std::string& id : RowNames(Part("ScrollBox")))
      levels.push_back(Camp().FindSurvivor(id)->Level());
    return levels;
  }
  Object& Row(const SurvivorInst& survivor) const {
    return At(Part("ScrollBox/Viewport/Content/") + survivor.Id());
  }
  // This relies on distinct levels, as it returns the first match. It returns null when nobody has
  // the level, and callers dereference the result unchecked.
  static SurvivorPtr ByLevel(int level) {
    for (const SurvivorPtr& one : Camp().Survivors()) {
      if (one->Level() == level) return one;
    }
    return nullptr;
  }
};

TEST_F(SurvivorTableTest, ItOpensByLevelHighestFirstAndAHeaderTurnsTheOrderRound) {
  EnterWithFour();
  EXPECT_EQ(Levels(), (std::vector<int>{4, 3, 2, 1}));
  EXPECT_TRUE(IsShown(Part("Head/Th1/SortDown")));
  Tap(Part("Head/Th1"));
  EXPECT_EQ(Levels(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(IsShown(Part("Head/Th1/SortUp")));
  EXPECT_FALSE(IsShown(Part("Head/Th1/SortDown")));
}

TEST_F(SurvivorTableTest, TheStateColumnPutsTheIdleFirstAndTiesGoToTheHigherLevel) {
  EnterWithFour();
  ByLevel(4)->WorkState = SurvivorWorkStateEnum::BUSY;
  ByLevel(1)->WorkState = SurvivorWorkStateEnum::GO_OUT;
  Game().NotifySurvivorChange();
  EXPECT_EQ(Text(Part("Idle/Text")), "Idle: 2");
  EXPECT_EQ(Text(Part("Busy/Text")), "Busy: 2");

  Tap(Part("Head/Th2"));
  // Survivors 3 and 2 are idle and come first, then the one who is out, then the busy one.
  EXPECT_EQ(Levels(), (std::vector<int>{3, 2, 1, 4}));
  EXPECT_FALSE(IsShown(Part("Head/Th1/SortDown")));
  Tap(Part("Head/Th2"));
  // The groups turn round but the tie does not: 3 still stands before 2.
  EXPECT_EQ(Levels(), (std::vector<int>{4, 1, 3, 2}));
}

TEST_F(SurvivorTableTest, EqualInfectionsGoByLevelInEitherDirection) {
  EnterWithFour();
  for (const SurvivorPtr& one : Camp().Survivors()) one->ganRanDu = 0.25f;
  ByLevel(1)->ganRanDu = 0.75f;
  Game().NotifySurvivorChange();
  Tap(Part("Head/Th11"));
  EXPECT_EQ(Levels(), (std::vector<int>{1, 4, 3, 2}));
  Tap(Part("Head/Th11"));
  EXPECT_EQ(Levels(), (std::vector<int>{4, 3, 2, 1}));
}

TEST_F(SurvivorTableTest, TheAttackColumnGoesByFinalAttackAndTiesByLevel) {
  EnterWithFour();
  SurvivorInst& low = *ByLevel(1);
  SurvivorInst& high = *ByLevel(4);
  for (SurvivorInst* one : {&low, &high}) {
    // Weapons are taken away so that equal base attacks give equal final attacks, which the ASSERT
    // below confirms.
    one->SetWeapon(nullptr);
    one->SetAttack(50);
  }
  ASSERT_EQ(low.FinalAttack(), high.FinalAttack());
  // A positive result puts the second argument first, so the higher level wins the tie in both
  // directions.
  EXPECT_GT(SurvivorListModal::Compare(5, 1, low, high), 0);
  EXPECT_GT(SurvivorListModal::Compare(5, -1, low, high), 0);
  low.SetAttack(53);
  EXPECT_LT(SurvivorListModal::Compare(5, 1, low, high), 0);
  EXPECT_GT(SurvivorListModal::Compare(5, -1, low, high), 0);
}

TEST_F(SurvivorTableTest, ASortOfManyNearTiesStaysWhole) {
  // Five levels and three infection values among forty recruits produce many ties. A comparison
  // that contradicts itself could lose or repeat entries, which the permutation check would
  // reveal.
  for (int index = 0; index < 40; ++index)
    Recruit(kDoctorRole, 1 + index % 5)->ganRanDu = 0.01f * (index % 3);
  for (int column = 1; column <= 11; ++column) {
    for (const int sort : {1, -1}) {
      const SurvivorList sorted = SurvivorListModal::Sorted(column, sort);
      EXPECT_TRUE(std::ranges::is_permutation(sorted, Camp().Survivors())) << column;
    }
  }
}

TEST_F(SurvivorTableTest, TheTableFollowsTheCampAndKeepsItsColumn) {
  EnterWithFour();
  Tap(Part("Head/Th2"));
  ByLevel(2)->WorkState = SurvivorWorkStateEnum::ZhiLiao;
  ByLevel(3)->zhiliaoRemainDay = 4;
  const SurvivorPtr leaving = ByLevel(4);
  // The expulsion alone has to refresh the table, as no notification is sent by hand. It also
  // picks up the two fields set just before.
  Camp().QuZhuSurvivor(leaving);
  EXPECT_EQ(Levels(), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(Text(Part("Idle/Text")), "Idle: 2");

  EXPECT_TRUE(Row(*ByLevel(2)).Child("ZhiLiaoIn").IsActive());
  EXPECT_FALSE(Row(*ByLevel(2)).Child("YiZhiIn").IsActive());
  EXPECT_TRUE(Row(*ByLevel(3)).Child("YiZhiIn").IsActive());
  Wait(1.5f);
  EXPECT_LT(Row(*ByLevel(3)).Get<Widget>("GanRan").Opacity(), 0.1f);

  Tap(Part("NengLi/Switch"));
  EXPECT_FALSE(IsShown(Part("Head/Th5")));
  EXPECT_TRUE(IsShown(Part("Head/Th8")));
  EXPECT_TRUE(Row(*ByLevel(1)).Child("Power").IsActive());
  EXPECT_FALSE(Row(*ByLevel(1)).Child("attack").IsActive());
  // Switching the visible columns must leave the rows sorted by state.
  EXPECT_EQ(Levels(), (std::vector<int>{3, 1, 2}));
}

}  // namespace
}  // namespace velkaro
