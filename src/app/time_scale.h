#pragma once

#include <string_view>

// The speed of the game. Nobody sets it directly: each screen asks for a speed under its own key, and the
// request with the strongest level is in force; among equals, the earliest. Requests outlive scenes.
namespace velkaro {

// The strongest first.
enum class TimeScaleLevelEnum { Highest, High, Normal };

inline constexpr std::string_view kPauseRequest = "Pause";
inline constexpr std::string_view kFailPauseRequest = "FailPause";
// Slow motion behind a popup of the night screen. The music slows down with it.
inline constexpr std::string_view kSlowMotionRequest = "fightSlow";
inline constexpr std::string_view kSpeedRequest = "Speed";

// Replaces an earlier request of that key.
void SetTimeScale(std::string_view key, TimeScaleLevelEnum level, float value);
void RemoveTimeScale(std::string_view key);
// Drops every request: the game and the music run at their normal speed.
void ResetTimeScale();

}  // namespace velkaro
