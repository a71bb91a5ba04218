/*
 * Keeps the player's lifetime record in memory as one shared object and stores it as JSON text in
 * the preferences. `Stats` is the way in: it reads and validates the record on first use and, once
 * the tables are loaded, moves rows that they lack out of the live lists into `_held`. Play then
 * works on the live lists and totals alone, and `Save` merges the held rows back into the stored
 * text. Some changes save at once, while others wait for the caller to save.
 */
#include "camp/lifetime/stat_data.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/persistent_data.h"
#include "camp/items/inventory_item.h"
#include "camp/save_checks.h"
#include "config/tables.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/service.h"
#include "engine/io/json_archive.h"
#include "engine/io/preferences.h"

namespace velkaro {
namespace {

// `Serialize` and `Validate` both walk this table, so a total listed here is stored under its key
// and range-checked in one go.
constexpr std::pair<std::string_view, int64_t StatData::*> kTotals[] = {
    {"killZombieCounter", &StatData::killZombieCounter},
    {"usePropCounter", &StatData::usePropCounter},
    {"useSupplierCounter", &StatData::useSupplierCounter},
    {"buildCostJinBi", &StatData::buildCostJinBi},
    {"buyCostJinBi", &StatData::buyCostJinBi},
    {"costJinBi", &StatData::costJinBi},
    {"survivorCounter", &StatData::survivorCounter},
    {"clearLajiuCounter", &StatData::clearLajiuCounter},
    {"tanSuoCounter", &StatData::tanSuoCounter},
    {"survivorDeadCounter", &StatData::survivorDeadCounter},
    {"openChestCounter", &StatData::openChestCounter},
    {"weaponRemakeCounter", &StatData::weaponRemakeCounter},
    {"shengHuaRemakeCounter", &StatData::shengHuaRemakeCounter},
    {"useDianTaiCounter", &StatData::useDianTaiCounter},
    {"usePaoTaCounter", &StatData::usePaoTaCounter},
    {"useYiLiaoShiCounter", &StatData::useYiLiaoShiCounter},
    {"useHouseCounter", &StatData::useHouseCounter},
    {"farmerCounter", &StatData::farmerCounter},
    {"dayCounter", &StatData::dayCounter},
    {"fazhePointCounter", &StatData::fazhePointCounter},
};

// No play comes near these, and they leave room to go on counting.
constexpr int64_t kLargestTotal = int64_t{1} << 62;
// The latest stamp that `Validate` accepts on a leaderboard row. A row of a run in progress
// carries 0, which passes too.
constexpr int64_t kEndOfYear9999 = 253'402'300'799;

// The state behind `Stats`. `record` stays unset until the first read, which is how `Stats` knows
// that it has to load.
struct LiveRecord {
  std::optional<StatData> record;
  // The record is read before the tables are.
  bool checkedAgainstTables = false;
  // Where an unreadable record was kept, empty when it could not be; until the player is told.
  std::optional<std::filesystem::path> keptUnreadable;
};

void RequireWithin(int64_t value, int64_t largest) {
  if (value < 0 || value > largest) throw Error("{} is out of range", value);
}

// Fills a local record first, so one that fails halfway through parsing or validation is dropped
// whole and a default record takes its place.
LiveRecord ReadStoredRecord() {
  const Json* stored = Prefs().Find(kLifetimeRecordKey);
  if (!stored || *stored == Json("")) return {.record = StatData()};
  try {
    StatData record;
    FromJson(stored->AsString(), record);
    record.Validate();
    return {.record = std::move(record)};
  } catch (const Error& error) {
    LogError("The lifetime record is unreadable and has been set aside: {}", error.what());
    return {.record = StatData(), .keptUnreadable = Prefs().SetAside(kLifetimeRecordKey)};
  }
}

// Tells whether the tables know this entry. A type outside the three cases falls through to false,
// so `HoldUnknownRows` takes such an entry out of play.
bool HasRow(const UnlockItem& entry) {
  switch (entry.Type) {
    case TuJianItemType::Zombie: return Tables().TbZombie.GetOrDefault(entry.ID);
    case TuJianItemType::Supplier: return Tables().TbSupplies.GetOrDefault(entry.ID);
    case TuJianItemType::Prop: return Tables().TbProp.GetOrDefault(entry.ID);
  }
  return false;
}

// Null when it has not been unlocked.
auto* FindEntry(auto& entries, TuJianItemType type, std::string_view id) {
  // Equality looks at type and ID alone, so a probe with a default `IsNew` still finds an entry
  // whose flag is set.
  const auto found = std::ranges::find(entries, UnlockItem{type, std::string(id)});
  return found == entries.end() ? nullptr : &*found;
}

// Reading, the list as it was stored; writing, the list with the rows held out of it after it.
template <class T>
void ListField(JsonArchive& archive, std::string_view key, std::vector<T>& list, const std::vector<T>& held) {
  if (archive.IsReading() || held.empty()) return archive.Field(key, list);
  // Works on a copy, so that saving doesn't put held rows back into play: a live list {4, 9} with
  // 7 held is written as {4, 9, 7} and stays {4, 9}.
  std::vector<T> whole = list;
  whole.insert(whole.end(), held.begin(), held.end());
  archive.Field(key, whole);
}

// The score board as a newer version would keep it: the rows held out of it in their places, five at most.
// They were stored before any run booked here, so they go first among rows of the same score.
void ScoreBoardField(JsonArchive& archive, Leaderboard& board, const Leaderboard& held) {
  if (archive.IsReading() || held.empty()) return archive.Field("lbScores", board);
  // Starting from the held rows and sorting stably puts them first on a tie: 80 held and 90, 80
  // live are written as 90, the held 80, the live 80. The cut to five touches this copy only.
  Leaderboard whole = held;
  whole.insert(whole.end(), board.begin(), board.end());
  std::ranges::stable_sort(whole, std::greater{}, &LeaderboardData::value);
  if (whole.size() > StatData::kLeaderboardRows) whole.resize(StatData::kLeaderboardRows);
  archive.Field("lbScores", whole);
}

// Moves the rows that `isUnknown` picks from the list to the end of `held`, each list keeping its order.
template <class T>
size_t HoldApart(std::vector<T>& list, std::vector<T>& held, const auto& isUnknown) {
  // The rows to keep come to the front and the returned range covers the rest. From {1, 8, 2, 9}
  // with 8 and 9 unknown, the list becomes {1, 2}, `held` gains 8 and 9, and the result is 2.
  // Copying and counting come before the erase, which invalidates the range.
  const auto unknown = std::ranges::stable_partition(list, std::not_fn(isUnknown));
  held.insert(held.end(), unknown.begin(), unknown.end());
  const auto count = static_cast<size_t>(unknown.size());
  list.erase(unknown.begin(), unknown.end());
  return count;
}

// The flag decides whether `fewestDays` means anything yet; without it the initial 0 would win
// every comparison. A first ending on day 40 stores 40, a later one on day 55 leaves it, and one
// on day 32 lowers it.
void KeepQuickest(bool& reachedBefore, int& fewestDays, int day) {
  fewestDays = reachedBefore ? std::min(fewestDays, day) : day;
  reachedBefore = true;
}

}  // namespace

void UnlockItem::Serialize(JsonArchive& archive) {
  archive.Field("Type", Type);
  archive.Field("ID", ID);
  archive.Field("IsNew", IsNew);
  archive.KeepUnknown(newerFields);
}

// `difficultId` starts at 0 here, not at the default of 3. `FinishRun` fills it in for the score
// board, the one board whose difficulty is looked up in the tables.
LeaderboardData::LeaderboardData(int daysOrScore, bool finished)
    : value(daysOrScore), difficultId(0), time(finished ? Clock().UnixSeconds() : 0), isFinish(finished) {}

void LeaderboardData::Serialize(JsonArchive& archive) {
  archive.Field("value", value);
  archive.Field("difficultId", difficultId);
  archive.Field("time", time);
  archive.Field("isFinish", isFinish);
  archive.KeepUnknown(newerFields);
}

// The check for loaded tables comes first, so a call made before then doesn't use up the flag, and
// unknown rows are moved once per record read.
StatData& Stats() {
  LiveRecord& live = Service<LiveRecord>();
  if (!live.record) StatData::Initialize();
  if (TablesUtil::IsLoaded() && !std::exchange(live.checkedAgainstTables, true) &&
      live.record->HoldUnknownRows()) {
    LogInfo("The lifetime record names rows that this version does not have; they are kept as they came");
  }
  return *live.record;
}

// Replaces the whole `LiveRecord`: unsaved changes are gone, and the next `Stats` call checks the
// new record against the tables again.
void StatData::Initialize() { Service<LiveRecord>() = ReadStoredRecord(); }

// Calls `Stats` first so that the record has been read and a failure is known. The exchange clears
// the note, so a second call returns nothing.
std::optional<std::string> StatData::TakeUnreadableRecord() {
  Stats();
  const std::optional<std::filesystem::path> kept = std::exchange(Service<LiveRecord>().keptUnreadable, {});
  if (!kept) return std::nullopt;
  return kept->filename().string();
}

void StatData::Save() const {
  const std::string text = ToJson(*this);
  PersistentData::SetString(kLifetimeRecordKey, text);
  PersistentData::Save();
  LogInfo("stat_data saved.{}", text);
}

// The unfinished row replaces yesterday's, since `AddLeaderboard` first drops rows that aren't
// finished. The run in progress thus takes one place on `lbDays` at most.
void StatData::ChangeData(int day) {
  _maxDay = std::max(_maxDay, day);
  AddLeaderboard(lbDays, LeaderboardData(day, /*finished=*/false), /*ascending=*/false);
  Save();
}

void StatData::Pass(int day, bool perfect) {
  RecordPass(day, perfect);
  Save();
}

// The two endings are kept apart: a perfect one leaves `_isPassed` and `_passMinDay` alone. Both
// boards sort ascending, as fewer days are better.
void StatData::RecordPass(int day, bool perfect) {
  if (perfect) {
    KeepQuickest(_isPassedPerfect, _passPerfectMinDay, day);
  } else {
    KeepQuickest(_isPassed, _passMinDay, day);
  }
  AddLeaderboard(perfect ? lbKangTis : lbJiuYuans, LeaderboardData(day), /*ascending=*/true);
}

// Must run once per run, since the totals and points are added unconditionally. The finished row
// on `lbDays` takes the place of the unfinished one that `ChangeData` put there.
void StatData::FinishRun(int day, int score, int difficultId, int rulePoints) {
  dayCounter += day;
  fazhePointCounter += rulePoints;
  AddFaZhePoint(rulePoints);
  AddLeaderboard(lbDays, LeaderboardData(day), /*ascending=*/false);
  LeaderboardData scoreRow(score);
  scoreRow.difficultId = difficultId;
  AddLeaderboard(lbScores, scoreRow, /*ascending=*/false);
  // In the same write as the booking, so that no moment leaves a booked run to be continued and booked again.
  PersistentData::Delete(kSavedRunKey);
  Save();
}

// Ties keep the older row ahead, because the new one is appended and the sort is stable. Adding 7
// to 9, 7, 7, 5, 3 in descending order gives 9, 7, 7, 7, 5 and drops the 3; a new 3 would itself
// be dropped.
void StatData::AddLeaderboard(Leaderboard& board, const LeaderboardData& row, bool ascending) {
  std::erase_if(board, [](const LeaderboardData& each) { return !each.isFinish; });
  board.push_back(row);
  std::ranges::stable_sort(
      board, [&](int a, int b) { return ascending ? a < b : a > b; }, &LeaderboardData::value);
  if (board.size() > kLeaderboardRows) board.resize(kLeaderboardRows);
}

// `faZhePoint` accumulates, while `addFaZhePoint` is overwritten with the latest gain. The cap
// keeps that gain within what `Validate` accepts at the next load.
void StatData::AddFaZhePoint(int points) {
  AddToTally(faZhePoint, points);
  // A run on the last day that a save keeps is worth more than the record may hold.
  addFaZhePoint = std::min(points, kLargestStoredAmount);
}

void StatData::UnlockZombie(std::string_view id) { AddUnlockItem(TuJianItemType::Zombie, id); }

// Food and supplies share one section of the handbook. Items of other types, weapons among them,
// are ignored.
void StatData::UnlockItem(const InventoryItem& item) {
  if (item.Type == ItemType::Food || item.Type == ItemType::Supplies) {
    AddUnlockItem(TuJianItemType::Supplier, item.ID);
  } else if (item.Type == ItemType::Prop) {
    AddUnlockItem(TuJianItemType::Prop, item.ID);
  }
}

// A repeated find returns before the write, so it neither duplicates the entry nor marks it as new
// again.
void StatData::AddUnlockItem(TuJianItemType type, std::string_view id) {
  if (IsUnlock(type, id)) return;
  _unlockItems.push_back({.Type = type, .ID = std::string(id), .IsNew = true});
  Save();
}

bool StatData::IsUnlock(TuJianItemType type, std::string_view id) const {
  return FindEntry(_unlockItems, type, id) != nullptr;
}

int StatData::UnlockCount(TuJianItemType type) const {
  // Inside this class the plain name `UnlockItem` finds the method, so the struct has to be named
  // with its namespace. Held entries aren't counted.
  return static_cast<int>(std::ranges::count(_unlockItems, type, &velkaro::UnlockItem::Type));
}

bool StatData::IsNew(TuJianItemType type, std::string_view id) const {
  const auto* entry = FindEntry(_unlockItems, type, id);
  return entry && entry->IsNew;
}

bool StatData::HasNew() const { return std::ranges::any_of(_unlockItems, &velkaro::UnlockItem::IsNew); }

bool StatData::HasNew(TuJianItemType type) const {
  return std::ranges::any_of(_unlockItems,
                             [&](const auto& entry) { return entry.Type == type && entry.IsNew; });
}

void StatData::ClearNew(TuJianItemType type, std::string_view id) {
  auto* entry = FindEntry(_unlockItems, type, id);
  // The exchange yields the old flag, so the record is written only when an entry was really new.
  if (entry && std::exchange(entry->IsNew, false)) Save();
}

// Not an exact inverse of `UnlockItem`: food is filed under `Supplier` and comes back as
// `Supplies`. `Zombie` ends up as `Weapon`.
ItemType StatData::ToItemType(TuJianItemType type) {
  if (type == TuJianItemType::Supplier) return ItemType::Supplies;
  return type == TuJianItemType::Prop ? ItemType::Prop : ItemType::Weapon;
}

void StatData::Serialize(JsonArchive& archive) {
  // Rows held from an earlier read must not be merged into the record now being read. Unknown rows
  // arrive in the live lists and stay there until `HoldUnknownRows` runs.
  if (archive.IsReading()) _held = {};
  archive.Field("_maxDay", _maxDay);
  ListField(archive, "_unlockItems", _unlockItems, _held.unlockItems);
  archive.Field("_passMinDay", _passMinDay);
  archive.Field("_passPerfectMinDay", _passPerfectMinDay);
  archive.Field("_isPassed", _isPassed);
  archive.Field("_isPassedPerfect", _isPassedPerfect);
  archive.Field("faZhePoint", faZhePoint);
  archive.Field("addFaZhePoint", addFaZhePoint);
  ListField(archive, "unlockFaZheIds", unlockFaZheIds, _held.unlockFaZheIds);
  ListField(archive, "lastOpenFaZheIds", lastOpenFaZheIds, _held.lastOpenFaZheIds);
  ScoreBoardField(archive, lbScores, _held.lbScores);
  archive.Field("lbDays", lbDays);
  archive.Field("lbJiuYuans", lbJiuYuans);
  archive.Field("lbKangTis", lbKangTis);
  archive.Field("IsFaZheAdLooked", IsFaZheAdLooked);
  archive.Field("UsedGiftCodes", UsedGiftCodes);
  archive.Field("SkipAdCount", SkipAdCount);
  for (const auto& [key, total] : kTotals) archive.Field(key, this->*total);
  archive.KeepUnknown(_newerFields);
}

// Checks ranges only and leaves table lookups to `HoldUnknownRows`, because the tables may not be
// loaded yet.
void StatData::Validate() const {
  for (const int count : {_maxDay, _passMinDay, _passPerfectMinDay, faZhePoint, addFaZhePoint, SkipAdCount}) {
    RequireRange("A count", count, 0, kLargestStoredAmount);
  }
  for (const auto& [key, total] : kTotals) RequireWithin(this->*total, kLargestTotal);
  for (const Leaderboard* board : {&lbScores, &lbDays, &lbJiuYuans, &lbKangTis}) {
    for (const LeaderboardData& row : *board) RequireWithin(row.time, kEndOfYear9999);
  }
}

// Needs loaded tables. The counts are summed rather than joined with a short-circuiting "or", so
// that all four lists are sorted out even when the first already had unknown rows.
bool StatData::HoldUnknownRows() {
  const auto isUnknownRule = [](int id) { return !Tables().TbFaZhe.GetOrDefault(id); };
  size_t held = HoldApart(_unlockItems, _held.unlockItems, std::not_fn(HasRow));
  held += HoldApart(unlockFaZheIds, _held.unlockFaZheIds, isUnknownRule);
  held += HoldApart(lastOpenFaZheIds, _held.lastOpenFaZheIds, isUnknownRule);
  held += HoldApart(lbScores, _held.lbScores, [](const LeaderboardData& row) {
    return !Tables().TbDifficult.GetOrDefault(row.difficultId);
  });
  return held > 0;
}

}  // namespace velkaro
