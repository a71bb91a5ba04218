#pragma once

#include "config/rows_fwd.h"
#include "engine/core/strings.h"
#include "engine/io/newer_fields.h"
#include "rules/ids.h"

namespace velkaro {

class JsonArchive;

// A weapon's feature and its level. The default value is no feature.
struct WeaponFeatureInst {
  bool IsSet() const { return id > 0; }
  bool Is(FeatureId feature) const { return id == static_cast<int>(feature); }

  const cfg::WeaponFeature& Data() const;
  // Its strength at this level.
  float LevelParam() const;
  FormatArgs DescParams() const;

  // What a new feature at the workshop would cost in coins today. The workshop takes materials only, so
  // nothing in play charges it.
  static int RemakeCostJinBi();

  void Serialize(JsonArchive& archive);
  void Validate() const;
  bool operator==(const WeaponFeatureInst&) const = default;

  int id = 0;
  int level = 0;
  NewerFields newerFields;
};

}  // namespace velkaro
