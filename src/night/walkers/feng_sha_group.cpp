/*
 * Publishes the group as a service on creation, for Instance to return.
 */
#include "night/walkers/feng_sha_group.h"

#include "engine/core/service.h"

namespace velkaro {

FengShaGroup& FengShaGroup::Instance() { return *Service<Ref<FengShaGroup>>(); }

void FengShaGroup::OnCreate() { Service<Ref<FengShaGroup>>() = this; }

}  // namespace velkaro
