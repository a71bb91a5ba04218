#pragma once

// What several weapon features have in common.

#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "rules/healther.h"

namespace velkaro {

class Object;

inline constexpr std::string_view kMuzzleBone = "weapon near";
// Beams and flames begin this far ahead of the muzzle.
inline constexpr Vec2 kMuzzleGap{0.75f, 0};

// World units, from a table's text in design pixels.
float ParseLength(std::string_view px);
// Of the weapon alone. Nothing for a unit that is no survivor, or whose hands are empty just now.
std::optional<float> OwnWeaponAttack(Healther& unit);

// The same damage to every zombie that touches the circle, whatever its defence.
void BlastZombies(const HealtherPtr& from, Vec2 center, float radius, float damage);
// The shooter stands still for a while, and keeps facing that way.
void BraceForShot(HealtherController& shooter, Vec2 targetPos, float seconds);

// A copy of the template under the night's root.
Object& PlaceOnField(std::string_view templatePath, Vec2 position);
// The object goes when its skeleton has played "on".
Object& RemoveWhenPlayed(Object& effect);

}  // namespace velkaro
