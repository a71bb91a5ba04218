#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "night/soak_fixture.h"
#include "rules/damage_context.h"
#include "rules/healther_skill_handler.h"

namespace velkaro {
namespace {

constexpr float kLongestNight = 900;  // game seconds
constexpr int kNightTypes = 5;

// What one survivor does and suffers in a night, counted from their own hits.
class Tally final : public HealtherSkillHandler {
 public:
  void OnCauseDamageAfter(DamageContext&, int damage) override { dealt += damage; }
  void OnDamageAfter(DamageContext& hit) override {
    taken += static_cast<double>(std::max(0.0f, hit.damage.Update()));
  }

  int64_t dealt = 0;
  double taken = 0;
};

struct Outcome {
  bool won = false;
  int kills = 0;      // by the one survivor
  int campKills = 0;  // by everybody
  int64_t dealt = 0;
  double taken = 0;
  int healthLeft = 0;  // the one survivor's, at the night's end
  int healthLost = 0;  // everybody's who fought, the fallen counting in full
  int fallen = 0;
  int buildingLoss = 0;
};

// The same night of one camp, fought with and without one survivor's mutation or one weapon's feature, to
// weigh what each does where it acts. A measurement rather than a check: it measures when VELKARO_WORTH names
// the file to write one line a night to, VELKARO_WORTH_SEEDS how many seeds (100 by default) and
// VELKARO_WORTH_ONLY, if given, which changes (such as "m3,none:2"), and VELKARO_WORTH_GROWN how many kills
// or wounds of earlier nights a ghoul's or a carapace's lasting gain has already counted (none by default). A
// line holds the change, its weapon, the difficulty, the level, the seed and the outcome's fields in their
// order. Without VELKARO_WORTH it plays a quick sample of one seed, so that the measurement keeps working.
class NightWorthTest : public SoakNightTest {
 protected:
  struct Change {
    std::string name;
    int mutation = 0;
    int feature = 0;
    std::string weapon{kNailBat.Key()};
    // Work that a unit of electricity would finish today: the fallen turret's repair, the main house's
    // upgrade.
    std::optional<BuildId> hurried;
  };

  // The camp of day 25, with the mutation or the feature on the first survivor at home, who carries the
  // weapon of the change at the survivor's level.
  SurvivorPtr FoundCamp(uint64_t seed, const Change& change, int level) {
    _dice = RandomStream(seed);
    BootToTitle({.seed = seed});
    StartLateRun();
    Camp().difficultId = _difficulty;
    PlanNight(static_cast<ZombieEventTypeEnum>(_dice.Range(0, kNightTypes)));
    const SurvivorPtr subject = Camp().InHouseSurvivors().front();
    subject->SetShengHua({});
    const ItemPtr weapon = InventoryItem::GetNewWeaponItem(change.weapon, subject->Level());
    if (change.feature > 0) weapon->FeatureInst = {change.feature, level};
    subject->SetWeapon(weapon);
    if (change.mutation > 0) subject->SetShengHua({change.mutation, level});
    // A ghoul or a carapace given some nights before has grown by what its kills or wounds added since.
    if (subject->ShengHua().Is(MutationId::kGhoul))
      subject->initHealthSum = _grownBy * subject->ShengHua().LevelParam();
    if (subject->ShengHua().Is(MutationId::kCarapace))
      subject->defenseSum = _grownBy * subject->ShengHua().LevelParam();
    if (change.hurried == kTurret) Camp().FindBuild(kTurret)->status = BuildStatus::Normal;
    if (change.hurried == kMainHouse) Camp().LevelUpBuild(kMainHouse);
    // The camp comes back from its save.
    EnterCamp();
    return Camp().FindSurvivor(subject->Id());
  }

  Outcome FightNight(const SurvivorPtr& subject) {
    std::map<const BuildInst*, int> durable;
    for (const BuildPtr& build : Camp().Builds()) durable[build.get()] = build->durable;
    const EventCount wins(Game().OnGameEndHandler);
    BeginNight();
    StartFight();
    const auto tally = std::make_shared<Tally>();
    const std::shared_ptr<HealtherSkillHandler> handler = tally;
    const float start = Time().Now();
    std::map<SurvivorPtr, int> fighters;  // with their health as they took to the field
    while (wins() == 0 && Fight().DeadNum() == 0 && Time().Now() - start < kLongestNight) {
      // A survivor's skills are made anew as they take to the field.
      if (std::ranges::count(subject->SkillHandlers, handler) == 0) subject->SkillHandlers.push_back(handler);
      for (const SurvivorPtr& survivor : Camp().Survivors()) {
        if (survivor->IsFight()) fighters.try_emplace(survivor, survivor->Health());
      }
      Wait(0.25f);
    }
    Outcome night{.won = wins() > 0, .dealt = tally->dealt, .taken = tally->taken};
    night.healthLeft = subject->IsDead() ? 0 : subject->Health();
    for (const auto& [id, stat] : Game().Tonight().SurvivorIdToStat) {
      night.campKills += stat.KillCount;
      if (id == subject->Id()) night.kills = stat.KillCount;
    }
    for (const auto& [survivor, health] : fighters) {
      night.fallen += survivor->IsDead();
      night.healthLost += health - (survivor->IsDead() ? 0 : survivor->Health());
    }
    for (const BuildPtr& build : Camp().Builds()) {
      night.buildingLoss += std::max(0, durable[build.get()] - build->durable);
    }
    return night;
  }

  std::string DescribeField() const override { return {}; }

  int _difficulty = 3;
  int _grownBy = 0;  // kills or wounds
};

TEST_F(NightWorthTest, OneNightWithAndWithoutEachMutationAndFeature) {
  const char* out = std::getenv("VELKARO_WORTH");
  const char* seeds = out ? std::getenv("VELKARO_WORTH_SEEDS") : "1";
  const char* only = out ? std::getenv("VELKARO_WORTH_ONLY") : "m5,f1,turret,none:2";
  const char* levelText = std::getenv("VELKARO_WORTH_LEVEL");
  const int level = levelText ? std::atoi(levelText) : 1;
  if (const char* difficulty = std::getenv("VELKARO_WORTH_DIFFICULTY")) _difficulty = std::atoi(difficulty);
  if (const char* grown = std::getenv("VELKARO_WORTH_GROWN")) _grownBy = std::atoi(grown);

  std::vector<Change> changes;
  for (const cfg::ShengHua& row : Tables().TbShengHua.DataList()) {
    changes.push_back({.name = fmt::format("m{}", row.Id), .mutation = row.Id});
  }
  for (const cfg::WeaponFeature& row : Tables().TbWeaponFeature.DataList()) {
    const std::string weapon =
        row.WeaponType == 0 ? std::string(kNailBat.Key()) : fmt::to_string(row.WeaponType);
    changes.push_back({.name = fmt::format("f{}", row.Id), .feature = row.Id, .weapon = weapon});
  }
  changes.push_back({.name = "turret", .hurried = kTurret});
  changes.push_back({.name = "house", .hurried = kMainHouse});
  // A plain survivor with each weapon that a change comes on.
  std::set<std::string> weapons;
  for (const Change& change : std::vector(changes)) {
    if (weapons.insert(change.weapon).second) {
      changes.push_back({.name = "none:" + change.weapon, .weapon = change.weapon});
    }
  }

  std::ofstream file;
  if (out) file.open(out, std::ios::app);
  std::ostringstream sample;
  std::ostream& lines = out ? static_cast<std::ostream&>(file) : sample;
  const int count = seeds ? std::atoi(seeds) : 100;
  for (const Change& change : changes) {
    if (only && fmt::format(",{},", only).find(fmt::format(",{},", change.name)) == std::string::npos)
      continue;
    for (int seed = 0; seed < count; ++seed) {
      const SurvivorPtr subject = FoundCamp(7000 + seed, change, level);
      const Outcome night = FightNight(subject);
      lines << fmt::format("{},{},{},{},{},{},{},{},{},{:.0f},{},{},{},{}\n", change.name, change.weapon,
                           _difficulty, level, seed, night.won, night.kills, night.campKills, night.dealt,
                           night.taken, night.healthLeft, night.healthLost, night.fallen, night.buildingLoss)
            << std::flush;
      EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << change.name << " on seed " << seed;
    }
  }
  if (!out) {
    EXPECT_EQ(std::ranges::count(sample.str(), '\n'), 4) << sample.str();
  }
}

}  // namespace
}  // namespace velkaro
