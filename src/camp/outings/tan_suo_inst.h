#pragma once

#include <memory>
#include <string>
#include <vector>

#include "camp/rewards/reward_item.h"
#include "config/rows_fwd.h"
#include "engine/io/newer_fields.h"

namespace velkaro {

class JsonArchive;

// A place on the expedition map.
struct TanSuoPlace {
  const cfg::TanSuo& Data() const;
  // Adds one find of the place's kinds to `Rewards`, worth what it will be on the trip's last day.
  void GenReward();

  void Serialize(JsonArchive& archive);

  int Id = 0;      // 1 to 4 are near, 5 to 8 further off, 9 to 12 far
  int DataId = 0;  // its row
  bool IsVisit = false;
  int RemainDay = 0;                // the length of the trip that is being planned
  std::vector<RewardItem> Rewards;  // empty again once the party has set out
  NewerFields newerFields;
};

// The run's expedition (TanSuo) map: twelve places in three rings.
class TanSuoInst {
 public:
  static constexpr int kPlacesPerRing = 4;
  static constexpr int kPlaceCount = 3 * kPlacesPerRing;

  // Deals the table's places onto the map.
  void InitPlaces();
  // Null for a number that is not on the map.
  std::shared_ptr<TanSuoPlace> Place(int id);
  // A place opens once the one in front of it has been visited.
  bool CanVisit(int id);

  // Whether anybody is out, and where.
  static bool HasVisiting();
  std::shared_ptr<TanSuoPlace> VisitingPlace();
  // Whether this is where some survivor's latest trip went.
  static bool HasVisiting(int id);

  void Serialize(JsonArchive& archive);
  void Validate() const;

  std::vector<std::shared_ptr<TanSuoPlace>> Places;
  bool IsDeadRateAdFinish = false;  // a video has made the next trip safe
  std::vector<std::string> DeadSurvivorIds;
  int E = 0;  // draws in a row that found nothing
  NewerFields newerFields;
  // The party picked in the open dialog. Not saved.
  std::vector<std::string> TanSuoPrepareSurvivorIds;
};

}  // namespace velkaro
