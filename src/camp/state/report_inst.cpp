/*
 * Finds the table row behind a line of news, saves the line, and checks it by looking its target
 * up in the table that suits its kind.
 */
#include "camp/state/report_inst.h"

#include "config/tables.h"
#include "engine/io/json_archive.h"

namespace velkaro {

const cfg::Report& ReportInst::Data() const { return Tables().TbReport[DataId]; }

void ReportInst::Serialize(JsonArchive& archive) {
  archive.Field("DataId", DataId);
  archive.Field("TargetDataId", TargetDataId);
  archive.KeepUnknown(newerFields);
}

void ReportInst::Validate() const {
  Data();
  switch (DataId) {
    case ReportId::kNewZombie: Tables().TbZombie.Get(TargetDataId); break;
    case ReportId::kPostVacant:
    case ReportId::kBuilt:
    case ReportId::kUpgraded:
    case ReportId::kBuildingFell:
    case ReportId::kRepaired: Tables().TbBuild.Get(TargetDataId); break;
    // Other kinds leave the target unchecked, even those about a survivor.
    default: break;
  }
}

}  // namespace velkaro
