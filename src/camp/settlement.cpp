/*
 * Settles a night and turns the camp over to the next morning. `JieSuan` takes the night's battle
 * tallies, applies them to fighters and zombie records, spreads infection, pays talents and tires
 * administrators, then advances the day and saves. The helpers before `AdvanceDay` work with the
 * old day number, so their order in `JieSuan` matters. If the save is refused, the lifetime record
 * is put back to what it was before the night.
 */
#include "camp/game_manager.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "app/random_streams.h"
#include "camp/camp_manager.h"
#include "camp/lifetime/stat_data.h"
#include "camp/rewards/reward_manager.h"
#include "camp/save_checks.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/core/numbers.h"

namespace velkaro {
namespace {

constexpr int kAirDropInterval = 10;
constexpr int kFirstSpecialNightRollDay = 4;
// On the easiest difficulty infection kills nobody before this day.
constexpr int kEasiestDifficulty = 1;
constexpr int kFirstEasyInfectionDeathDay = 16;

void DeliverAirDrop(CampManager& camp) {
  // The day has not advanced yet, hence the 1: settling day 9 gives the drop that is there on the
  // morning of day 10.
  if ((camp.Day() + 1) % kAirDropInterval != 0) return;
  AddToTally(camp.kongTouRound);
  // Replaces the whole list, so a drop left from an earlier round does not stay beside the new
  // one.
  camp.KongTous = {std::make_shared<KongTouInst>()};
}

void ForecastNight(CampManager& camp) {
  if (camp.IsFaZheOpen(RuleId::kAlwaysSpecialNights) || camp.Day() >= kFirstSpecialNightRollDay) {
    camp.CalcZombieEvent();
  } else {
    camp.AddReport(ReportId::kOrdinaryNight);
  }
}

// A skipped night costs no fight energy. Someone knocked down gets up again and pays with
// infection instead of dying here.
void SettleFighter(SurvivorInst& fighter, const NightStats& tonight, bool fromFight) {
  Stage().ResetActor(fighter);
  const int kills = tonight.SurvivorIdToStat.ValueOr(fighter.Id()).KillCount;
  AddToTally(fighter.KillZombieCount, kills);
  Stats().killZombieCounter += kills;
  if (fromFight) fighter.AddEnergy(-Global(kFightEnergyCost));
  if (fighter.IsFuShang()) {
    fighter.SetIsDead(false);
    fighter.ganRanDu += Global(kKnockDownInfection);
  }
}

// An administrator in the lab replaces the mutants' usual daily infection with the rate from their
// own row.
float MutantInfection(const CampManager& camp) {
  const BuildPtr lab = camp.ShengHuaBuild();
  return lab && lab->HasGly() ? ParseFloat(lab->GlyData().Param0) : Global(kMutantDailyInfection);
}

bool IsSafeFromInfection(const CampManager& camp, const SurvivorInst& survivor) {
  const bool isTreated =
      survivor.WorkState == SurvivorWorkStateEnum::ZhiLiao || survivor.zhiliaoRemainDay > 0;
  // On the easiest difficulty this covers the nights up to and including day 15.
  const bool isSpared = camp.difficultId <= kEasiestDifficulty && camp.Day() < kFirstEasyInfectionDeathDay;
  return isTreated || isSpared || survivor.IsGoOut();
}

// The chance is whatever the infection has gone past 100%.
bool RollInfectionDeath(const SurvivorInst& survivor) {
  // An infection of 1.2 gives a chance of about 0.2, unless the cap is lower. At 1 or less the
  // function returns before drawing, so such survivors use up no random number.
  const float chance = std::min(survivor.ganRanDu - 1, Global(kInfectionDeathChanceCap));
  if (chance <= 0) return false;
  // The certain threshold is tested first, so the cap cannot save anyone who has reached it.
  return survivor.ganRanDu >= Global(kCertainDeathInfection) || Streams().GanRanDead().Value() <= chance;
}

// It takes one life a night at most.
void SpreadInfection(CampManager& camp) {
  // Asked first, because the lab's administrator may be the one who dies.
  const float mutantInfection = MutantInfection(camp);
  bool hasKilled = false;
  // Walks a copy, so the loop does not depend on what `SurvivorDead` does to the camp's own list.
  for (const SurvivorPtr& survivor : SurvivorList(camp.Survivors())) {
    if (survivor->IsDead()) continue;
    if (survivor->WorkState != SurvivorWorkStateEnum::ZhiLiao) {
      // Infection grows even after someone has died tonight; `hasKilled` stops only further death
      // rolls.
      survivor->ganRanDu += survivor->HasShengHua() ? mutantInfection : Global(kDailyInfection);
    }
    if (hasKilled || IsSafeFromInfection(camp, *survivor) || !RollInfectionDeath(*survivor)) continue;
    camp.AddReport(ReportId::kSurvivorDied, survivor->Id());
    camp.SurvivorDead(survivor, SurvivorDeadTypeEnum::BianYi);
    hasKilled = true;
  }
}

// Runs before the countdowns in `AdvanceDay`, so a trip that ends tonight is still credited with
// tonight's experience.
void CreditExpeditions(const CampManager& camp, int experience) {
  for (const PropUsePtr& use : camp.PropUseInsts()) {
    if (use->Is(kExpeditionUse)) AddToTally(use->ParamVal.rewardExp, experience);
  }
}

bool RollTalent(const CampManager& camp, RoleId role) {
  const Talent talent = camp.OccupationTalent(role);
  return talent.IsActive() && talent.ProbEffect();
}

void ReapTalents(CampManager& camp) {
  // Cleared first, so a talent that fails its roll leaves 0 and not the amount of an earlier
  // night.
  camp.farmerAddFood = 0;
  camp.xiaoTouAddJinBi = 0;
  if (RollTalent(camp, kFarmerRole)) {
    camp.farmerAddFood = Global(kFarmerTalentFood);
    camp.Warehouse().AddItem(InventoryItem::GenFoodItem(), camp.farmerAddFood);
    camp.Warehouse().AddItem(InventoryItem::GenWaterItem(), camp.farmerAddFood);
  }
  if (RollTalent(camp, kThiefRole)) {
    camp.xiaoTouAddJinBi = Global(kThiefTalentCoins);
    camp.Coins().ModifyCoins(camp.xiaoTouAddJinBi);
  }
}

void TireAdministrators(CampManager& camp) {
  for (const BuildPtr& build : camp.Builds()) {
    if (const SurvivorPtr administrator = build->Gly()) {
      administrator->AddEnergy(-Global(kAdministratorEnergyCost));
    } else if (build->IsUnlockGly()) {
      camp.AddReport(ReportId::kPostVacant, build->id);
    }
  }
}

// The countdowns run while the old day still stands. The zombie level, the new survivors and the
// lifetime record come after `AddDay`, and the record is given the new day.
void AdvanceDay(CampManager& camp) {
  camp.MoveSurvivorToDead();
  camp.CoolDownDay();
  camp.DayState().AddDay();
  camp.AddZombieLevel();
  camp.CheckGenNewSurvivor();
  Stats().ChangeData(camp.Day());
}

void WakeResters(const CampManager& camp) {
  // Rest is rewarded only now, after the night has been settled, and everybody who rested goes
  // back to `IN_HOUSE`.
  for (const SurvivorPtr& survivor : camp.RestSurvivors()) {
    survivor->ClearHasLevelUp();
    survivor->AddEnergy(Global(kRestEnergyGain));
    survivor->WorkState = SurvivorWorkStateEnum::IN_HOUSE;
  }
}

}  // namespace

void GameManager::JieSuan(bool fromFight) {
  // The night's lifetime tallies are stored with the morning's run, so a kill cannot count them twice.
  const PersistentData::OneWrite write;
  // And not without it: were the morning refused, the stored night would be played and counted again.
  const StatData recordBefore = Stats();
  // Remembers a missing key as well as a value, because undoing the night must then delete the key
  // rather than store an empty record.
  const std::optional<std::string> storedRecord =
      PersistentData::HasKey(kLifetimeRecordKey)
          ? std::optional(PersistentData::GetString(kLifetimeRecordKey))
          : std::nullopt;
  CampManager& camp = Camp();
  const int experience = Rewards().Experience();
  // Taken, so that a skipped night finds nothing to count again.
  const NightStats tonight = std::exchange(_tonight, {});

  DeliverAirDrop(camp);
  camp.CheckGenLaJi();
  camp.CalcNewZombieStorage();
  // Visitors are still at the gate when the night was skipped.
  camp.ClearNewSurvivors();
  camp.CalcSurvivorEvent();
  ForecastNight(camp);

  // Comes before `SpreadInfection`, so the infection from a knock-down already counts in tonight's
  // death roll, and a fighter who got up is not passed over as dead.
  for (const SurvivorPtr& fighter : camp.InHouseSurvivors()) SettleFighter(*fighter, tonight, fromFight);
  SpreadInfection(camp);
  for (const auto& [zombieId, stat] : tonight.ZombieIdToStat) camp.AddZombieStat(zombieId, stat);
  CreditExpeditions(camp, experience);
  Stage().ClearBattle();

  ReapTalents(camp);
  TireAdministrators(camp);
  AdvanceDay(camp);
  WakeResters(camp);
  if (SaveCampManagerData()) return;
  // The save was refused, so the lifetime tallies are undone both in memory and in storage, while
  // `write` is still open.
  Stats() = recordBefore;
  if (storedRecord) {
    PersistentData::SetString(kLifetimeRecordKey, *storedRecord);
  } else {
    PersistentData::Delete(kLifetimeRecordKey);
  }
}

}  // namespace velkaro
