/*
 * Saves one milestone of the run and checks it after loading.
 */
#include "camp/state/log_inst.h"

#include "camp/save_checks.h"
#include "config/tables.h"
#include "engine/io/json_archive.h"

namespace velkaro {

void LogInst::Serialize(JsonArchive& archive) {
  archive.Field("type", type);
  archive.Field("day", day);
  archive.Field("survivorName", survivorName);
  archive.Field("zombieId", zombieId);
  archive.KeepUnknown(newerFields);
}

void LogInst::Validate() const {
  RequireEnum("The kind of a log entry", type, LogTypeEnum::FirstWeaponFeatureRemake);
  // Entries of other kinds can have an empty zombieId, so the lookup is made for this kind alone.
  if (type == LogTypeEnum::NewZombie) Tables().TbZombie.Get(zombieId);
}

}  // namespace velkaro
