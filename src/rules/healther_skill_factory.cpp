/*
 * Keeps three tables of makers, for zombie kinds, mutations and weapon features, and runs the
 * matching maker whenever a handler is asked for. The Register overloads fill the tables through
 * one shared service, so a skill must be entered before the first unit that needs it asks. A
 * handler that has been given out does not change when its entry does.
 */
#include "rules/healther_skill_factory.h"

#include "camp/survivors/survivor_inst.h"
#include "config/unit_rows.h"
#include "engine/core/ordered_map.h"
#include "engine/core/service.h"

namespace velkaro::HealtherSkillFactory {
namespace {

struct Skills {
  OrderedMap<std::string, Maker<cfg::Zombie>> zombies;
  OrderedMap<int, Maker<ShengHuaInst>> mutations;
  OrderedMap<int, Maker<WeaponFeatureInst>> features;
  // Handed to every unit without a skill, so it must hold nothing that belongs to one unit.
  Handler empty = std::make_shared<EmptyHealtherSkillHandler>();
};

Skills& Registered() { return Service<Skills>(); }

Handler MakeFrom(const auto& makers, const auto& id, const auto& source) {
  const auto* make = makers.Find(id);
  return make ? (*make)(source) : nullptr;
}

// The zombie row is tried first, so a unit that has one never gets as far as the survivor's
// mutation.
Handler MakeOwnSkill(const Healther& unit) {
  if (const cfg::Zombie* kind = unit.ZombieData()) return MakeFrom(Registered().zombies, kind->Id, *kind);
  const auto* survivor = dynamic_cast<const SurvivorInst*>(&unit);
  if (!survivor || !survivor->HasShengHua()) return nullptr;
  return MakeFrom(Registered().mutations, survivor->ShengHua().id, survivor->ShengHua());
}

}  // namespace

Handler CreateSkillHandler(const Healther* healther) {
  const Handler own = healther ? MakeOwnSkill(*healther) : nullptr;
  return own ? own : Registered().empty;
}

Handler CreateWeaponFeatureSkill(const WeaponFeatureInst& feature) {
  return MakeFrom(Registered().features, feature.id, feature);
}

// Entering the same kind again replaces the earlier maker.
void Register(ZombieId kind, Maker<cfg::Zombie> make) { Registered().zombies[kind.Key()] = std::move(make); }

void Register(MutationId mutation, Maker<ShengHuaInst> make) {
  Registered().mutations[static_cast<int>(mutation)] = std::move(make);
}

void Register(FeatureId feature, Maker<WeaponFeatureInst> make) {
  Registered().features[static_cast<int>(feature)] = std::move(make);
}

}  // namespace velkaro::HealtherSkillFactory
