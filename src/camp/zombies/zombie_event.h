#pragma once

#include <string>
#include <vector>

#include "engine/io/newer_fields.h"

namespace velkaro {

class JsonArchive;

// The numbers are saved.
enum class ZombieEventTypeEnum {
  NO,
  TIDE,  // far more zombies
  BIG,   // an outbreak of one kind
  BOSS,
  DOUBLE,  // a tide and bosses
};

struct ZombieBossInfo {
  void Serialize(JsonArchive& archive);

  std::string dataId;
  int time = 0;  // seconds into the night
  NewerFields newerFields;
};

// Whether the coming night is a special one, and what it brings.
class ZombieEvent {
 public:
  // Rolls for the coming night, and puts the result into the morning news.
  void Calc();
  // Calls the special night off.
  void ClearType();

  bool HasTide() const { return type == ZombieEventTypeEnum::TIDE || type == ZombieEventTypeEnum::DOUBLE; }
  bool HasBosses() const { return type == ZombieEventTypeEnum::BOSS || type == ZombieEventTypeEnum::DOUBLE; }

  void Serialize(JsonArchive& archive);
  void Validate() const;

  int zombieProbT = 0;  // failed rolls since the last special night
  ZombieEventTypeEnum type = ZombieEventTypeEnum::NO;
  // These two keep what an earlier night left in them.
  std::string zombieBossDataId;  // the outbreak's kind, or that of the last boss
  std::vector<ZombieBossInfo> zombieBoss;

  // What has happened at least once in this run
  bool isZombieNewTriggered = false;
  bool isZombieBossTriggered = false;
  bool isZombieTideTriggered = false;
  bool isZombieBigTriggered = false;
  bool isZombieEventTriggered = false;
  NewerFields newerFields;

 private:
  bool Roll() const;
  void DrawBosses();
  void DrawOutbreak();
};

}  // namespace velkaro
