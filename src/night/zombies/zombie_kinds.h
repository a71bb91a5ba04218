#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "rules/ids.h"

// What the zombie table has no column for: the templates, and the few kinds that walk or strike oddly.
namespace velkaro::ZombieKinds {

inline constexpr ZombieId kRoadblock{"3"};
inline constexpr ZombieId kHothead{"4"};
inline constexpr ZombieId kIceCreamMan{"6"};
inline constexpr ZombieId kDrunkard{"7"};
inline constexpr ZombieId kBarber{"8"};
inline constexpr ZombieId kGlutton{"9"};
inline constexpr ZombieId kGasbag{"12"};
inline constexpr ZombieId kLump{"13"};
inline constexpr ZombieId kBloodyMary{"14"};
inline constexpr ZombieId kHoneyBadger{"15"};
inline constexpr ZombieId kBighead{"18"};
inline constexpr ZombieId kKillerBee{"22"};
inline constexpr ZombieId kBrawler{"25"};

inline constexpr float kBossScale = 2;
inline constexpr std::string_view kAttackChild = "AttackAI";
inline constexpr std::string_view kBossMarker = "HealthBar/Health/Boss";

// It advances only with the steps of its walk animation.
inline bool Lurches(std::string_view kind) {
  return kind == kPlainZombie || kind == kRoadblock || kind == kGasbag;
}

// Its blow lands at the events of its attack animation, and not as the swing begins.
inline bool HitsOnEvent(std::string_view kind) {
  constexpr std::array kKinds{kIceCreamMan, kDrunkard,    kBarber,  kGlutton,   kLump,
                              kBloodyMary,  kHoneyBadger, kBighead, kKillerBee, kBrawler};
  return std::ranges::count(kKinds, ZombieId(kind)) > 0;
}

// The kind's own template, or with a suffix one that goes with it.
inline std::string TemplatePath(std::string_view kind, std::string_view suffix = {}) {
  return std::string("Prefabs/Game/Zombie/Zombie").append(kind).append(suffix);
}

}  // namespace velkaro::ZombieKinds
