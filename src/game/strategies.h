#pragma once

namespace velkaro {

// Enters every strategy into the factory that hands it out. Needed once, before a run is created or played.
void RegisterStrategies();

}  // namespace velkaro
