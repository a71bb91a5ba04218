#pragma once

// Every key of the stored preferences.

#include <string_view>

namespace velkaro {

// JSON texts: the run in progress and the lifetime record
inline constexpr std::string_view kSavedRunKey = "game_data4";
inline constexpr std::string_view kLifetimeRecordKey = "stat_data";

// Settings
inline constexpr std::string_view SK_RESOLUTION = "resolution";  // "1280x720"; "0x0" is the full screen
inline constexpr std::string_view kLanguageKey = "i18NEnum";
inline constexpr std::string_view kMusicVolumeKey = "music";
inline constexpr std::string_view kEffectVolumeKey = "soundEffect";

// Whole numbers
inline constexpr std::string_view kBattleSpeedKey = "Speed";     // step 0, 1 or 2
inline constexpr std::string_view kBattleGroundKey = "FightBg";  // the number of its picture
inline constexpr std::string_view kChestHintKey = "Chest";
inline constexpr std::string_view kLegacyKey = "YiChan";
inline constexpr std::string_view kAgreementKey = "agreement";

// Flags
inline constexpr std::string_view kDayGuideDoneKey = "dayGuideOk";
inline constexpr std::string_view kNightGuideDoneKey = "nightGuideOk";
inline constexpr std::string_view kExpeditionTipKey = "TanSuoTip";
inline constexpr std::string_view kUnlockAllKey = "un_lock_all";

// Flags that are set once their hint has been seen
inline constexpr std::string_view SK_GuideBuild = "GuideBuild";
inline constexpr std::string_view SK_GuideFight = "GuideFight";
inline constexpr std::string_view SK_GuideZombie = "GuideZombie";
inline constexpr std::string_view SK_GuideFenPei = "GuideFenPei";
inline constexpr std::string_view SK_GuideFenPeiOk = "GuideFenPeiOk";
inline constexpr std::string_view SK_GuideTanSuo = "GuideTanSuo";
inline constexpr std::string_view SK_GuideFaZhe = "GuideFaZhe";
inline constexpr std::string_view SK_GuideNewSurvivor = "GuideNewSurvivor";
inline constexpr std::string_view SK_GuideHouse = "GuideHouse";
inline constexpr std::string_view SK_GuideProp = "GuideProp";
inline constexpr std::string_view SK_GuideSpeed = "GuideSpeed";
inline constexpr std::string_view SK_GuideZhanShu = "GuideZhanShu";
inline constexpr std::string_view SK_GuideStart = "GuideStart";
inline constexpr std::string_view SK_GuideStart2 = "GuideStart2";
inline constexpr std::string_view SK_GuideLaJi = "GuideLaJi";
inline constexpr std::string_view SK_GuideEnergy = "GuideEnergy";
inline constexpr std::string_view SK_GuideGanRan = "GuideGanRan";
inline constexpr std::string_view SK_GuidePause = "GuidePause";

}  // namespace velkaro
