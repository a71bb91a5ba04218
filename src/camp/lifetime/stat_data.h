#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "camp/items/item_type.h"
#include "engine/io/newer_fields.h"

namespace velkaro {

class InventoryItem;
class JsonArchive;

// The sections of the handbook (TuJian).
enum class TuJianItemType { Zombie, Supplier, Prop };

// An entry of the handbook that the player has come across.
struct UnlockItem {
  bool operator==(const UnlockItem& other) const { return Type == other.Type && ID == other.ID; }
  void Serialize(JsonArchive& archive);

  TuJianItemType Type = TuJianItemType::Zombie;
  std::string ID;
  bool IsNew = false;
  NewerFields newerFields;
};

// One run on a leaderboard.
struct LeaderboardData {
  // For loading.
  LeaderboardData() = default;
  // A finished row is stamped with the present time.
  explicit LeaderboardData(int daysOrScore, bool finished = true);

  void Serialize(JsonArchive& archive);

  int value = 0;
  int difficultId = 3;  // means something only on the score board
  int64_t time = 0;     // Unix seconds
  bool isFinish = false;
  NewerFields newerFields;
};

using Leaderboard = std::vector<LeaderboardData>;

// What the player keeps from run to run: records, the handbook, rule points and tickets. Whoever writes a
// public field decides when to save; the totals simply wait for the next nightly save.
class StatData {
 public:
  static constexpr size_t kLeaderboardRows = 5;

  // Reads the stored record. One that is not valid is logged and set aside, and the game starts afresh.
  static void Initialize();
  // Asked once, by the first title screen: the name of the file that an unreadable record has been kept in,
  // or an empty name when no copy of it could be written.
  static std::optional<std::string> TakeUnreadableRecord();
  void Save() const;

  int MaxDay() const { return _maxDay; }
  int MaxScore() const { return lbScores.empty() ? 0 : lbScores.front().value; }
  // The radio ending and the antibody ending: whether they were ever reached, and on which day at best.
  bool IsPassed() const { return _isPassed; }
  bool IsPassedPerfect() const { return _isPassedPerfect; }
  int PassMinDay() const { return _passMinDay; }
  int PassPerfectMinDay() const { return _passPerfectMinDay; }

  // The run has lived to see this day. Saves.
  void ChangeData(int day);
  // The run has reached an ending on this day. Saves.
  void Pass(int day, bool perfect);
  // The same without saving, for a win that the booking of its run then stores with it.
  void RecordPass(int day, bool perfect);
  // Books a run that is over, won or lost, and forgets it as the saved run. Saves.
  void FinishRun(int day, int score, int difficultId, int rulePoints);
  // These two do not save.
  static void AddLeaderboard(Leaderboard& board, const LeaderboardData& row, bool ascending);
  void AddFaZhePoint(int points);

  // The handbook. Each change is saved.
  const std::vector<velkaro::UnlockItem>& UnlockItems() const { return _unlockItems; }
  void UnlockZombie(std::string_view id);
  void UnlockItem(const InventoryItem& item);
  void AddUnlockItem(TuJianItemType type, std::string_view id);
  bool IsUnlock(TuJianItemType type, std::string_view id) const;
  int UnlockCount(TuJianItemType type) const;
  bool IsNew(TuJianItemType type, std::string_view id) const;
  bool HasNew() const;
  bool HasNew(TuJianItemType type) const;
  void ClearNew(TuJianItemType type, std::string_view id);
  static ItemType ToItemType(TuJianItemType type);

  void Serialize(JsonArchive& archive);
  // Throws when a stored record is none that the game could have written.
  void Validate() const;
  // Takes out of play what names rows that the tables do not have, as a newer version or a damaged record
  // stored it, and keeps it to be written back after the rest; tells whether there was any.
  bool HoldUnknownRows();

  int faZhePoint = 0;     // rule points to spend
  int addFaZhePoint = 0;  // the last gain, until the title screen has shown it
  std::vector<int> unlockFaZheIds;
  std::vector<int> lastOpenFaZheIds;
  Leaderboard lbScores;
  Leaderboard lbDays;            // may hold the run in progress
  Leaderboard lbJiuYuans;        // the quickest rescues by radio
  Leaderboard lbKangTis;         // the quickest antibodies
  bool IsFaZheAdLooked = false;  // the video that lets the chosen rules apply to the next run
  std::vector<std::string> UsedGiftCodes;
  int SkipAdCount = 0;

  // Lifetime totals
  int64_t killZombieCounter = 0;
  int64_t usePropCounter = 0;
  int64_t useSupplierCounter = 0;
  int64_t buildCostJinBi = 0;
  int64_t buyCostJinBi = 0;
  int64_t costJinBi = 0;
  int64_t survivorCounter = 0;
  int64_t clearLajiuCounter = 0;
  int64_t tanSuoCounter = 0;
  int64_t survivorDeadCounter = 0;
  int64_t openChestCounter = 0;
  int64_t weaponRemakeCounter = 0;
  int64_t shengHuaRemakeCounter = 0;
  int64_t useDianTaiCounter = 0;
  int64_t usePaoTaCounter = 0;
  int64_t useYiLiaoShiCounter = 0;
  int64_t useHouseCounter = 0;
  int64_t farmerCounter = 0;
  int64_t dayCounter = 0;
  int64_t fazhePointCounter = 0;

 private:
  int _maxDay = 0;
  std::vector<velkaro::UnlockItem> _unlockItems;
  int _passMinDay = 0;
  int _passPerfectMinDay = 0;
  bool _isPassed = false;
  bool _isPassedPerfect = false;
  // What `HoldUnknownRows` took out of the lists of the same names.
  struct HeldRows {
    std::vector<velkaro::UnlockItem> unlockItems;
    std::vector<int> unlockFaZheIds;
    std::vector<int> lastOpenFaZheIds;
    Leaderboard lbScores;
  };
  HeldRows _held;
  NewerFields _newerFields;
};

// The player's record. It is read on first use, so an empty one can never be saved over the stored one.
StatData& Stats();

}  // namespace velkaro
