/*
 * Checks how one survivor's figures come about: energy, experience, strength, weapon, supplies,
 * mutation and look. Most tests change _sam through the calls that play uses and compare with
 * numbers worked out from his base values and from table cells set beforehand. He belongs to the
 * camp, because talents, rules, the warehouse and the nightly cool-down reach him through it. Many
 * expected values depend on where a fraction is dropped, so the order of the factors matters.
 */
#include "camp/save_checks.h"
#include "engine/core/numbers.h"
#include "support/camp_fixture.h"

namespace velkaro {
namespace {

using TablesUtil::SetCell;
using testing::ElementsAre;
using testing::IsEmpty;

class SurvivorTest : public CampTest {
 protected:
  // The survivor is built by the member initializer below before this body runs. His base of 100,
  // 20 and 400 and growth of 3, 2 and 10 underlie the numbers in the tests.
  SurvivorTest() { Camp().AddSurvivor(_sam); }

  void Take(SupplyId supply, int units = 1) {
    _sam->AddSupplierEffect(SupplierEffect::CreateEffect(supply), units);
  }
  // In the order of the survivor's effects, so a test can tell which of several was shortened or
  // ended.
  std::vector<int> NightsLeft() const {
    std::vector<int> nights;
    for (const SupplierEffectPtr& effect : _sam->SupplierEffects()) nights.push_back(effect->RemainNum());
    return nights;
  }
  std::tuple<float, int, int> Strength() const {
    return {_sam->FinalAttack(), _sam->FinalDefense(), _sam->FinalInitHealth()};
  }
  static ItemPtr Make(WeaponId kind) { return InventoryItem::GetNewWeaponItem(kind.Key()); }
  // Counts by the item's own id and not by its kind, so a second weapon of the same kind would not
  // be mistaken for it.
  static int Stored(const ItemPtr& item) { return Camp().Warehouse().findNumByIdVal(item->UniqueId); }

  // Unarmed, at level 1.
  SurvivorPtr _sam =
      std::make_shared<SurvivorInst>(kThiefRole, 1, SurvivorStats{100, 20, 400}, SurvivorStats{3, 2, 10});
};

TEST_F(SurvivorTest, EnergyStopsAtFullButKeepsWhatADrinkHasAdded) {
  struct Case {
    int from, set, result;
  };
  // The ceiling is 100 or the present energy, whichever is higher. From 120, setting 130 leaves
  // 120 and setting 110 gives 110; from 40, setting 150 stops at 100.
  for (const Case each :
       {Case{100, 110, 100}, {120, 110, 110}, {120, 130, 120}, {120, -5, 0}, {40, 150, 100}, {40, 60, 60}}) {
    // SetEnergy could not lift anybody above full, so the starting value is reached by the call
    // that ignores the maximum.
    _sam->AddEnergyIgnoreMax(each.from - _sam->Energy());
    _sam->SetEnergy(each.set);
    EXPECT_EQ(_sam->Energy(), each.result) << each.from << " set to " << each.set;
  }
  // The last case left 60, and two drinks of 40 each go past full to 140.
  Take(kEnergyDrink, 2);
  EXPECT_EQ(_sam->Energy(), 140);
}

// A survivor stored with either at the largest that a save keeps would otherwise leave a run that can no
// longer be saved.
TEST_F(SurvivorTest, ADrinkOrACoffeeAddsNoFurtherThanASaveKeeps) {
  _sam->AddEnergyIgnoreMax(kLargestStoredAmount - _sam->Energy());
  Take(kEnergyDrink);
  EXPECT_EQ(_sam->Energy(), kLargestStoredAmount);
  Take(kBlackCoffee);
  // A second coffee extends the first, so with the nights already at the limit, the next one would
  // go beyond it.
  _sam->SupplierEffects().front()->SetRemainNum(kLargestStoredAmount);
  Take(kBlackCoffee);
  EXPECT_THAT(NightsLeft(), ElementsAre(kLargestStoredAmount));
  EXPECT_NO_THROW(_sam->Validate());
}

TEST_F(SurvivorTest, ExperienceCarriesOverSeveralLevels) {
  SetGlobal(kNextLevelBase, "10");
  SetGlobal(kNextLevelSlope, "5");
  SetGlobal(kNextLevelPower, "2");
  const EventCount levelUps(Game().OnSurvivorLevelUp);
  // The costs fit 10 + 5n + n x n for the next level n: 24 for level 2 and 34 for level 3. 23 is
  // one short; then 1 and 34 pay for both levels, and 7 are left over.
  EXPECT_FALSE(_sam->GainExperience(23, true));
  EXPECT_TRUE(_sam->GainExperience(1 + 34 + 7, true));
  EXPECT_EQ(std::tuple(_sam->Level(), _sam->Experience(), levelUps()), std::tuple(3, 7, 2));
  // Two levels of growth: 100 + 2 x 3, 20 + 2 x 2 and 400 + 2 x 10.
  EXPECT_EQ(Strength(), std::tuple(106, 24, 420));
}

TEST_F(SurvivorTest, LevellingNeitherPassesTheOccupationCapNorTakesBackAJournal) {
  SetGlobal(kOccupationLevelCap, "3");
  SetGlobal(kCampTalentLevelCap, "6");
  Take(kSurvivalManual, 4);
  EXPECT_EQ(std::pair(_sam->Level(), _sam->OccupationLevel), std::pair(5, 3));
  // The journal lifts the occupation to 4, past its cap of 3. Levelling up afterwards must leave
  // it there and not pull it back to the cap.
  Take(kTradeJournal);
  _sam->LevelUp(false);
  EXPECT_EQ(Camp().OccupationLevel(kThiefRole), 4);
  Recruit(kThiefRole, 3);
  // The two thieves would add up to 4 + 3 = 7, so the camp's cap of 6 applies.
  EXPECT_EQ(Camp().OccupationLevel(kThiefRole), 6);
}

TEST_F(SurvivorTest, StrengthAddsUpBeforeTirednessAndSuppliesScaleIt) {
  for (const char* role : {"6", "7", "8"}) SetCell("TbRole", role, "Param0", "0.06");
  for (const RoleId role : {kSoldierRole, kPoliceRole, kDoctorRole}) Recruit(role);
  _sam->defenseSum = 1.75f;
  _sam->initHealthSum = 1.75f;
  // Each talent adds 6%: 106, then 21.2 + 1.75 = 22.95, expected as 23, and 424 + 1.75 = 425.75,
  // expected as 426.
  EXPECT_EQ(Strength(), std::tuple(106, 23, 426));
  EXPECT_EQ(_sam->FinalAttack(false), 100);

  SetCell("TbShengHua", "3", "Level1", "0.5");
  _sam->SetShengHua({static_cast<int>(MutationId::kJuggernaut), 1});
  // The shares are added before they multiply: 1 + 0.06 + 0.5 gives 156, where 1.06 x 1.5 would
  // give 159.
  EXPECT_EQ(Strength(), std::tuple(156, 33, 626));
  SetGlobal(kTiredStatsFloor, "50");
  _sam->SetEnergy(10);
  // Energy of 10 would weaken him further, but the floor keeps half: 156 to 78, 33 to 16 and 626
  // to 313. The coffee then adds a quarter, 78 to 97 and 16 to 20, with fractions dropped.
  EXPECT_EQ(Strength(), std::tuple(78, 16, 313));
  Take(kBlackCoffee);
  Take(kHotStew);
  EXPECT_EQ(Strength(), std::tuple(97, 20, 422));
  _sam->InitFightData();
  EXPECT_EQ(_sam->Health(), 422);
}

TEST_F(SurvivorTest, AWeaponSetsAttackPaceAndReach) {
  EXPECT_FLOAT_EQ(_sam->FinalAttackRange(), Global(kUnarmedRange) / 100);
  const ItemPtr rifle = Make(kSniperRifle);
  const cfg::Weapon& row = rifle->WeaponData();
  _sam->SetWeapon(rifle);
  EXPECT_EQ(_sam->FinalAttack(), 100 + row.AttackDamage);
  EXPECT_FLOAT_EQ(_sam->AttackCdTime() * 1000, row.AttackCd);
  EXPECT_EQ(_sam->MoveType(), MoveType::TYPE3);
  EXPECT_FLOAT_EQ(_sam->FinalAttackRange() * 100, row.AttackRange);

  // The feature puts its own range in place of the weapon's, and the rule and the binoculars then
  // multiply it by 1.25 and 1.3, together 1.625.
  rifle->FeatureInst = {static_cast<int>(FeatureId::kHushDarts), 1};
  Camp().OpenFaZheIds = {static_cast<int>(RuleId::kLongerRange)};
  Take(kBinoculars);
  EXPECT_FLOAT_EQ(_sam->FinalAttackRange() * 100,
                  ParseFloat(rifle->FeatureInst.Data().Param2) * 1.25f * 1.3f);

  // This mutation fights without a weapon, so the rifle has to go back to the warehouse and not be
  // lost.
  _sam->SetShengHua({static_cast<int>(MutationId::kJuggernaut), 1});
  EXPECT_EQ(std::tuple(_sam->Weapon(), Stored(rifle), _sam->MoveType()),
            std::tuple(nullptr, 1, MoveType::TYPE1));
}

TEST_F(SurvivorTest, SwappingWeaponsLosesNoneInAFullWarehouse) {
  const ItemPtr held = Make(kMachete), spare = Make(kPistol);
  _sam->SetWeapon(held);
  SetGlobal(kWarehouseSlotLimit, "3");
  // The starting stocks and the pistol fill all three slots. The pistol must therefore leave its
  // slot before the machete can be put away.
  Camp().Warehouse().Initialize(1, 1);
  Camp().Warehouse().AddItem(spare, 1);
  _sam->SetWeapon(spare);
  // Taking the weapon already in hand must change nothing; otherwise a copy would turn up in the
  // warehouse.
  _sam->SetWeapon(spare);
  EXPECT_EQ(std::tuple(_sam->Weapon(), Stored(held), Stored(spare)), std::tuple(spare, 1, 0));
}

TEST_F(SurvivorTest, ASupplyTakenAgainLastsLongerStartsAfreshOrStacks) {
  Take(kBlackCoffee, 2);
  // A coffee lasts 3 nights. By default two add up to 6, with Overlay at 2 the count starts again
  // at 3, and with 0 each is an effect of its own.
  EXPECT_THAT(NightsLeft(), ElementsAre(6));
  SetCell("TbSupplies", "3", "Overlay", "2");
  Take(kBlackCoffee, 2);
  EXPECT_THAT(NightsLeft(), ElementsAre(3));
  Camp().CoolDownDay();
  SetCell("TbSupplies", "3", "Overlay", "0");
  Take(kBlackCoffee, 2);
  EXPECT_EQ(_sam->FinalAttack(), 195);  // 125, 156, 195: each loses its fraction
  Camp().CoolDownDay();
  // The older coffee had 2 nights left when the two of 3 joined it, and one night takes 1 off
  // each.
  EXPECT_THAT(NightsLeft(), ElementsAre(1, 2, 2));

  Take(kAdrenaline);
  for (int night = 0; night < 3; ++night) Camp().CoolDownDay();
  ASSERT_THAT(NightsLeft(), ElementsAre(1));
  EXPECT_EQ(_sam->SupplierEffects()[0]->SupplierId(), kAdrenaline);
}

TEST_F(SurvivorTest, LastingSuppliesChangeTheSurvivorAndAreNotKept) {
  Take(kVitamins, 2);
  Take(kProteinPowder, 3);
  Take(kCalciumTablets);
  _sam->ganRanDu = 0.75f;
  Take(kAntiviral, 2);
  // Growth is changed at once and for good, so nothing is left to count down, as the empty list at
  // the end confirms.
  EXPECT_EQ(std::tuple(_sam->AttackGrowth, _sam->DefenseGrowth, _sam->HealthGrowth), std::tuple(6, 3, 20));
  EXPECT_EQ(_sam->ganRanDu, 0.25f);
  // Each dose takes off 0.25, so two more would lead to -0.25; the infection stops at 0.
  Take(kAntiviral, 2);
  EXPECT_EQ(_sam->ganRanDu, 0);
  EXPECT_THAT(NightsLeft(), IsEmpty());
}

TEST_F(SurvivorTest, ANewTacticReplacesTheOldAndSuppressionIsPricedByTheDay) {
  std::vector<std::pair<int, bool>> changes;
  const Tracked listener;
  Game().OnSurvivorZhanShuChange.Connect(
      listener, [&](SurvivorInst&, int id, bool execute) { changes.emplace_back(id, execute); });
  // Setting tactic 2 again is no change and raises no event. Moving to 4 first announces the end
  // of 2, so a listener never sees two at work.
  for (const int tactic : {2, 2, 4}) _sam->AddZhanShu(tactic, true);
  EXPECT_THAT(changes, ElementsAre(std::pair(2, true), std::pair(2, false), std::pair(4, true)));

  while (Camp().Day() < 5) Camp().DayState().AddDay();
  // Three days from day 5 are priced by their numbers, 5 + 6 + 7 = 18.
  EXPECT_EQ(SurvivorInst::YiZhiCostJinBi(3), 18 * Global(kSuppressionCostPerDayNumber));
}

TEST_F(SurvivorTest, ChangingAMutationKeepsAShareOfItsLevel) {
  SetGlobal(kMutationChangeLevelShare, "0.5");
  // Set to a different share on purpose: had it been used for the mutation, the level would stay
  // 5. Half of 5 is 2.5, kept as 2, while choosing the same mutation again goes up to 6.
  SetGlobal(kFeatureChangeLevelShare, "1");
  _sam->SetShengHua({2, 5});
  EXPECT_EQ(_sam->NextShengHua(4), (ShengHuaInst{4, 2}));
  EXPECT_EQ(_sam->NextShengHua(2), (ShengHuaInst{2, 6}));
}

TEST_F(SurvivorTest, MutationsAndWeaponsChangeTheLook) {
  const SurvivorLook& look = _sam->Look();
  // A hat takes the place of the hair, so one of the two is listed and never both.
  const std::string head = look.hat.empty() ? "2头发/" + look.hair : "1帽子/" + look.hat,
                    face = "3脸/" + look.face;
  EXPECT_THAT(SkinNames(*_sam), ElementsAre(head, face, "4上身/" + look.clothes, "5下身/" + look.trousers));
  _sam->SetShengHua({static_cast<int>(MutationId::kCarapace), 1});
  EXPECT_THAT(SkinNames(*_sam), ElementsAre(head, face, "4上身/13", "5下身/" + look.trousers));
  _sam->SetShengHua({static_cast<int>(MutationId::kVampire), 1});
  _sam->SetWeapon(Make(kNailBat));
  EXPECT_THAT(SkinNames(*_sam), ElementsAre(head, face, "4上身/12", "5下身/12", "6武器/2"));
  // Two mutations were given, but the log marks the first alone.
  EXPECT_EQ(std::ranges::count(Camp().LogInsts(), LogTypeEnum::FirstShengHuaRemake, &LogInst::type), 1);
}

}  // namespace
}  // namespace velkaro
