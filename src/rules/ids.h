/*
 * Gives names to single rows of the tables, so that rules can test for a row without spelling out
 * its id. Text ids are typed by a tag for each table, while run rules, mutations and features are
 * enumerations whose values are the row numbers. Both forms must agree with the table data, since
 * rows are matched or cast against them directly.
 */
#pragma once

// The table rows that the rules single out.

#include "engine/core/id.h"

namespace velkaro {

// A run rule (FaZhe), named for what it does. `TbFaZhe` takes these as keys.
enum class RuleId {
  // DescParams casts a rule row's number straight to this type, so a changed value here would give
  // the text of one rule to another. A row without a name here can still be cast and lands in the
  // default case.
  kStartLevel = 1,
  kStartWeaponLevel = 2,
  kStartCoins = 3,
  kStartFood = 4,
  kStartBuilding = 5,
  kStartItems = 6,
  kForbiddenItems = 7,
  kResponderRoles = 8,
  kSpecialistRoles = 9,
  kEnterpriseRoles = 10,
  kCommonGuns = 11,
  kRareGuns = 12,
  kZombieBatches = 13,
  kSmallScoreBonus = 14,
  kLargeScoreBonus = 15,
  kVisitorChance = 16,
  kTraderChance = 17,
  // Its first parameter is a share and is shown as a whole percentage, while the other two appear
  // as written.
  kLongerRange = 18,
  kRobotDog = 19,
  kLogisticsDog = 20,
  kStartWater = 21,
  kGradeAZombies = 22,
  kGradeSZombies = 23,
  kNightLength = 24,
  kAlwaysSpecialNights = 25,
  kDoubleNightmare = 26,
  kTwoBosses = 27,
  kNoDeaths = 28,
  kFasterZombies = 29,
  kNoTrader = 30,
  kBuildingCooldown = 31,
  kLastVisitorDay = 32,
  kZombieHealthGrowth = 33,
  kNoOrders = 34,
};

using RoleId = Id<struct RoleTable>;
// The tag struct is only a name and needs no definition. It makes RoleId and BuildId separate
// types, so the role "1" and the building "1" cannot be mistaken for each other.
inline constexpr RoleId kFarmerRole{"1"};
inline constexpr RoleId kTeacherRole{"2"};
inline constexpr RoleId kBuilderRole{"3"};
inline constexpr RoleId kThiefRole{"4"};
inline constexpr RoleId kHagglerRole{"5"};
inline constexpr RoleId kSoldierRole{"6"};
inline constexpr RoleId kPoliceRole{"7"};
inline constexpr RoleId kDoctorRole{"8"};
inline constexpr RoleId kScientistRole{"9"};
inline constexpr RoleId kEngineerRole{"10"};
inline constexpr RoleId kRangerRole{"11"};
inline constexpr RoleId kAuctioneerRole{"12"};

using BuildId = Id<struct BuildTable>;
inline constexpr BuildId kMainHouse{"1"};
inline constexpr BuildId kTurret{"2"};
inline constexpr BuildId kInfirmary{"3"};
inline constexpr BuildId kRadioStation{"4"};
// This building and kWeaponWorkshop have their own cases where building bonuses are described.
inline constexpr BuildId kMutationLab{"5"};
inline constexpr BuildId kWeaponWorkshop{"6"};
inline constexpr BuildId kDormitory{"7"};
inline constexpr BuildId kFarm{"8"};
inline constexpr BuildId kPowerRoom{"9"};
inline constexpr BuildId kWaterTower{"10"};

using WeaponId = Id<struct WeaponTable>;
inline constexpr WeaponId kMachete{"1"};
inline constexpr WeaponId kNailBat{"2"};
inline constexpr WeaponId kPistol{"3"};
inline constexpr WeaponId kAssaultRifle{"4"};
inline constexpr WeaponId kCrossbow{"5"};
inline constexpr WeaponId kSmg{"6"};
inline constexpr WeaponId kSniperRifle{"7"};
inline constexpr WeaponId kShotgun{"8"};

using SupplyId = Id<struct SupplyTable>;
inline constexpr SupplyId kFoodSupply{"1"};
inline constexpr SupplyId kSurvivalManual{"2"};
// One of five supplies whose first parameter is always shown as a percentage. A new supply of that
// sort must also join the list in param_show.cpp.
inline constexpr SupplyId kBlackCoffee{"3"};
inline constexpr SupplyId kVitamins{"4"};
inline constexpr SupplyId kTradeJournal{"5"};
inline constexpr SupplyId kProteinPowder{"6"};
inline constexpr SupplyId kCalciumTablets{"7"};
inline constexpr SupplyId kBeer{"8"};
inline constexpr SupplyId kHotStew{"9"};
inline constexpr SupplyId kAdrenaline{"10"};
inline constexpr SupplyId kBinoculars{"11"};
inline constexpr SupplyId kEnergyDrink{"12"};
inline constexpr SupplyId kWaterSupply{"13"};
inline constexpr SupplyId kAntiviral{"14"};

using PropId = Id<struct PropTable>;
inline constexpr PropId kFlashFreezer{"1"};
inline constexpr PropId kJumpLeads{"2"};
inline constexpr PropId kShieldDome{"3"};
inline constexpr PropId kSignalFlare{"4"};
inline constexpr PropId kSuppressantGas{"5"};
inline constexpr PropId kHazmatSpray{"6"};
inline constexpr PropId kDecoySiren{"7"};
inline constexpr PropId kScarecrowKit{"8"};
// The one prop whose second and third parameters are always shown as percentages.
inline constexpr PropId kPiggyBank{"9"};
inline constexpr PropId kZombieTrap{"10"};
inline constexpr PropId kSignalBooster{"11"};
inline constexpr PropId kCamouflageNet{"12"};
inline constexpr PropId kTradersBell{"13"};
inline constexpr PropId kNightSchoolCourse{"14"};
inline constexpr PropId kSeedFund{"15"};
inline constexpr PropId kSwapParcel{"16"};
inline constexpr PropId kGunsmithsKit{"17"};
inline constexpr PropId kBarrierNet{"18"};
inline constexpr PropId kPetrolBarrel{"19"};
inline constexpr PropId kShrinkRay{"20"};
inline constexpr PropId kCropDuster{"21"};
inline constexpr PropId kSalvagedBattery{"22"};
inline constexpr PropId kMaterialConverter{"23"};

using ZombieId = Id<struct ZombieTable>;
// The skill factory files makers under a ZombieId's key and looks them up by the row's Id, so the
// two must be the same text.
inline constexpr ZombieId kPlainZombie{"1"};

// A mutation (ShengHua).
enum class MutationId {
  // The factory uses these numbers as keys, and looks them up with the id that a survivor's
  // mutation carries.
  kVampire = 1,
  kPlaguebearer = 2,
  kJuggernaut = 3,
  kRevenant = 4,
  kNightFiend = 5,
  kGhoul = 6,
  kCarapace = 7,
  kKindredScent = 8,
};

// A weapon feature.
enum class FeatureId {
  // Numbered apart from the mutations: 1 is a valid key in both, and the factory keeps a table for
  // each.
  kAccelerator = 1,
  kHeavyHitter = 2,
  kBonebreaker = 3,
  kGravecaller = 4,
  kHarpoon = 5,
  kPocketSingularity = 6,
  kQuakeHammer = 7,
  kCrowdPleaser = 8,
  kHandCannon = 9,
  kRailBeam = 10,
  kGrenadeLauncher = 11,
  kDelayedRegards = 12,
  kRicochet = 13,
  kSpecOpsBayonet = 14,
  kHeavyRepeater = 15,
  kHushDarts = 16,
  kDragonsBreath = 17,
  kColdSnap = 18,
};

}  // namespace velkaro
