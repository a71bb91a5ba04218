#pragma once

#include <memory>

#include "platform/ad_kit.h"
#include "platform/login_kit.h"

namespace velkaro {

// The kits that the game talks to: the local ones, unless others are put here before start-up.
struct PlatformKits {
  PlatformKits();

  std::unique_ptr<LoginKit> login;
  std::unique_ptr<AdKit> ads;
};

PlatformKits& Kits();

}  // namespace velkaro
