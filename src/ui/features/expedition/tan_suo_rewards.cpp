/*
 * Looks up the picture name and the two texts for a kind of find in three parallel tables that
 * share one index, so an entry's position must mean the same kind in each of them.
 */
#include "ui/features/expedition/tan_suo_rewards.h"

#include <array>

namespace velkaro::TanSuoRewards {
namespace {

constexpr size_t kKinds = 7;

constexpr std::array<std::string_view, kKinds> kIcons{"foodwater", "cl",    "prop",  "wuzhi",
                                                      "exp",       "jinbi", "weapon"};
constexpr std::array<TextId, kKinds> kNames{TextId{"2461"}, TextId{"expedition.reward_material"},
                                            TextId{"1807"}, TextId{"1808"},
                                            TextId{"1810"}, TextId{"1809"},
                                            TextId{"1806"}};
constexpr std::array<TextId, kKinds> kListNames{TextId{"1646"}, TextId{"1647"}, TextId{"1648"},
                                                TextId{"1649"}, TextId{"1650"}, TextId{"1651"},
                                                TextId{"1652"}};

// Kinds count from 1 and the tables from 0. A number outside 1 to 7 is clamped and not rejected: 0
// reads the first entry, 9 the last.
size_t Index(int kind) { return static_cast<size_t>(std::clamp(kind, 1, static_cast<int>(kKinds)) - 1); }

}  // namespace

std::string Icon(int kind) { return std::string(kIcons[Index(kind)]); }
TextId Name(int kind) { return kNames[Index(kind)]; }
TextId ListName(int kind) { return kListNames[Index(kind)]; }

}  // namespace velkaro::TanSuoRewards
