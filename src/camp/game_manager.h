#pragma once

#include <memory>
#include <optional>
#include <string>

#include "camp/game_events.h"
#include "camp/run_stage.h"
#include "camp/zombies/night_stats.h"
#include "config/global.h"

namespace velkaro {

class CampManager;
class RewardManager;

// Drives one visit to a run: loads and saves the camp, takes it through each night and carries its events.
//
// A night goes `InitNewFight`, `StartGame`, perhaps `FailGame` and `AgainGame`, `EndGame`, `JieSuan`,
// `FinishNight`. The run is saved when it is created and by each `JieSuan`, and at no other time.
class GameManager : public GameEvents {
 public:
  // A stored text that is no valid run is logged, copied aside and counts as none.
  static bool HasGameData() { return NowSave() != nullptr; }
  // A copy of the stored run that is not the live one, for the title screen. Null when there is none.
  static std::shared_ptr<CampManager> NowSave();
  // Deletes the stored run.
  static void ResetGameData();
  // Asked once, by the first title screen: the name of the file that an unreadable save has been kept in,
  // when no run is left to go on with, or an empty name when no copy of it could be written. A run taken up
  // again from the copy before has lost nothing to tell.
  static std::optional<std::string> TakeUnreadableSave();

  // Loads the stored run, or creates one from the run setup and gives false.
  bool InitializeGameManager();
  // False when the run is not stored because its loader would refuse it; a failed write is told apart.
  bool SaveCampManagerData() const;
  // Ends the visit: forgets the camp, the night and every listener.
  void Destory();

  // A global value as the run's difficulty has it.
  float DifficultValue(DifficultyKey key) const;

  void InitNewFight();
  void StartGame() const;
  // The night is won.
  void EndGame();
  void FailGame(FailEnum cause);
  // Fights on after a loss.
  void AgainGame();
  // The nightly settlement, which brings the camp to the next morning. A skipped night tires nobody.
  void JieSuan(bool fromFight);
  // After the morning news: the day begins, unless the run has reached an ending.
  void FinishNight();

  // Starts the night's rewards afresh.
  void InitReward();
  bool HasRewards() const { return _rewardManager != nullptr; }
  // Of the current or the last night. Throws before the first.
  RewardManager& Rewards() const;
  // What the battle has counted so far. The settlement books it and leaves it empty.
  NightStats& Tonight() { return _tonight; }

  // From the start of a night until it is won or its battle is gone.
  bool IsInFight = false;

 private:
  friend CampManager* LiveCamp();

  std::shared_ptr<CampManager> _campManager;
  std::shared_ptr<RewardManager> _rewardManager;
  NightStats _tonight;
  bool _isInitialized = false;
  bool _isFailed = false;
};

// Always there, and empty between visits: touching it never starts a run.
GameManager& Game();

}  // namespace velkaro
