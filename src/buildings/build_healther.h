#pragma once

#include "camp/builds/build_inst.h"
#include "engine/core/random.h"
#include "rules/healther.h"

namespace velkaro {

// A building as a fighting unit for one night. Its health is its durability, and it never attacks.
class BuildHealther : public Healther {
 public:
  explicit BuildHealther(BuildPtr build) : _build(std::move(build)) {
    _id = NewGuid();
    _initHealth = _health = _build->durable;
    _defense = _build->defense;
    _level = _build->level;
  }

  const BuildPtr& BuildInst() const { return _build; }
  bool IsBuild() const override { return true; }

 private:
  BuildPtr _build;
};

}  // namespace velkaro
