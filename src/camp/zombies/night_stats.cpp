/*
 * Saves the tally of one kind of zombie and checks that its kind is in the table.
 */
#include "camp/zombies/night_stats.h"

#include "config/tables.h"
#include "engine/io/json_archive.h"

namespace velkaro {

void ZombieStat::Serialize(JsonArchive& archive) {
  archive.Field("dataId", dataId);
  archive.Field("firstDay", firstDay);
  archive.Field("total", total);
  archive.Field("damage", damage);
  archive.KeepUnknown(newerFields);
}

// Called for the lookup alone; the row is dropped.
void ZombieStat::Validate() const { Tables().TbZombie.Get(dataId); }

}  // namespace velkaro
