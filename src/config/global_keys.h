/*
 * Ties each tunable to a table row through a compile-time constant: the text is the row's key, the
 * constant's type picks the `Global` overload that parses the cell, and the unit tells how to
 * understand the number. No constant checks the table, so a misspelt row name compiles and throws
 * only when it is read. The texts must match the table's row names exactly, brackets and
 * full-width signs included. Level and difficulty keys do not compile with a plain `Global(key)`.
 * A unit is a note to the caller, except in `GlobalSeconds`, which converts by it.
 */
#pragma once

// Every tunable value of the game, by name. The values, and a sentence on each, are in
// assets/tables/common_tbglobalconfig.csv. Min and Max are inclusive; a Limit of a draw is never reached.

#include "config/global.h"

namespace velkaro {

// The night
inline constexpr IntKey kNightLength{"关卡时长", Unit::kSeconds};
inline constexpr IntKey kNightCountdown{"波次时间", Unit::kSeconds};
// A Min of 2 with a Limit of 5 gives 2, 3 or 4. Keep a Limit at least one above its Min, or there
// is nothing to draw.
inline constexpr IntKey kZombieBatchMin{"丧尸生成数下限", Unit::kCount};
inline constexpr IntKey kZombieBatchLimit{"丧尸生成数上限", Unit::kCount};
inline constexpr IntKey kTideBatchMin{"尸潮丧尸生成数下限", Unit::kCount};
inline constexpr IntKey kTideBatchLimit{"尸潮丧尸生成数上限", Unit::kCount};
// A difficulty can override this: if the row's id is 12, the difficulty's `Config12` column wins
// over the row's own value. `GlobalText` and `SetGlobal` know only the row, so a value set there
// has no effect on a difficulty that has the column.
inline constexpr DifficultyKey kPlainZombieShare{"默认丧尸生成率", Unit::kChance};
// A factor of 1 changes nothing; 0.5 halves the pace and 2 doubles it.
inline constexpr FloatKey kPopupGameSpeed{"夜间弹窗时间流速", Unit::kFactor};
inline constexpr FloatKey kFastBattleSpeed{"夜间战斗末段加速", Unit::kFactor};
inline constexpr FloatKey kFastestBattleSpeed{"夜间战斗加速2", Unit::kFactor};
inline constexpr FloatKey kRetryHealthShare{"夜间复活时耐久生命恢复比例", Unit::kShare};

// Special nights and bosses
inline constexpr DifficultyKey kSpecialNightChance{"特殊夜晚基础概率", Unit::kChance};
inline constexpr IntKey kFirstSpecialNightBy{"特殊夜晚最迟出现天数", Unit::kDays};
inline constexpr IntKey kSpecialNightGraceUntil{"特殊夜晚保护天数", Unit::kDays};
// The weights of the night types count only against each other and need not add up to 1. Weights
// of 3, 1, 1 and 1 give the first type 3 / 6, or half the draws, and raising one lowers the odds
// of the rest.
inline constexpr FloatKey kTideNightWeight{"尸潮类型概率", Unit::kWeight};
inline constexpr FloatKey kOutbreakNightWeight{"大爆发类型概率", Unit::kWeight};
inline constexpr FloatKey kBossNightWeight{"超级变异体类型概率", Unit::kWeight};
inline constexpr FloatKey kDoubleNightWeight{"双重噩梦类型概率", Unit::kWeight};
inline constexpr IntKey kEarliestBossTime{"超级变异体最短登场时间", Unit::kSeconds};
// Of the six boss factors only this one can differ by difficulty; the five below are plain floats
// from the row.
inline constexpr DifficultyKey kBossHealthFactor{"超变生命值倍率", Unit::kFactor};
inline constexpr FloatKey kBossAttackFactor{"超变攻击力倍率", Unit::kFactor};
inline constexpr FloatKey kBossDefenseFactor{"超变防御力倍率", Unit::kFactor};
inline constexpr FloatKey kBossRangeFactor{"超变攻击范围倍率", Unit::kFactor};
// This scales a waiting time, so a smaller factor makes the boss attack more often: 0.5 turns 2
// seconds into 1.
inline constexpr FloatKey kBossAttackIntervalFactor{"超变攻击间隔倍率", Unit::kFactor};
inline constexpr FloatKey kBossSpeedFactor{"超变移动速度倍率", Unit::kFactor};

// The epidemic
inline constexpr IntLevelKey kEpidemicStageStartDay{"{0}阶疫情开始天数", Unit::kDays};
inline constexpr DifficultyKey kZombieAttackGrowthFactor{"丧尸攻击成长修正系数", Unit::kFactor};
inline constexpr DifficultyKey kZombieDefenseGrowthFactor{"丧尸防御成长修正系数", Unit::kFactor};
inline constexpr FloatKey kNewZombieKindChance{"新丧尸登场率", Unit::kChance};
inline constexpr IntKey kFirstNewZombieKindBy{"新丧尸最迟出现天数", Unit::kDays};
inline constexpr IntKey kGradeAZombiesFrom{"A级登场最低天数", Unit::kDays};
inline constexpr IntKey kGradeSZombiesFrom{"S级登场最低天数", Unit::kDays};

// Damage: a hit does attack * log(A, base B + defence / C) / 100 - defence / D
inline constexpr FloatKey kArmourLogArgument{"伤害减免（百分比）参数A", Unit::kTerm};
// Defence enlarges the base and so shrinks the logarithm. With A = 100, B = 10 and C = 5, no
// defence gives log 100 to base 10 = 2, and 450 defence gives base 100 and a result of 1, half as
// much. Keep the base above 1, since the logarithm has no value at 1 and changes its sign below.
inline constexpr FloatKey kArmourLogBase{"伤害减免（百分比）参数B", Unit::kTerm};
// A divisor, so it must not be 0. The larger it is, the less a point of defence adds to the base.
inline constexpr FloatKey kArmourPerLogBase{"伤害减免（百分比）参数C", Unit::kTerm};
// This is D in the formula, though the row's name calls it A. It is a divisor too: at 20, a
// defence of 60 takes 3 points off after the percentage.
inline constexpr FloatKey kArmourPerFlatPoint{"伤害减免（绝对值）参数A", Unit::kTerm};
inline constexpr FloatKey kShownMeleeBlockChance{"近战格挡几率", Unit::kChance};
inline constexpr FloatKey kShownArmourBreakShare{"近战破防比例", Unit::kShare};
// Read as text, so the cell may hold more than a number. `GlobalSeconds` accepts this key as well,
// but throws if the text does not parse as a float.
inline constexpr TextKey kShownArmourBreakTime{"近战破防持续时长", Unit::kSeconds};

// Weapon features and mutations in the fight
inline constexpr FloatLevelKey kAcceleratorIntervalCut{"【加速器】{0}级攻击间隔下降比例", Unit::kShare};
// The level replaces "{0}" before the lookup, so level 2 reads 【重型连弩】2级攻击间隔下降比例. A level without a
// row throws. `GlobalText` and `SetGlobal` do not fill in the level; given this key, they would
// look for a row with "{0}" in its name.
inline constexpr FloatLevelKey kRepeaterIntervalCut{"【重型连弩】{0}级攻击间隔下降比例", Unit::kShare};
inline constexpr IntKey kShotgunPellets{"霰弹枪弹道数", Unit::kCount};
inline constexpr FloatKey kShotgunPelletAngle{"霰弹枪散射角度", Unit::kDegrees};
// In milliseconds, while the fiend's interval below is in seconds. `GlobalSeconds` gives seconds
// for both, 250 becoming 0.25; `Global` returns the bare number.
inline constexpr FloatKey kBayonetInterval{"特战微冲刺刀攻击间隔", Unit::kMilliseconds};
// The speed counts design pixels but the arc below counts world units, so one must be converted
// before they are combined.
inline constexpr FloatKey kGrenadeSpeed{"榴弹飞行速度", Unit::kPixelsPerSecond};
inline constexpr FloatKey kGrenadeArcMin{"榴弹抛物线Y值下限", Unit::kWorldUnits};
inline constexpr FloatKey kGrenadeArcMax{"榴弹抛物线Y值上限", Unit::kWorldUnits};
inline constexpr FloatKey kGrenadeTurnInterval{"榴弹转向时间间隔", Unit::kSeconds};
inline constexpr FloatKey kNightFiendInterval{"夜魔攻击力提升频率", Unit::kSeconds};
inline constexpr FloatKey kJuggernautScale{"肌肉增殖角色放大倍率", Unit::kFactor};

// Chests
inline constexpr FloatKey kChestDropChance{"丧尸战利品掉率", Unit::kChance};
inline constexpr FloatKey kChestDropGap{"宝箱掉落最小间隔时长", Unit::kMilliseconds};
inline constexpr IntKey kChestsPerNightMax{"单夜宝箱上限值", Unit::kCount};
// Whole seconds among neighbours in milliseconds. Reading them with `GlobalSeconds` puts them on
// one scale.
inline constexpr IntKey kChestLifetime{"箱子持续时长", Unit::kSeconds};
inline constexpr FloatKey kChestOpenTime{"开箱时长", Unit::kMilliseconds};
// The row names speak of chances, but these are weights: six equal values give each find one
// sixth, however large they are. A weight of 0 takes a find out of the draw.
inline constexpr FloatKey kChestFoodWeight{"宝箱食物几率", Unit::kWeight};
inline constexpr FloatKey kChestCoinsWeight{"宝箱金币几率", Unit::kWeight};
inline constexpr FloatKey kChestSuppliesWeight{"宝箱特殊物资几率", Unit::kWeight};
inline constexpr FloatKey kChestPropWeight{"宝箱道具几率", Unit::kWeight};
inline constexpr FloatKey kChestWeaponWeight{"宝箱武器几率", Unit::kWeight};
inline constexpr FloatKey kChestMaterialWeight{"宝箱材料几率", Unit::kWeight};
// One fixed level, so the cell is a single whole number. A range such as "2,4" would need a
// `PairKey`.
inline constexpr IntKey kLootFeatureLevelAtWorkshop5{"工坊5级的特性级别", Unit::kLevel};
// Both ends can occur: "2,4" means level 2, 3 or 4. The cell must hold exactly two whole numbers
// with one comma between them.
inline constexpr PairKey kLootFeatureLevelsAtWorkshop6{"工坊6-7级的特性级别", Unit::kLevel};
inline constexpr PairKey kLootFeatureLevelsAtWorkshop8{"工坊8-9级的特性级别", Unit::kLevel};
inline constexpr PairKey kLootFeatureLevelsAtWorkshop10{"工坊10+级的特性级别", Unit::kLevel};

// A night's experience: log(day ^ B + C, base D) + A + day
inline constexpr FloatKey kExperienceBase{"关卡经验值参数A", Unit::kTerm};
// On day 1 this power has no effect, for 1 to any power is 1. It tells more with each later day.
inline constexpr FloatKey kExperienceDayPower{"关卡经验值参数B", Unit::kTerm};
// With A = 5, B = 2, C = 0 and D = 10, day 10 gives log 100 to base 10 = 2, and 2 + 5 + 10 = 17 in
// all.
inline constexpr FloatKey kExperienceLogOffset{"关卡经验值参数C", Unit::kTerm};
// As the base of the logarithm it has to be above 1, and a higher value means less experience.
inline constexpr DifficultyKey kExperienceLogBase{"关卡经验值参数D", Unit::kTerm};

// The experience from level L to the next: A + B * (L + 1) + (L + 1) ^ C
inline constexpr FloatKey kNextLevelBase{"升级经验值参数A", Unit::kTerm};
// With A = 10, B = 5 and C = 2, going from level 3 to 4 takes 10 + 5 * 4 + 4 ^ 2 = 46.
inline constexpr FloatKey kNextLevelSlope{"升级经验值参数B", Unit::kTerm};
inline constexpr FloatKey kNextLevelPower{"升级经验值参数C", Unit::kTerm};

// A coin reward: from A + (B + day) ^ C to below A + (B + day) ^ C + D * day
inline constexpr DifficultyKey kCoinsLowBase{"关卡金币下限参数A", Unit::kTerm};
// With A = 20, B = 3 and C = 2, day 2 has a lower end of 20 + 5 ^ 2 = 45.
inline constexpr FloatKey kCoinsLowDayOffset{"关卡金币下限参数B", Unit::kTerm};
inline constexpr FloatKey kCoinsLowPower{"关卡金币下限参数C", Unit::kTerm};
// The upper end has its own A, B and C. When a difficulty raises the low base, this one has to
// keep pace, or the lower end can pass the upper.
inline constexpr DifficultyKey kCoinsHighBase{"关卡金币上限参数A", Unit::kTerm};
inline constexpr FloatKey kCoinsHighDayOffset{"关卡金币上限参数B", Unit::kTerm};
inline constexpr FloatKey kCoinsHighPower{"关卡金币上限参数C", Unit::kTerm};
// This widens the range as the days go by. If the other terms match the lower end's 45 on day 2, a
// D of 5 gives 45 + 5 * 2 = 55, which is itself never reached.
inline constexpr FloatKey kCoinsHighPerDay{"关卡金币上限参数D", Unit::kTerm};

// A food or water reward: up to log(A + day, base B)
inline constexpr IntKey kFoodRewardMin{"关卡食物下限值", Unit::kCount};
// With A = 7 and base 2, day 1 allows log 8 = 3 and day 9 allows log 16 = 4, so the most that can
// be found grows ever more slowly.
inline constexpr FloatKey kFoodMaxDayOffset{"关卡食物上限参数A", Unit::kTerm};
// A higher base means less food, so a harder difficulty would have the larger number. It has to
// stay above 1.
inline constexpr DifficultyKey kFoodMaxLogBase{"关卡食物上限参数B", Unit::kTerm};

// The start of a run
inline constexpr IntKey kStartingCoins{"开局金币数量", Unit::kCoins};
inline constexpr IntKey kStartingFood{"开局食物数量", Unit::kCount};
inline constexpr IntKey kStartingWater{"开局水数量", Unit::kCount};
inline constexpr IntKey kStartingBuildSlots{"初始建筑位", Unit::kCount};
inline constexpr IntKey kFounderHealth{"初始幸存者基础生命值", Unit::kPoints};
inline constexpr IntKey kFounderAttack{"初始幸存者基础攻击力", Unit::kPoints};
inline constexpr IntKey kFounderDefense{"初始幸存者基础防御力", Unit::kPoints};
inline constexpr IntKey kFounderHealthGrowth{"初始幸存者生命值成长值", Unit::kPoints};
inline constexpr IntKey kFounderAttackGrowth{"初始幸存者攻击力成长值", Unit::kPoints};
inline constexpr IntKey kFounderDefenseGrowth{"初始幸存者防御力成长值", Unit::kPoints};
inline constexpr IntKey kWarehouseSlotLimit{"仓库最大格子数", Unit::kCount};
inline constexpr IntKey kWarehouseStackLimit{"仓库单格最大堆叠数", Unit::kCount};

// Visitors
inline constexpr FloatKey kVisitorChance{"白天幸存者到访几率", Unit::kChance};
inline constexpr IntKey kCrowdedCampSize{"幸存者人数高压线", Unit::kCount};
inline constexpr FloatKey kCrowdedVisitorChance{"新幸存者高压到访率", Unit::kChance};
inline constexpr IntKey kFirstVisitorBy{"新幸存者最迟出现天数", Unit::kDays};
inline constexpr IntKey kVisitorDroughtLimit{"新幸存者来访保底值P", Unit::kDays};
inline constexpr FloatKey kVisitorLevelShortfall{"新幸存者等级下限比例", Unit::kShare};
inline constexpr FloatKey kVisitorWeaponLevelMin{"新幸存者武器下限", Unit::kFactor};
inline constexpr FloatKey kVisitorWeaponLevelLimit{"新幸存者武器上限", Unit::kFactor};
// The stat pairs from here on are open at the top: a Min of 80 and a Limit of 100 give 99 at most.
// When moving one end, check that the Min stays below its Limit.
inline constexpr IntKey kVisitorHealthMin{"幸存者基础生命值下限", Unit::kPoints};
inline constexpr IntKey kVisitorHealthLimit{"幸存者基础生命值上限", Unit::kPoints};
inline constexpr IntKey kVisitorAttackMin{"幸存者基础攻击力下限", Unit::kPoints};
inline constexpr IntKey kVisitorAttackLimit{"幸存者基础攻击力上限", Unit::kPoints};
inline constexpr IntKey kVisitorDefenseMin{"幸存者基础防御力下限", Unit::kPoints};
inline constexpr IntKey kVisitorDefenseLimit{"幸存者基础防御力上限", Unit::kPoints};
inline constexpr IntKey kVisitorHealthGrowthMin{"幸存者生命成长下限", Unit::kPoints};
inline constexpr IntKey kVisitorHealthGrowthLimit{"幸存者生命成长上限", Unit::kPoints};
inline constexpr IntKey kVisitorAttackGrowthMin{"幸存者攻击成长下限", Unit::kPoints};
inline constexpr IntKey kVisitorAttackGrowthLimit{"幸存者攻击成长上限", Unit::kPoints};
inline constexpr IntKey kVisitorDefenseGrowthMin{"幸存者防御成长下限", Unit::kPoints};
inline constexpr IntKey kVisitorDefenseGrowthLimit{"幸存者防御成长上限", Unit::kPoints};
// The elite factors work on ordinary values, so 1 makes no difference and 1.5 turns a level of 10
// into 15.
inline constexpr FloatKey kEliteLevelFactor{"精英幸存者等级比", Unit::kFactor};
inline constexpr FloatKey kEliteGrowthFactor{"精英幸存者成长值比", Unit::kFactor};
inline constexpr FloatKey kEliteTalentFactor{"精英幸存者天赋比", Unit::kFactor};
inline constexpr FloatKey kHatChance{"幸存者戴帽概率", Unit::kChance};

// Talents
inline constexpr IntKey kOccupationLevelCap{"职业天赋级别限制", Unit::kLevel};
inline constexpr IntKey kCampTalentLevelCap{"职业天赋等级叠加上限", Unit::kLevel};
inline constexpr IntKey kFarmerTalentFood{"农民天赋食物参数", Unit::kCount};
inline constexpr IntKey kThiefTalentCoins{"小偷天赋金币参数", Unit::kCoins};

// Energy
inline constexpr IntKey kFightEnergyCost{"夜间战斗精力值消耗", Unit::kEnergy};
inline constexpr IntKey kRestEnergyGain{"基础恢复精力值", Unit::kEnergy};
inline constexpr IntKey kAdministratorEnergyCost{"管理员每日精力消耗", Unit::kEnergy};
// A percentage from 0 to 100, unlike the shares in this list, which run from 0 to 1. Divide by 100
// before multiplying a stat by it.
inline constexpr IntKey kTiredStatsFloor{"精力减少能力值最低限", Unit::kPercent};
// This threshold belongs above the yellow one. With 70 and 30, an energy of 70 is green, 69 is
// yellow and 29 is neither.
inline constexpr IntKey kGreenEnergyFrom{"绿色最低精力", Unit::kEnergy};
inline constexpr IntKey kYellowEnergyFrom{"黄色最低精力", Unit::kEnergy};
// The default should lie within the Min and Max below, both of which are allowed values.
inline constexpr IntKey kAutoRestDefault{"自动休息阈值-默认值", Unit::kEnergy};
inline constexpr IntKey kAutoRestMin{"自动休息阈值下限", Unit::kEnergy};
inline constexpr IntKey kAutoRestMax{"自动休息阈值上限", Unit::kEnergy};

// Rations
inline constexpr IntKey kNoFoodEnergy{"食物分配0精力变化", Unit::kEnergy};
inline constexpr IntKey kOneFoodEnergy{"食物分配1精力变化", Unit::kEnergy};
inline constexpr IntKey kDoubleFoodEnergy{"食物分配2精力变化", Unit::kEnergy};
// Energy changes are whole points on a scale where 100 is fully rested, but infection changes are
// fractions: 0.05 is 5%, and 5 would be 500%. The wrong scale still parses, so no error shows it.
inline constexpr FloatKey kNoFoodInfection{"食物分配0感染度变化", Unit::kInfection};
inline constexpr FloatKey kOneFoodInfection{"食物分配1感染度变化", Unit::kInfection};
inline constexpr FloatKey kDoubleFoodInfection{"食物分配2感染度变化", Unit::kInfection};
inline constexpr IntKey kNoWaterEnergy{"水分配0精力变化", Unit::kEnergy};
inline constexpr IntKey kOneWaterEnergy{"水分配1精力变化", Unit::kEnergy};
inline constexpr IntKey kDoubleWaterEnergy{"水分配2精力变化", Unit::kEnergy};
inline constexpr FloatKey kNoWaterInfection{"水分配0感染度变化", Unit::kInfection};
inline constexpr FloatKey kOneWaterInfection{"水分配1感染度变化", Unit::kInfection};
inline constexpr FloatKey kDoubleWaterInfection{"水分配2感染度变化", Unit::kInfection};

// Infection
inline constexpr FloatKey kStartingInfection{"初始感染度", Unit::kInfection};
// A fraction per day: 0.03 adds up to 0.3 in ten days.
inline constexpr FloatKey kDailyInfection{"感染度每天增长", Unit::kInfection};
inline constexpr FloatKey kMutantDailyInfection{"生化人感染度每天增长", Unit::kInfection};
inline constexpr FloatKey kKnockDownInfection{"战斗被击倒感染度", Unit::kInfection};
inline constexpr FloatKey kExpeditionInjuryInfection{"探索重伤感染度", Unit::kInfection};
// Infection climbs towards 1, so this threshold should be lower than the certain-death one below,
// or that one is met first.
inline constexpr FloatKey kNearDeathInfection{"濒死状态阈值", Unit::kInfection};
inline constexpr FloatKey kCertainDeathInfection{"感染度必死阈值", Unit::kInfection};
inline constexpr FloatKey kInfectionDeathChanceCap{"感染度死亡率上限", Unit::kChance};
inline constexpr FloatKey kTreatmentCurePerUnit{"每份材料治疗感染度", Unit::kInfection};
inline constexpr IntKey kTreatmentDaysPerUnit{"每份材料治疗天数", Unit::kDays};
inline constexpr IntKey kSuppressionCostPerDayNumber{"抑制病毒基础费用", Unit::kCoins};

// Buildings
inline constexpr IntKey kConstructionDays{"建筑建造天数", Unit::kDays};
inline constexpr IntKey kBuildingUpgradeDays{"建筑升级天数", Unit::kDays};
inline constexpr IntKey kBuildingRepairDays{"建筑维修天数", Unit::kDays};
inline constexpr FloatKey kRepairCostShare{"维修费用系数", Unit::kShare};
inline constexpr IntKey kAdministratorUnlockLevel{"建筑管理员解锁等级", Unit::kLevel};

// The two endings
inline constexpr IntKey kRadioProjectCost{"报话机建造费用", Unit::kCoins};
// Progress is a share of the whole, so 0.02 a day fills the project in 50 days without other help.
inline constexpr FloatKey kRadioDailyProgress{"报话机自然进度增长", Unit::kShare};
inline constexpr IntKey kAntibodyProjectCost{"研制抗体费用", Unit::kCoins};
inline constexpr FloatKey kAntibodyDailyProgress{"研制抗体自然进度增长", Unit::kShare};
inline constexpr IntKey kHumanTrialDays{"人体试验天数", Unit::kDays};
inline constexpr FloatKey kHumanTrialChance{"人体试验成功率", Unit::kChance};
inline constexpr FloatKey kHumanTrialProgress{"人体试验成功进度", Unit::kShare};
inline constexpr FloatKey kHumanTrialInfection{"人体实验失败感染度", Unit::kInfection};
// A is the lowest number and B the first one too high: 100 and 1000 give a number of three digits,
// at most 999.
inline constexpr IntKey kEndingExperimentNumberMin{"完美通关宿主试验参数A", Unit::kCount};
inline constexpr IntKey kEndingExperimentNumberLimit{"完美通关宿主试验参数B", Unit::kCount};

// The mutation lab
inline constexpr IntKey kMutationBaseCost{"生化改造基础费用", Unit::kCoins};
inline constexpr IntKey kMutationCostPerDay{"生化改造每日涨价", Unit::kCoins};
// Level 3 reads the row 生化技术升3级费用. No other row steps in for a missing one, so each level on sale
// needs its own.
inline constexpr IntLevelKey kMutationLevelUpCost{"生化技术升{0}级费用", Unit::kCoins};
inline constexpr IntKey kMutationGiveDays{"生化改造天数", Unit::kDays};
inline constexpr IntKey kMutationChangeDays{"生化变更天数", Unit::kDays};
inline constexpr IntKey kMutationLevelUpDays{"生化升级天数", Unit::kDays};
inline constexpr IntKey kMutationEraseDays{"生化抹除天数", Unit::kDays};
inline constexpr FloatKey kMutationChangeLevelShare{"生化变更等级变化", Unit::kShare};

// The weapon workshop
inline constexpr IntKey kFeatureBaseCost{"武器改造基础费用", Unit::kCoins};
inline constexpr IntKey kFeatureCostPerDay{"武器改造每日涨价", Unit::kCoins};
inline constexpr IntKey kFeatureGiveDays{"武器特性改造天数", Unit::kDays};
inline constexpr IntKey kFeatureChangeDays{"武器特性变更天数", Unit::kDays};
// The doubled 武器 is part of the key. It can be changed only together with the row's name in the
// table.
inline constexpr IntKey kFeatureLevelUpDays{"武器武器特性升级天数", Unit::kDays};
inline constexpr FloatKey kFeatureChangeLevelShare{"武器特性变更等级变化", Unit::kShare};
inline constexpr IntKey kForgingDays{"铸造天数", Unit::kDays};
inline constexpr FloatKey kForgingLevelShare{"武器铸造等级转化比", Unit::kShare};

// The trader
inline constexpr FloatKey kTraderChance{"白天商人到访几率", Unit::kChance};
inline constexpr IntKey kFirstTraderBy{"商人最迟出现天数", Unit::kDays};
// These weights are a draw of their own and have no bearing on the chest's: doubling all five
// changes nothing.
inline constexpr FloatKey kTraderFoodWeight{"商人食物出现率", Unit::kWeight};
inline constexpr FloatKey kTraderSuppliesWeight{"商人特殊物资出现率", Unit::kWeight};
inline constexpr FloatKey kTraderPropWeight{"商人道具出现率", Unit::kWeight};
inline constexpr FloatKey kTraderWeaponWeight{"商人武器出现率", Unit::kWeight};
inline constexpr FloatKey kTraderMaterialWeight{"商人材料出现率", Unit::kWeight};
// Shares of a middle amount, down and up: 0.2 below and 0.5 above spread an amount of 10 from 8 to
// 15.
inline constexpr FloatKey kTraderFoodBelow{"商人食物数量下移比例", Unit::kShare};
inline constexpr FloatKey kTraderFoodAbove{"商人食物数量上移比例", Unit::kShare};
inline constexpr FloatKey kTraderWeaponLevelBelow{"商人武器等级下移比例", Unit::kShare};
inline constexpr FloatKey kTraderWeaponLevelAbove{"商人武器等级上移比例", Unit::kShare};
inline constexpr FloatKey kDailyInflation{"商品价格每日上浮比例", Unit::kShare};
inline constexpr FloatKey kPriceSpread{"商品价格偏移比例", Unit::kShare};
inline constexpr FloatKey kWeaponPricePerLevel{"武器价格每级上浮比例", Unit::kShare};
// The share that is lost, not the share that is paid: at 0.3, goods worth 100 bring 70.
inline constexpr FloatKey kSaleDiscount{"商品贬值幅度", Unit::kShare};

// Scavenging
inline constexpr IntKey kNewPilesMin{"生成垃圾下限", Unit::kCount};
// A Max can be drawn, so 1 and 3 give 1, 2 or 3. A draw that leaves out its upper end has to be
// given Max + 1.
inline constexpr IntKey kNewPilesMax{"生成垃圾上限", Unit::kCount};
// Here the Limit is a cap on the number of piles, not the open end of a draw.
inline constexpr IntKey kPileLimit{"最大垃圾阈值", Unit::kCount};
inline constexpr FloatKey kPileClearTime{"垃圾清理时长", Unit::kMilliseconds};
inline constexpr IntKey kPileEnergyPerSize{"垃圾增加精力值", Unit::kEnergy};
inline constexpr FloatKey kPileCurePerSize{"垃圾降低感染度", Unit::kInfection};

// Expeditions. The risk of injury is (base + ((B / energy) ^ D - E) / 100) * F ^ (members - 1)
inline constexpr IntKey kNearExpeditionDays{"近点探索天数", Unit::kDays};
inline constexpr IntKey kMidExpeditionDays{"中点探索天数", Unit::kDays};
inline constexpr IntKey kFarExpeditionDays{"远点探索天数", Unit::kDays};
inline constexpr IntKey kExpeditionEnergyPerDay{"探索单日消耗精力", Unit::kEnergy};
inline constexpr FloatKey kNearExpeditionRisk{"近点探索基础死亡率", Unit::kChance};
inline constexpr FloatKey kMidExpeditionRisk{"中点探索基础死亡率", Unit::kChance};
inline constexpr FloatKey kFarExpeditionRisk{"远点探索基础死亡率", Unit::kChance};
// At an energy equal to B the ratio is 1, and D cannot change it. At half of B the ratio is 2, and
// D = 2 makes it 4.
inline constexpr FloatKey kRiskFullEnergy{"负伤率参数B", Unit::kTerm};
inline constexpr FloatKey kRiskTirednessPower{"负伤率参数D", Unit::kTerm};
// Taken off before the division by 100, which turns percentage points into a chance. With a base
// risk of 0.05, a power term of 4 and E = 1, the risk is 0.05 + 3 / 100 = 0.08.
inline constexpr FloatKey kRiskOffset{"负伤率参数E", Unit::kTerm};
// Someone who goes alone has F ^ 0 = 1. Below 1, company lowers the risk: with F = 0.5, three
// members bring 0.08 down to 0.02. Above 1, company raises it.
inline constexpr FloatKey kRiskPerCompanion{"负伤率参数F", Unit::kTerm};
inline constexpr FloatKey kExpeditionRiskCap{"探索负伤率上限", Unit::kChance};
inline constexpr IntKey kExpeditionSafeEnergy{"探索保底精力值X", Unit::kEnergy};
inline constexpr DifficultyKey kExpeditionFindChance{"探索-单人单日资源获得率", Unit::kChance};
inline constexpr IntKey kExpeditionMissLimit{"探索参数E的阈值", Unit::kCount};
inline constexpr FloatKey kExpeditionPartChance{"探索-零件获得率", Unit::kChance};

// Air-drops
inline constexpr IntKey kAirDropFoodBase{"空投食物基础值", Unit::kCount};
// The step is what the amount grows by: a base of 10 and a step of 5 go 10, 15, 20.
inline constexpr IntKey kAirDropFoodStep{"空投食物递增量", Unit::kCount};
inline constexpr IntKey kAirDropWaterBase{"空投水基础值", Unit::kCount};
inline constexpr IntKey kAirDropWaterStep{"空投水递增量", Unit::kCount};
inline constexpr IntKey kAirDropCoinsBase{"空投金币基础值", Unit::kCoins};
inline constexpr IntKey kAirDropCoinsStep{"空投金币递增量", Unit::kCoins};
inline constexpr IntKey kAirDropElectricityBase{"空投电能基础值", Unit::kCount};
inline constexpr IntKey kAirDropElectricityStep{"空投电能递增量", Unit::kCount};
inline constexpr IntKey kAirDropWeapons{"空投武器数", Unit::kCount};
inline constexpr IntKey kAirDropBioMaterials{"空投生化材料数量", Unit::kCount};
inline constexpr IntKey kAirDropWeaponMaterials{"空投武器材料数量", Unit::kCount};

// The final score
inline constexpr IntKey kScorePerDay{"生存天数（得分）", Unit::kScore};
inline constexpr IntKey kScorePerKill{"消灭丧尸（得分）", Unit::kScore};
inline constexpr IntKey kScorePerBoss{"超级变异体（得分）", Unit::kScore};
inline constexpr IntKey kScorePerSurvivor{"幸存者（得分）", Unit::kScore};
inline constexpr IntKey kScorePerBuildingLevel{"建筑等级（得分）", Unit::kScore};
// Points for a whole percent, while progress is counted from 0 to 1. At 4 points, a progress of
// 0.5 is worth 50 * 4 = 200, not 2.
inline constexpr IntKey kScorePerRadioPercent{"报话机进度（得分）", Unit::kScore};
inline constexpr IntKey kScorePerAntibodyPercent{"病毒抗体进度（得分）", Unit::kScore};

// Walking by day
inline constexpr IntKey kSurvivorStrollSpeed{"幸存者基础移动速度", Unit::kPixelsPerSecond};
// The row's A is the shortest pause and its B the first length that is too long, both in whole
// milliseconds.
inline constexpr IntKey kStrollPauseMin{"散步算法A参数", Unit::kMilliseconds};
inline constexpr IntKey kStrollPauseLimit{"散步算法B参数", Unit::kMilliseconds};
inline constexpr FloatKey kStrollIntoFightTime{"开战后的散步时长", Unit::kMilliseconds};

// Moving in the fight
inline constexpr IntKey kSurvivorFightSpeed{"幸存者战斗移动速度", Unit::kPixelsPerSecond};
// Distances here are pixels of the 1920x1080 design, not of the player's screen.
inline constexpr FloatKey kUnarmedRange{"幸存者无武器攻击距离", Unit::kPixels};
// The two thresholds make three groups of weapons, so this one belongs below the next. With 300
// and 600, a range of 450 counts as middling.
inline constexpr IntKey kMidRangeWeaponFrom{"幸存者移动AI参数A", Unit::kPixels};
inline constexpr IntKey kLongRangeWeaponFrom{"幸存者移动AI参数B", Unit::kPixels};
inline constexpr FloatKey kLargeFenceWidth{"幸存者大地理围栏宽", Unit::kPixels};
inline constexpr FloatKey kLargeFenceHeight{"幸存者大地理围栏高", Unit::kPixels};
inline constexpr FloatKey kSmallFenceWidth{"幸存者小地理围栏宽", Unit::kPixels};
inline constexpr FloatKey kSmallFenceHeight{"幸存者小地理围栏高", Unit::kPixels};
inline constexpr FloatKey kDefenseAreaWidth{"回防地理围栏宽", Unit::kPixels};
inline constexpr FloatKey kDefenseAreaHeight{"回防地理围栏高", Unit::kPixels};
// In the stay times the Max is included, so an equal Min and Max give a fixed stay.
inline constexpr FloatKey kDefaultStayMin{"幸存者移动AI一类停留下限", Unit::kMilliseconds};
inline constexpr FloatKey kDefaultStayMax{"幸存者移动AI一类停留上限", Unit::kMilliseconds};
inline constexpr FloatKey kRoamingStayMin{"幸存者移动AI二类停留下限", Unit::kMilliseconds};
inline constexpr FloatKey kRoamingStayMax{"幸存者移动AI二类停留上限", Unit::kMilliseconds};
inline constexpr FloatKey kLongRangeStayMin{"幸存者移动AI三类停留下限", Unit::kMilliseconds};
inline constexpr FloatKey kLongRangeStayMax{"幸存者移动AI三类停留上限", Unit::kMilliseconds};
inline constexpr FloatKey kArrivalTimeout{"幸存者移动AI抵达倒计时", Unit::kMilliseconds};
inline constexpr FloatKey kApproachAngleMax{"移动AI偏角", Unit::kDegrees};
// A share of the outer radius: 0.6 of 200 pixels leaves a ring from 120 to 200.
inline constexpr FloatKey kApproachInnerRadiusShare{"移动AI扇环比值参数", Unit::kShare};
inline constexpr FloatKey kTargetLockTime{"唯一目标限定时长", Unit::kMilliseconds};
inline constexpr FloatKey kMoveOrderTime{"移动指令持续时长", Unit::kMilliseconds};
inline constexpr IntKey kRobotDogSpeed{"机器狗基础移动速度", Unit::kPixelsPerSecond};
inline constexpr FloatKey kRobotDogRange{"机器狗射程", Unit::kPixels};
inline constexpr IntKey kLogisticsDogSpeed{"后勤狗基础移动速度", Unit::kPixelsPerSecond};

// Animation and feel
inline constexpr FloatKey kPressedButtonGrowth{"按钮尺寸变大比例", Unit::kShare};
inline constexpr FloatKey kTapLockTime{"连点屏蔽时长", Unit::kMilliseconds};
inline constexpr FloatKey kErrandLineTransparency{"开箱素材透明度", Unit::kShare};
// The two death fades are whole numbers and the petrol fade is a float, which matters to `Global`.
// `GlobalSeconds` parses all three as floats.
inline constexpr IntKey kZombieFadeTime{"丧尸死亡动画渐隐时长", Unit::kMilliseconds};
inline constexpr IntKey kSurvivorFadeTime{"幸存者死亡动画渐隐时长", Unit::kMilliseconds};
inline constexpr FloatKey kPetrolFuseTime{"汽油桶第一段动画时长", Unit::kMilliseconds};
inline constexpr FloatKey kPetrolFadeTime{"汽油桶动画渐隐时长", Unit::kMilliseconds};
inline constexpr FloatKey kShrinkTime{"缩小射线丧尸渐变时长", Unit::kMilliseconds};
inline constexpr IntKey kDustCloudSpeedMin{"风沙云影秒速下限", Unit::kPixelsPerSecond};
inline constexpr IntKey kDustCloudSpeedMax{"风沙云影秒速上限", Unit::kPixelsPerSecond};
inline constexpr IntKey kDustCloudGapMin{"风沙云影间隔时间下限", Unit::kMilliseconds};
inline constexpr IntKey kDustCloudGapMax{"风沙云影间隔时间上限", Unit::kMilliseconds};

// Hints
inline constexpr FloatKey kEndDayHintDelay{"结束白天指引等待时间", Unit::kSeconds};
// The hint times are in seconds, while the animation times above are in milliseconds, so a number
// copied from there would be a thousand times too long.
inline constexpr FloatKey kRationsHintDelay{"确认分配指引等待时间", Unit::kSeconds};
inline constexpr FloatKey kSetupHintDelay{"开局配置界面指引等待时间", Unit::kSeconds};
inline constexpr FloatKey kTacticHintDelay{"战术指引等待时间", Unit::kSeconds};
inline constexpr FloatKey kHintDuration{"建筑技能指引持续时间", Unit::kSeconds};
inline constexpr FloatKey kPropHintDuration{"道具指引等待时间", Unit::kSeconds};

// The title screen
inline constexpr IntKey kDefaultResolutionId{"默认分辨率编号", Unit::kId};
// Text again: `Global` returns the cell as it is written, and a caller that needs a number has to
// parse it.
inline constexpr TextKey kShownEndlessNightDays{"无尽长夜解锁天数", Unit::kDays};
inline constexpr FloatKey kShownLegacyCoinsFactor{"末日遗产金币倍数", Unit::kFactor};
inline constexpr FloatKey kShownLegacyFoodFactor{"末日遗产食物倍数", Unit::kFactor};

// Held in the table, but no rule reads them
inline constexpr IntKey kFeatureEraseDays{"武器特性去除天数", Unit::kDays};
inline constexpr IntKey kAirDropCooldownDays{"空投冷却天数", Unit::kDays};
// Not to be confused with the Base and Step rows of the air-drops: editing these flat amounts
// changes nothing in the game.
inline constexpr IntKey kFlatAirDropFood{"空投食物数量", Unit::kCount};
inline constexpr IntKey kFlatAirDropCoins{"空投金币数量", Unit::kCoins};
inline constexpr IntKey kFlatAirDropWeapons{"空投武器数量", Unit::kCount};
inline constexpr IntKey kFlatAirDropSupplies{"空投物资数量", Unit::kCount};
inline constexpr IntKey kFlatAirDropProps{"空投道具数量", Unit::kCount};

}  // namespace velkaro
