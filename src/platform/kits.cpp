/*
 * Fills both slots with the local implementations, so neither kit is null unless a caller replaces
 * it.
 */
#include "platform/kits.h"

#include "engine/core/service.h"
#include "platform/local_ad_kit.h"
#include "platform/local_login_kit.h"

namespace velkaro {

PlatformKits::PlatformKits()
    : login(std::make_unique<LocalLoginKit>()), ads(std::make_unique<LocalAdKit>()) {}

PlatformKits& Kits() { return Service<PlatformKits>(); }

}  // namespace velkaro
