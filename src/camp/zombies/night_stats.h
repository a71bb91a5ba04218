#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "engine/io/newer_fields.h"

namespace velkaro {

class JsonArchive;

// What one kind of zombie has done, in a night or in the whole run.
struct ZombieStat {
  void Serialize(JsonArchive& archive);
  void Validate() const;

  std::string dataId;
  int firstDay = 0;
  int total = 0;  // spawned
  int damage = 0;
  NewerFields newerFields;
};

struct SurvivorStat {
  int KillCount = 0;
};

// The tallies of one battle.
struct NightStats {
  OrderedMap<std::string, SurvivorStat> SurvivorIdToStat;
  OrderedMap<std::string, ZombieStat> ZombieIdToStat;
};

}  // namespace velkaro
