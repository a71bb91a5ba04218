#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "config/rows_fwd.h"
#include "rules/healther_skill_handler.h"
#include "rules/ids.h"

namespace velkaro {

struct ShengHuaInst;
struct WeaponFeatureInst;

// Makes the skill that goes with a kind of zombie, a mutation or a weapon feature. The skills are entered at
// start-up. A handler's constructor takes the zombie's row, the mutation or the feature, or else nothing.
//
//   HealtherSkillFactory::RegisterZombie<TonySkillHandler>(ZombieId{"8"});
namespace HealtherSkillFactory {

using Handler = std::shared_ptr<HealtherSkillHandler>;
template <class Source>
using Maker = std::function<Handler(const Source&)>;

// A new handler for the zombie's kind or the survivor's mutation; else the shared empty one, never null.
Handler CreateSkillHandler(const Healther* healther);
// Null for a feature that has no skill.
Handler CreateWeaponFeatureSkill(const WeaponFeatureInst& feature);

void Register(ZombieId kind, Maker<cfg::Zombie> make);
void Register(MutationId mutation, Maker<ShengHuaInst> make);
void Register(FeatureId feature, Maker<WeaponFeatureInst> make);

template <class Skill, class Source>
Handler Make([[maybe_unused]] const Source& source) {
  if constexpr (std::constructible_from<Skill, const Source&>) {
    return std::make_shared<Skill>(source);
  } else {
    return std::make_shared<Skill>();
  }
}

template <class Skill>
void RegisterZombie(ZombieId kind) {
  Register(kind, Make<Skill, cfg::Zombie>);
}
template <class Skill>
void RegisterMutation(MutationId mutation) {
  Register(mutation, Make<Skill, ShengHuaInst>);
}
template <class Skill>
void RegisterFeature(FeatureId feature) {
  Register(feature, Make<Skill, WeaponFeatureInst>);
}

}  // namespace HealtherSkillFactory
}  // namespace velkaro
