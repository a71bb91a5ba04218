/*
 * Checks, for every zombie in the table, which skeleton its portrait loads and where the figure
 * ends up.
 */
#include "ui/widgets/zombie_portrait.h"

#include "config/tables.h"
#include "engine/anim/skeleton.h"
#include "support/ui_test.h"

namespace velkaro {
namespace {

using ZombiePortraitTest = UiTest;

TEST_F(ZombiePortraitTest, EveryKindHasOneAndOnlyTheBeetleAndTheCrowAreMoved) {
  const Vec2 usual{3, -10};
  const std::map<std::string, Vec2> moved{{"10", {25, -10}}, {"11", {3, -30}}};
  for (const cfg::Zombie& zombie : Tables().TbZombie.DataList()) {
    auto& figure = OnCanvas(R"(<Box at="3 -10"/>)").Add<Skeleton>();
    ShowZombiePortrait(zombie, figure);
    // The underscore closes the number: without it, zombie 1 would also accept the skeleton of
    // zombie 10 or 11.
    EXPECT_THAT(figure.Data().path, testing::HasSubstr("zombie" + zombie.Id + "_"));
    EXPECT_EQ(figure.Self().AnchoredPosition(), moved.contains(zombie.Id) ? moved.at(zombie.Id) : usual);
  }
}

}  // namespace
}  // namespace velkaro
