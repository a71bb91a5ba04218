#pragma once

namespace velkaro {

void RegisterMutationSkills();

}  // namespace velkaro
