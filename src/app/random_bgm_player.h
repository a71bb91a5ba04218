#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/id.h"
#include "engine/scene/behaviour.h"

namespace velkaro {

// Plays tracks from a list in random order, with a breath between them, while its screen is shown.
class RandomBgmPlayer : public Behaviour {
 public:
  // Ids with nothing to play are left out.
  void Set(std::span<const AudioId> ids);
  // The current track plays on.
  void Stop() { StopAllRoutines(); }

 private:
  Routine PlayBgm();

  std::vector<std::string> _audioIds;
};

}  // namespace velkaro
