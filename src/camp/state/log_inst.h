#pragma once

#include <string>

#include "engine/io/newer_fields.h"

namespace velkaro {

class JsonArchive;

// The numbers are saved.
enum class LogTypeEnum {
  Start,
  NewZombie,
  NewSurvivor,
  FirstTrade,
  FirstZombieBoss,
  FirstZombieTide,
  FirstZombieBig,
  FirstSurvivorKilled,
  FirstSurvivorStarve,
  BaoHuajiStartBuild,  // work on the transmitter begins
  BaoHuajiEndBuild,    // the normal ending
  FirstSurvivorShiYanDead,
  FirstSurvivorTanSuoDead,
  FirstTanSuo,
  FirstShiYan,    // human trial
  KangTiSuccess,  // the antibody: the perfect ending
  FirstShengHuaRemake,
  FirstWeaponFeatureRemake,
};

// A milestone of the run, for the recap at its end.
struct LogInst {
  void Serialize(JsonArchive& archive);
  void Validate() const;

  LogTypeEnum type = LogTypeEnum::Start;
  int day = 0;
  std::string survivorName;  // in the language of that day
  std::string zombieId;
  NewerFields newerFields;
};

}  // namespace velkaro
