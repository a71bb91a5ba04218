#pragma once

#include <string>

#include "config/rows_fwd.h"
#include "engine/io/newer_fields.h"

namespace velkaro {

class JsonArchive;

// The rows of `TbReport`, each with what it is about.
enum class ReportId {
  kRunBegins = 1,
  kNewZombie = 2,  // zombie kind
  kOrdinaryNight = 3,
  kSpecialNight = 4,
  kVisitor = 5,
  kTrader = 6,
  kPostVacant = 7,  // building
  kExpeditionBack = 8,
  kCropRipe = 9,
  kMutationDone = 10,
  kRemakeDone = 11,
  kSurvivorDied = 12,  // survivor
  kBuilt = 13,         // building
  kUpgraded = 14,      // building
  kBuildingFell = 15,  // building
  kRepaired = 16,      // building
  kForgingDone = 17,
  kTrialSucceeded = 18,
  kTrialFailed = 19,       // survivor
  kDiedOnExpedition = 20,  // survivor
  kEpidemicWorsens = 21,
};

// One line of the morning news.
struct ReportInst {
  const cfg::Report& Data() const;

  void Serialize(JsonArchive& archive);
  void Validate() const;
  bool operator==(const ReportInst&) const = default;

  ReportId DataId{};
  std::string TargetDataId;
  NewerFields newerFields;
};

}  // namespace velkaro
