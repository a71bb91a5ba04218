// What the field gives back as a night ends: the scene stays for the whole run.

#include <unistd.h>

#include <fstream>
#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "night/field/fight_data.h"
#include "support/battle_test.h"

namespace velkaro {
namespace {

#ifndef __SANITIZE_ADDRESS__
double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  double size = 0;
  double resident = 0;
  statm >> size >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// What a night's zombies and effects hold: blocks, each with a small one beside it that outlives the night.
class NightHoard : public Behaviour {
 public:
  static constexpr size_t kBlock = 64 * 1024;
  static constexpr int kBlocks = 1000;
  std::vector<std::unique_ptr<char[]>> blocks;
};

using DaybreakTest = BattleTest;

TEST_F(DaybreakTest, TheMemoryThatANightFreedGoesBackByMorning) {
  EnterCamp();
  BeginNight();
  StartFightWithoutZombies();
  NightHoard& hoard = FightData::Instance().Self().AddChild("Hoard").Add<NightHoard>();
  std::vector<std::unique_ptr<char[]>> staying;
  for (int i = 0; i < NightHoard::kBlocks; ++i) {
    hoard.blocks.push_back(std::make_unique<char[]>(NightHoard::kBlock));
    std::fill_n(hoard.blocks.back().get(), NightHoard::kBlock, 'x');
    staying.push_back(std::make_unique<char[]>(64));
  }
  const double held = ResidentMegabytes();
  BeginMorning();
  EXPECT_FALSE(FightData::Instance().Self().Find("Hoard"));
  // Of the 64 MB that the hoard held.
  EXPECT_LT(ResidentMegabytes(), held - 40) << "megabytes";
}
#endif

}  // namespace
}  // namespace velkaro
