#pragma once

#include "config/rows_fwd.h"
#include "engine/core/strings.h"
#include "engine/io/newer_fields.h"
#include "rules/ids.h"

namespace velkaro {

class Healther;
class JsonArchive;

// A survivor's mutation and its level. The default value is no mutation.
struct ShengHuaInst {
  bool IsSet() const { return id > 0; }
  bool Is(MutationId mutation) const { return id == static_cast<int>(mutation); }

  const cfg::ShengHua& Data() const;
  // Its strength at this level.
  float LevelParam() const;
  FormatArgs DescParams() const;
  // With what the mutation has gathered for this survivor so far.
  FormatArgs DescParams(const Healther& survivor) const;

  // What the lab would make of it: a level more of the same, or another at a part of the level.
  ShengHuaInst Next(int mutationId) const;
  // What the lab's work would cost in coins: today's price of a new mutation, and that of the next level.
  // The lab takes materials only, so nothing in play charges them.
  static int RemakeCostJinBi();
  int LevelUpCost() const;

  void Serialize(JsonArchive& archive);
  void Validate() const;
  bool operator==(const ShengHuaInst&) const = default;

  int id = 0;
  int level = 0;
  NewerFields newerFields;
};

}  // namespace velkaro
