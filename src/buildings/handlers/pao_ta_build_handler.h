#pragma once

#include "camp/builds/build_handler.h"

namespace velkaro {

// The turret (PaoTa), whose skill shells the whole field.
class PaoTaBuildHandler final : public BuildHandler {
 public:
  void OnNightUse(BuildInst&) override;
};

}  // namespace velkaro
