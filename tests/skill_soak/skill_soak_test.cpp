/*
 * Plays randomly drawn camps through one or two nights each, and fails when a unit stays held too
 * long, a survivor's weapon is swapped or an error is logged. FoundCamp draws the camp from a
 * seed. FightNight then runs the night, with Meddle stirring up the field and WatchHolds timing
 * what holds each unit, and after a win it waits for everybody to come free. Holds is the one
 * definition of being held, shared by the timing during the night, the check after it and the text
 * of a failure.
 */
#include <fmt/ranges.h>

#include <map>
#include <set>

#include "app/time_scale.h"
#include "combat/healther_attack_ai.h"
#include "combat/healther_move.h"
#include "engine/scene/scene.h"
#include "night/dogs/dog_controller.h"
#include "night/dogs/dog_help_controller.h"
#include "night/soak_fixture.h"
#include "night/survivors/survivor_controller.h"
#include "skills/props/prop_effects.h"

namespace velkaro {
namespace {

// Both the number of test instances and the stride between one instance's seeds, so no two
// instances play the same seed: instance 3 plays 3, 11, 19 and so on.
constexpr int kShards = 8;
constexpr int kNightTypes = 5;
constexpr int kNightsInARow = 2;
constexpr int kHighestTraitLevel = 10;
// The jump leads are missing because they do nothing on the field.
constexpr PropId kFieldProps[] = {kFlashFreezer, kShieldDome, kSuppressantGas, kHazmatSpray,
                                  kScarecrowKit, kBarrierNet, kPetrolBarrel,   kShrinkRay};
// Game seconds
constexpr float kLongestNight = 900;
constexpr float kLongestHold = 60;
constexpr float kLongestAftermath = 20;

// Whole nights in which every ability, feature, mutation, supply and prop may meet every other.
class SkillSoakTest : public SoakNightTest, public testing::WithParamInterface<int> {
 protected:
  void FoundCamp(uint64_t seed) {
    // Reseeding comes first because the draws below and those during the nights follow from it.
    // Adding, removing or moving a draw changes what the later ones give, and so what a seed
    // stands for.
    _dice = RandomStream(seed);
    BootToTitle({.seed = seed});
    RunOptions run;
    for (const RuleId rule : {RuleId::kRobotDog, RuleId::kLogisticsDog, RuleId::kFasterZombies}) {
      if (OneIn(2)) run.rules.push_back(rule);
    }
    StartNewRun(run);

    // One level serves the recruits and the weapons, and bounds the zombies' level: a camp at 12
    // may meet zombies of level 1 to 15.
    const int level = _dice.RangeInclusive(1, 12);
    for (int recruits = _dice.Range(0, 8); recruits > 0; --recruits) {
      Recruit(RoleId(_dice.Pick(Tables().TbRole.DataList()).Id), level);
    }
    for (const SurvivorPtr& survivor : Camp().Survivors()) Outfit(*survivor, level);
    for (const cfg::Build& kind : Tables().TbBuild.DataList()) {
      if (kind.Id != kMainHouse && OneIn(2)) Erect(BuildId(kind.Id), _dice.RangeInclusive(1, 4));
    }
    for (const cfg::Zombie& kind : Tables().TbZombie.DataList()) {
      if (kind.Id != kPlainZombie && OneIn(3)) Camp().AddNewZombieToStorage(kind.Id);
    }
    Camp().zombieLevel = _dice.RangeInclusive(1, level + 3);
    EnterCamp();
  }

  void Outfit(SurvivorInst& survivor, int level) {
    if (!OneIn(5)) survivor.SetWeapon(RandomFeaturedWeapon(level));
    if (!OneIn(3)) {
      // Any id between these two may be drawn, so the ids from the first to the last must all be
      // mutations.
      const int mutation = _dice.RangeInclusive(static_cast<int>(MutationId::kVampire),
                                                static_cast<int>(MutationId::kKindredScent));
      survivor.SetShengHua({mutation, _dice.RangeInclusive(1, kHighestTraitLevel)});
    }
    for (int supplies = _dice.Range(0, 4); supplies > 0; --supplies) {
      const SupplyId supply{_dice.Pick(InventoryItem::SuppliesList())->Id};
      survivor.AddSupplierEffect(SupplierEffect::CreateEffect(supply), 1);
    }
  }

  ItemPtr RandomFeaturedWeapon(int level) {
    const cfg::WeaponFeature& feature = _dice.Pick(Tables().TbWeaponFeature.DataList());
    std::string kind = fmt::to_string(feature.WeaponType);
    // A feature of weapon type 0 goes on any weapon, so the kind is drawn from the whole weapon
    // table. Any other type is itself the weapon's id.
    const bool fitsAny = kind == "0";
    if (fitsAny) kind = _dice.Pick(Tables().TbWeapon.DataList()).Id;
    ItemPtr weapon = InventoryItem::GetNewWeaponItem(kind, level);
    weapon->FeatureInst = {feature.Id, _dice.RangeInclusive(1, kHighestTraitLevel)};
    return weapon;
  }

  // Tells whether it was won. A loss is fought on from once, as the loss screen allows.
  bool FightNight() {
    const EventCount wins(Game().OnGameEndHandler);
    std::vector<std::pair<SurvivorPtr, ItemPtr>> arms;
    for (const SurvivorPtr& survivor : Camp().Survivors()) arms.emplace_back(survivor, survivor->Weapon());
    // A hold that a survivor still had when the last night ended would otherwise be timed from
    // that night, and could fail this one at once.
    _heldSince.clear();
    bool dogsCounted = false;
    const bool won = FightUntilDecided(kLongestNight, [&] {
      // The exchange yields false on the first call alone, so the dogs are counted once a night
      // and not at every look.
      if (!std::exchange(dogsCounted, true)) _tally["dogs"] += static_cast<int>(Dogs().size());
      Meddle();
      return WatchHolds();
    });
    if (!won) return false;

    const float end = Time().Now();
    // Time passes before the first look, since the win itself may leave units held for a moment.
    // After that it looks once a second, for about 20 seconds at most.
    do Wait(1);
    while (!IsEverybodyFree() && Time().Now() - end < kLongestAftermath);
    EXPECT_TRUE(IsEverybodyFree()) << DescribeField();
    EXPECT_EQ(wins(), 1);
    ResetTimeScale();
    BeginMorning();
    for (const auto& [survivor, weapon] : arms) {
      // Whoever has left the camp's list is passed over. The others must hold the very item they
      // had before the night, not just one of the same kind.
      if (std::ranges::count(Camp().Survivors(), survivor) > 0) {
        EXPECT_EQ(survivor->Weapon(), weapon);
      }
    }
    return true;
  }

  void Meddle() {
    if (OneIn(30)) SetTimeScale(kSpeedRequest, TimeScaleLevelEnum::Normal, _dice.Range(1.0f, 3.0f));
    if (OneIn(20)) {
      StartPropEffect(InventoryItem::GetNewPropItem(_dice.Pick(kFieldProps).String())->PropData());
      ++_tally["props used"];
    }
    const auto actors = SurvivorManager::Instance().AllSurvivors();
    if (actors.empty() || !OneIn(10)) return;
    SurvivorController& actor = *_dice.Pick(actors);
    if (actor.Survivor().CheckIsFight() && actor.FightMove() && !actor.IsStopControlMove()) {
      actor.Move()->MoveTo(FightManager::RandomPosInScreen(), GlobalSeconds(kMoveOrderTime));
    }
  }

  // A hold that is never lifted need not keep the night from ending, so each is timed.
  bool WatchHolds() {
    // Built anew at each look from the holds seen now, so one that was lifted in between loses its
    // start and is timed afresh if it returns. A hold first seen at second 100 still passes at 160
    // and fails at the first look after that.
    std::map<std::pair<HealtherPtr, std::string>, float> heldSince;
    for (const HealtherPtr& unit : Units()) {
      for (const std::string& hold : Holds(*unit)) {
        const auto known = _heldSince.find({unit, hold});
        const float since = known == _heldSince.end() ? Time().Now() : known->second;
        heldSince[{unit, hold}] = since;
        if (Time().Now() - since <= kLongestHold) continue;
        ADD_FAILURE() << "\"" << hold << "\" is never lifted:\n" << DescribeField();
        return false;
      }
    }
    _heldSince = std::move(heldSince);
    return true;
  }

  static std::vector<HealtherPtr> Dogs() {
    std::vector<HealtherPtr> dogs;
    if (const auto dog = Scene().FindFirst<DogController>()) dogs.push_back(dog->GetHealther());
    if (const auto dog = Scene().FindFirst<DogHelpController>()) dogs.push_back(dog->GetHealther());
    return dogs;
  }

  // A unit listed twice would do no harm, as WatchHolds keys its times by unit and hold.
  static std::vector<HealtherPtr> Units() {
    std::vector<HealtherPtr> units = Dogs();
    std::ranges::copy(Fight().ZombieTargets(), std::back_inserter(units));
    std::ranges::copy(Fight().Zombies(), std::back_inserter(units));
    return units;
  }

  static std::set<std::string> Holds(const Healther& unit) {
    const HealtherController* figure = unit.Controller();
    // The dead count as free, so a unit that falls while held fails neither WatchHolds nor the
    // wait after a win.
    if (!figure || unit.IsDead()) return {};
    // The dog mends a building for as long as zombies keep damaging it.
    const auto* dog = dynamic_cast<const DogHelpController*>(figure);
    if (dog && dog->Status() == DogHelpStatus::RepairBuild) return {};
    const auto stops = figure->StopMoveKeys();
    std::set<std::string> holds(stops.begin(), stops.end());
    // This stop is no hold here: a unit with nothing else against it is free.
    holds.erase(std::string(kBetweenStepsStop));
    if (figure->AttackAI() && figure->AttackAI()->IsStop()) holds.insert("no attack");
    if (!unit.IsFight()) holds.insert("out of the fight");
    return holds;
  }

  static bool IsEverybodyFree() {
    return std::ranges::all_of(Units(), [](const HealtherPtr& unit) { return Holds(*unit).empty(); });
  }

  static std::string Describe(std::string_view name, const Healther& unit) {
    const Vec2 position = unit.Controller()->Position();
    return fmt::format("{} at ({:.1f}, {:.1f}) with {} of {} health, held by {}\n", name, position.x,
                       position.y, unit.Health(), unit.FinalInitHealth(), Holds(unit));
  }

  std::string DescribeField() const override {
    std::string text = fmt::format("{} chests\n", Fight().ClickableTransforms().size());
    for (const ZombiePtr& zombie : Fight().Zombies()) text += Describe("Kind " + zombie->DataId(), *zombie);
    for (const auto& actor : SurvivorManager::Instance().AllSurvivors()) {
      const SurvivorInst& survivor = actor->Survivor();
      // A survivor without a weapon is shown with feature 0.
      const int feature = survivor.HasWeapon() ? survivor.Weapon()->FeatureInst.id : 0;
      text += Describe(fmt::format("Survivor (feature {}, mutation {})", feature, survivor.ShengHua().id),
                       survivor);
    }
    for (const HealtherPtr& dog : Dogs()) text += Describe("Dog", *dog);
    return text;
  }

  std::map<std::pair<HealtherPtr, std::string>, float> _heldSince;
};

// A camp that wins its first night fights the second with whatever the first left behind, while a
// loss moves on to the next seed. The limit counts nights, not camps: 125 nights, all won, take 63
// camps, the last of which fights once.
TEST_P(SkillSoakTest, EveryNightEndsWithEverybodyFreeAndArmed) {
  const int nights = SoakSize(1, 1000 / kShards);
  for (int night = 0, seed = GetParam(); night < nights; seed += kShards) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    FoundCamp(seed);
    for (int inARow = 0; inARow < kNightsInARow && night < nights; ++inARow) {
      ++night;
      PlanNight(static_cast<ZombieEventTypeEnum>(_dice.Range(0, kNightTypes)));
      const bool won = FightNight();
      ++_tally[won ? "nights won" : "nights lost"];
      if (!won) break;
    }
    // FightNight returns from a loss before its own reset, so a speed that Meddle set is undone
    // here, ahead of the next camp.
    ResetTimeScale();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
  for (const auto& [what, count] : _tally) RecordProperty(what, count);
}

INSTANTIATE_TEST_SUITE_P(Shards, SkillSoakTest, testing::Range(0, kShards));

}  // namespace
}  // namespace velkaro
