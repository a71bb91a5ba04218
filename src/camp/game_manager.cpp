#include "camp/game_manager.h"

#include <filesystem>
#include <utility>

#include "app/audio_manager.h"
#include "app/persistent_data.h"
#include "app/time_scale.h"
#include "camp/camp_manager.h"
#include "camp/rewards/reward_manager.h"
#include "camp/setup/card_list_manage.h"
#include "config/tables.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/io/json_archive.h"
#include "engine/io/preferences.h"

namespace velkaro {

namespace {

// What the start found that could not be read.
struct UnreadableSave {
  bool isRunRefused = false;
  // The text refused, so that the title, which asks for the run again and again, is told so without reading,
  // logging and keeping it aside each time.
  std::string refusedRun;
  // The copy of the refused run, if one could be written.
  std::filesystem::path keptRun;
  bool isTold = false;
};

}  // namespace

GameManager& Game() { return Service<GameManager>(); }

CampManager* LiveCamp() { return Game()._campManager.get(); }

CampManager& Camp() {
  CampManager* camp = LiveCamp();
  if (!camp) throw Error("No run is being played");
  return *camp;
}

std::shared_ptr<CampManager> GameManager::NowSave() {
  const Json* stored = Prefs().Find(kSavedRunKey);
  if (!stored || *stored == Json("")) return nullptr;
  UnreadableSave& unreadable = Service<UnreadableSave>();
  if (unreadable.isRunRefused && unreadable.refusedRun == stored->AsString()) return nullptr;
  try {
    return CampManager::Parse(stored->AsString());
  } catch (const Error& error) {
    LogError("The stored run cannot be read: {}", error.what());
    unreadable.isRunRefused = true;
    unreadable.refusedRun = stored->AsString();
    unreadable.keptRun = Prefs().SetAside(kSavedRunKey);
    return nullptr;
  }
}

std::optional<std::string> GameManager::TakeUnreadableSave() {
  UnreadableSave& unreadable = Service<UnreadableSave>();
  if (std::exchange(unreadable.isTold, true) || HasGameData()) return std::nullopt;
  const std::filesystem::path& kept =
      unreadable.keptRun.empty() ? Prefs().SetAsideOnOpening() : unreadable.keptRun;
  if (!kept.empty()) return kept.filename().string();
  // Gone from the title all the same, with nothing to name.
  if (unreadable.isRunRefused) return std::string();
  return std::nullopt;
}

void GameManager::ResetGameData() {
  PersistentData::Delete(kSavedRunKey);
  CardListManage::SetUnLock(false);
  PersistentData::Save();
}

bool GameManager::InitializeGameManager() {
  if (_isInitialized) return true;
  LogInfo("gameData---{}", PersistentData::GetString(kSavedRunKey));
  _campManager = NowSave();
  const bool isLoaded = _campManager != nullptr;
  // What a new run spends of the lifetime record, such as the rules' video, is stored with the run itself.
  const PersistentData::OneWrite write;
  if (!isLoaded) {
    LogInfo("Initialize gameData---");
    _campManager = std::make_shared<CampManager>();
    _campManager->Initialize();
  }
  _isInitialized = true;
  _isFailed = false;
  if (!isLoaded) SaveCampManagerData();
  return isLoaded;
}

bool GameManager::SaveCampManagerData() const {
  if (!_isInitialized) return true;
  const std::string json = ToJson(*_campManager);
  // Loading is strict, and yesterday's save is better than one that it would refuse.
  try {
    CampManager::Parse(json);
  } catch (const Error& error) {
    LogError("The run could not be loaded again, so the last save stays: {}", error.what());
    PersistentData::OnSaveFailed().Raise();
    return false;
  }
  PersistentData::SetString(kSavedRunKey, json);
  PersistentData::Save();
  LogInfo("CampManager data saved.{}", json);
  return true;
}

void GameManager::Destory() { *this = GameManager(); }

float GameManager::DifficultValue(DifficultyKey key) const {
  return Global(key, Tables().TbDifficult[Camp().difficultId]);
}

void GameManager::InitReward() { _rewardManager = std::make_shared<RewardManager>(); }

RewardManager& GameManager::Rewards() const {
  if (!_rewardManager) throw Error("No night has begun yet");
  return *_rewardManager;
}

void GameManager::InitNewFight() {
  InitReward();
  _tonight = {};
  IsInFight = true;
  Stage().BeginBattle();
}

void GameManager::StartGame() const { OnGameStartHandler.Raise(); }

void GameManager::EndGame() {
  IsInFight = false;
  Audio().SetBackgroundVolumnParam2();
  Rewards().GenReward();
  OnGameEndHandler.Raise();
}

void GameManager::FailGame(FailEnum cause) {
  Audio().SetBackgroundVolumnParam2();
  LogInfo("游戏失败！！！！！！！{}", cause == FailEnum::Camp ? "Camp" : "Survivor");
  if (_isFailed) return;
  _isFailed = true;
  SetTimeScale(kFailPauseRequest, TimeScaleLevelEnum::Highest, 0);
  Stage().LoseBattle(cause);
  OnFailEndHandler.Raise();
}

void GameManager::AgainGame() {
  Audio().SetBackgroundVolumnParam1();
  if (!_isFailed) return;
  _isFailed = false;
  ResetTimeScale();
  OnAgainHandler.Raise();
}

void GameManager::FinishNight() {
  if (Camp().CheckGameCompletionPerfect() || Camp().CheckGameCompletionNormal()) return;
  Stage().ShowDay();
  Camp().DayState().SetDayState(CampDayStateEnum::Day);
  OnNightToDayHandler.Raise();
}

}  // namespace velkaro
