#include "game/strategies/mutations.h"

#include "rules/healther_skill_factory.h"
#include "skills/mutations/mutation_skill_handlers.h"

namespace velkaro {

// The kindred scent has no skill: the zombies roll for it as they arrive.
void RegisterMutationSkills() {
  using enum MutationId;
  using HealtherSkillFactory::RegisterMutation;
  RegisterMutation<XiXueSkillHandler>(kVampire);
  RegisterMutation<ShengHua2SkillHandler>(kPlaguebearer);
  RegisterMutation<ShengHua3SkillHandler>(kJuggernaut);
  RegisterMutation<ShengHua4SkillHandler>(kRevenant);
  RegisterMutation<ShengHua5SkillHandler>(kNightFiend);
  RegisterMutation<ShengHua6SkillHandler>(kGhoul);
  RegisterMutation<ShengHua7SkillHandler>(kCarapace);
}

}  // namespace velkaro
