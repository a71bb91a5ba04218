/*
 * Keeps the map of places that survivors can travel to, decides which of them are open and makes
 * what is found there. The places are drawn at random when `Place` is first asked for one, and are
 * numbered from 1 in rings of `kPlacesPerRing`. Who is travelling isn't stored here but read from
 * the camp's survivors, whose `WorkPlaceId` leads back to a place.
 */
#include "camp/outings/tan_suo_inst.h"

#include <algorithm>

#include "camp/camp_manager.h"
#include "camp/rewards/reward_growth.h"
#include "camp/save_checks.h"
#include "config/tables.h"
#include "engine/io/json_archive.h"
#include "rules/my_util.h"
#include "rules/table_helper.h"

namespace velkaro {
namespace {

// The numbers in a place's `Rewards` column. Any other stands for a weapon.
enum class Find { kFood = 1, kMaterial, kProp, kSupply, kExperience, kCoins };

RewardItem OneOf(ItemType type) { return {InventoryItem::GenRandomItem(type), 1}; }

// `day` scales food, experience, coins and weapon levels; the other kinds are a single random
// item. It must be at least 1, since a weapon's level is drawn from 1 up to it.
RewardItem MakeFind(Find kind, int day) {
  switch (kind) {
    case Find::kFood: return {InventoryItem::GenRandomItem(ItemType::Food), RewardGrowth::RandomFood(day)};
    case Find::kMaterial: return OneOf(ItemType::CaiLiao);
    case Find::kProp: return OneOf(ItemType::Prop);
    case Find::kSupply: return OneOf(ItemType::Supplies);
    case Find::kExperience: return {RewardType::Exp, RewardGrowth::Experience(day)};
    case Find::kCoins: return {RewardType::JinBi, RewardGrowth::RandomCoins(day)};
  }
  RewardItem weapon = OneOf(ItemType::Weapon);
  weapon.inventoryItem->Level = Random().RangeInclusive(1, day);
  return weapon;
}

}  // namespace

const cfg::TanSuo& TanSuoPlace::Data() const { return Tables().TbTanSuo[DataId]; }

void TanSuoPlace::GenReward() {
  if (Data().Rewards.empty()) return;
  // The find is scaled to the last day of the trip, counting today as its first: on day 10 with 3
  // days remaining that is day 12. `RemainDay` therefore has to be set before this call.
  const int lastDay = Camp().Day() + RemainDay - 1;
  Rewards.push_back(MakeFind(static_cast<Find>(Random().Pick(Data().Rewards)), lastDay));
}

void TanSuoPlace::Serialize(JsonArchive& archive) {
  archive.Field("Id", Id);
  archive.Field("DataId", DataId);
  archive.Field("IsVisit", IsVisit);
  archive.Field("RemainDay", RemainDay);
  archive.Field("Rewards", Rewards);
  archive.KeepUnknown(newerFields);
}

void TanSuoInst::InitPlaces() {
  Places.clear();
  const auto rows = TableHelper::RowsWhere(Tables().TbTanSuo, [](const cfg::TanSuo&) { return true; });
  for (const cfg::TanSuo* row : MyUtil::RandomElements(rows, kPlaceCount)) {
    // The size before the insertion plus one numbers the places 1, 2, 3 and so on, the unbroken
    // order that `Validate` demands.
    const int number = static_cast<int>(Places.size()) + 1;
    Places.push_back(std::make_shared<TanSuoPlace>(TanSuoPlace{.Id = number, .DataId = row->Id}));
  }
}

// Draws the map if there is none yet, so even a lookup can change the state. An `id` that is not
// on the map gives null.
std::shared_ptr<TanSuoPlace> TanSuoInst::Place(int id) {
  if (Places.empty()) InitPlaces();
  const auto found = std::ranges::find(Places, id, &TanSuoPlace::Id);
  return found == Places.end() ? nullptr : *found;
}

// The first ring is always open, and numbers below 1 are refused. Further out, the place with the
// same position one ring nearer must have been visited; with n places to a ring, place n + 1 waits
// for place 1.
bool TanSuoInst::CanVisit(int id) {
  if (id <= kPlacesPerRing) return id >= 1;
  const auto inFront = Place(id - kPlacesPerRing);
  return inFront && inFront->IsVisit;
}

bool TanSuoInst::HasVisiting() { return std::ranges::any_of(Camp().Survivors(), &SurvivorInst::IsGoOut); }

// Takes the first survivor who is out. Null means that nobody is, or that the survivor's
// `WorkPlaceId` is not on the map.
std::shared_ptr<TanSuoPlace> TanSuoInst::VisitingPlace() {
  for (const auto& survivor : Camp().Survivors()) {
    if (survivor->IsGoOut()) return Place(survivor->WorkPlaceId);
  }
  return nullptr;
}

bool TanSuoInst::HasVisiting(int id) {
  return std::ranges::any_of(Camp().Survivors(), [&](const auto& each) { return each->WorkPlaceId == id; });
}

void TanSuoInst::Serialize(JsonArchive& archive) {
  archive.Field("Places", Places);
  archive.Field("IsDeadRateAdFinish", IsDeadRateAdFinish);
  archive.Field("DeadSurvivorIds", DeadSurvivorIds);
  archive.Field("E", E);
  archive.KeepUnknown(newerFields);
}

void TanSuoInst::Validate() const {
  RequireRange("The draws without a find", E, 0, kLargestStoredAmount);
  for (int number = 0; const auto& place : Places) {
    // Counts along with the list, so places numbered 1, 2, 4 throw with a message about place 3.
    // An empty map passes, as it is drawn on demand.
    if (place->Id != ++number) throw Error("Place {} is missing from the map", number);
    RequireRange("The length of a trip", place->RemainDay, 0, kLargestStoredLevel);
    // Looks its row up.
    place->Data();
    for (const RewardItem& reward : place->Rewards) reward.Validate();
  }
}

}  // namespace velkaro
