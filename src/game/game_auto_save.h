#pragma once

#include "engine/scene/behaviour.h"

namespace velkaro {

// Saves the run every few seconds by day. The game does not start it: a run is saved only at dawn, so leaving
// by day takes the day back.
class GameAutoSave : public Behaviour {
 public:
  Routine AutoSave();
};

}  // namespace velkaro
