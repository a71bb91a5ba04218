#include <filesystem>
#include <set>

#include "app/persistent_data.h"
#include "camp/items/inventory_item.h"
#include "camp/save_checks.h"
#include "camp/trade/trade_event.h"
#include "engine/io/files.h"
#include "engine/io/json_archive.h"
#include "support/camp_fixture.h"
#include "support/damaged_json.h"
#include "support/newer_fields.h"

namespace velkaro {
namespace {

using SavedRunTest = CampTest;

std::string StoredText() { return PersistentData::GetString(kSavedRunKey); }

std::string Keys(const Json& record) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : record.AsObject()) keys.push_back(key);
  return Join(keys, " ");
}

Json& First(Json& list) { return list.AsArray().at(0); }

// Asks a loaded run what the screens would, and takes it through the end of everything that it has going.
void PlayOn(int nights) {
  for (const SurvivorPtr& survivor : Camp().Survivors()) {
    survivor->InitFightData();
    survivor->FinalAttack();
    survivor->FinalDefense();
    survivor->FinalAttackRange();
    survivor->ShengHuaDescParams();
    SkinNames(*survivor);
  }
  for (const BuildPtr& build : Camp().Builds()) {
    build->levelUpCost();
    build->paramsShow();
  }
  Camp().RewardFaZhePoint();
  for (; nights > 0; --nights) PassNight(1);
}

TEST_F(SavedRunTest, SavingWhatWasLoadedGivesTheSameText) {
  for (const bool isLate : {false, true}) {
    if (isLate) StartLateRun();
    const std::string text = StoredText();
    EXPECT_EQ(text.find("null"), std::string::npos);
    ReloadRun();
    Game().SaveCampManagerData();
    EXPECT_EQ(StoredText(), text);
  }
}

TEST_F(SavedRunTest, TheLateRunHoldsWhatItPromises) {
  StartLateRun();
  CampManager& camp = ReloadRun();
  EXPECT_EQ(std::tuple(camp.Day(), camp.Builds().size(), camp.PropUseInsts().size()),
            std::tuple(25, 10u, 7u));
  EXPECT_EQ(std::tuple(camp.Survivors().size(), camp.InHouseSurvivors().size(), camp.DeadSurvivors().size(),
                       camp.NewSurvivors().size()),
            std::tuple(10u, 6u, 1u, 2u));
  EXPECT_FALSE(camp.KongTous.empty() || camp.LaJis.empty() || camp.ZombieStats().empty());
  PlayOn(5);
  EXPECT_EQ(camp.InHouseSurvivors().size() + camp.DeadSurvivors().size(),
            10u);  // the pupil waits for a dialog
}

// Renaming a field must not orphan the runs that players have stored.
TEST_F(SavedRunTest, TheKeysKeepTheirSpellingAndOrder) {
  StartLateRun();
  Json run = Json::Parse(StoredText());
  EXPECT_EQ(Keys(run),
            "_coinsManager _survivors _deadSurvivors _hasSurvivorDeadKilled _hasSurvivorDeadStarve "
            "_hasSurvivorDeadShiYan _hasSurvivorDeadTanSuo _zombieStorage _zombieStorageNewId "
            "_zombieStorageNewProbT _builds _newSurvivorProbT _newSurvivorCount _isNewSurvivorTrigger "
            "newSurvivorP _newSurvivors _isNewSurvivorAdded _zombieEvent _zombieStats _propUseInsts "
            "_tradeEvent _tanSuo _electric warehouse _campDayStateManager assignFoodStatus _logInsts "
            "buildableNum autoRestEnergy farmerAddFood xiaoTouAddJinBi survivorCounter killZombieCounter "
            "killBossCounter zombieLevelReduce difficultId isEnterJiBian isNextChestJinBi yiQingLevel "
            "zombieLevel Reports OpenFaZheIds ForbidInventorys LaJis KongTous kongTouRound "
            "AdLookedBuildIds AdLookedBuildGlyIds IsAdLookedBaoHuaJiBuild IsAdLookedKangTiBuild "
            "IsAdLookedTanSuo IsAdLookedNewSurvivor");
  EXPECT_EQ(Keys(First(run["_survivors"])),
            "_id _level _initHealth _health _attack _defense initHealthSum defenseSum _firstName "
            "_lastName _roleId _joinTime _occupationLevel _experience _saturation _supplierEffects "
            "_hasLevelUp _attackGrowth _defenseGrowth _healthGrowth _attackRange _weapon _shengHua "
            "_moveType _maozi _toufa _face _yifu _kuzi _joinDay _killZombieCount _deadType _deadDay "
            "_workState _workPlaceId _energy isNew isJingYing isLockRest isIgnoreNextFenPei ganRanDu "
            "zhiliaoCaiLiaoId zhiliaoCaiLiaoNum zhiliaoRemainDay zhanShuIds");
  EXPECT_EQ(Keys(First(run["_builds"])),
            "id level pos buildRemainDay levelUpRemainDay repairRemainDay extFunRemainDay "
            "isBuildFinishTip isRepairFinishTip isGlyTip glyId status durable defense num extFunData");
  EXPECT_EQ(Keys(First(run["_builds"])["extFunData"]),
            "isBuild processVal remainDay survivorId isDuanZao weapon weapon2 shengHuaId "
            "isShengHuaLevelUp isStartRemainDay isSuccess successRate");
  EXPECT_EQ(Keys(First(run["_propUseInsts"])["ParamVal"]),
            "ZombieId Coin Ratio survivorId roleId survivorIds deadRate costEnergy rewardExp rewards "
            "failSurvivorIds survivors deadSurvivorIds fushangSurvivorIds item items");
}

TEST_F(SavedRunTest, MissingKeysKeepTheirDefaults) {
  Json run = Json::Parse(StoredText());
  std::erase_if(run.AsObject(), [](const auto& field) {
    return field.first == "difficultId" || field.first == "autoRestEnergy";
  });
  run["fromALaterVersion"] = 1;
  const auto camp = CampManager::Parse(run.Dump());
  EXPECT_EQ(std::pair(camp->difficultId, camp->autoRestEnergy), std::pair(3, Global(kAutoRestDefault)));
}

// A run stored by a newer version, played and saved here, keeps what this one does not know of it.
TEST_F(SavedRunTest, FieldsOfANewerVersionAreWrittenBackAsTheyCame) {
  Json run = Json::Parse(StoredText());
  const Json later = Json::Parse(R"({"kinds":["a","b"],"count":3})");
  run["fromANewerVersion"] = later;
  run["alsoNewer"] = 7;
  PersistentData::SetString(kSavedRunKey, run.Dump());
  const int day = ReloadRun().Day();
  PassNight(1);
  ASSERT_EQ(GameManager::NowSave()->Day(), day + 1);
  const Json stored = Json::Parse(StoredText());
  EXPECT_EQ(stored.At("fromANewerVersion").Dump(), later.Dump());
  EXPECT_EQ(stored.At("alsoNewer").AsInt(), 7);
  EXPECT_EQ(Keys(stored).find("_coinsManager"), 0u);
}

// Not only the run's own fields: those of each survivor, building, weapon, prop, trip... come back too.
TEST_F(SavedRunTest, FieldsOfANewerVersionInEveryRecordAreWrittenBackAsTheyCame) {
  StartLateRun();
  Json run = Json::Parse(StoredText());
  AddNewerFields(run);
  PersistentData::SetString(kSavedRunKey, run.Dump());
  ReloadRun();
  Game().SaveCampManagerData();
  const Json stored = Json::Parse(StoredText());
  EXPECT_THAT(NewerFieldsIn(stored), testing::ContainerEq(NewerFieldsIn(run)));
  EXPECT_TRUE(stored == run) << "the stored run differs from the one that was read";
}

// A survivor's fields of a newer version are its own: they leave with it and pass to no one else.
TEST_F(SavedRunTest, FieldsOfANewerVersionGoWithTheirSurvivor) {
  StartLateRun();
  Json run = Json::Parse(StoredText());
  std::set<std::string> tagged;
  for (Json& survivor : run["_survivors"].AsArray()) {
    const std::string id = survivor.At("_id").AsString();
    survivor["newerTag"] = id;
    tagged.insert(id);
  }
  PersistentData::SetString(kSavedRunKey, run.Dump());
  CampManager& camp = ReloadRun();
  const SurvivorPtr expelled = camp.Survivors().at(0);
  camp.QuZhuSurvivor(expelled);
  camp.MoveSurvivorToDead(camp.Survivors().at(0));
  const SurvivorPtr joined = camp.GenSurvivor(1);
  camp.AddSurvivor(joined);
  Game().SaveCampManagerData();

  const Json stored = Json::Parse(StoredText());
  std::vector<std::string> ids;
  for (const char* list : {"_survivors", "_deadSurvivors"}) {
    for (const Json& survivor : stored.At(list).AsArray()) {
      const std::string id = survivor.At("_id").AsString();
      ids.push_back(id);
      const Json* tag = survivor.Find("newerTag");
      EXPECT_EQ(tag ? tag->AsString() : "", tagged.contains(id) ? id : "") << list;
    }
  }
  EXPECT_THAT(ids, testing::Contains(joined->Id()));
  EXPECT_THAT(ids, testing::Not(testing::Contains(expelled->Id())));
}

TEST_F(SavedRunTest, AnUnreadableRunCountsAsNoneAndIsKeptAside) {
  const std::string good = StoredText();
  const auto with = [&](auto change) {
    Json run = Json::Parse(good);
    change(run);
    return run.Dump();
  };
  for (const std::string& text : {good.substr(0, good.size() / 2), std::string("{}"), std::string("[1]"),
                                  with([](Json& run) { run["_survivors"] = "many"; }),
                                  with([](Json& run) { run["_campDayStateManager"] = Json(); }),
                                  with([](Json& run) { run["_builds"] = Json::Array(); }),
                                  with([](Json& run) { First(run["_survivors"])["_roleId"] = "99"; })}) {
    Game().Destory();
    PersistentData::SetString(kSavedRunKey, text);
    EXPECT_FALSE(GameManager::HasGameData());
    EXPECT_FALSE(Game().InitializeGameManager());
    EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty()));
    EXPECT_TRUE(GameManager::HasGameData());
    const std::filesystem::directory_iterator files(DataFolder());
    EXPECT_TRUE(std::any_of(begin(files), end(files), [&](const auto& file) {
      return file.is_regular_file() && ReadFile(file.path()) == text;
    }));
  }
}

TEST_F(SavedRunTest, ARunThatCouldNotBeLoadedDoesNotReplaceOneThatCan) {
  SettleNight();
  Camp().AddUsingProp(kZombieTrap, 5, true, {.ZombieId = "no such kind"});
  SettleNight();
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
  EXPECT_EQ(ReloadRun().Day(), 2);
}

// Whatever the game draws, fights and counts must be where it can find it.
TEST_F(SavedRunTest, ARunWithWhatTheGameCannotPlaceIsRefused) {
  StartLateRun();
  const std::string good = StoredText();
  EXPECT_NO_THROW(CampManager::Parse(good));
  const auto with = [&](auto change) {
    Json run = Json::Parse(good);
    change(run["_builds"]);
    return run.Dump();
  };
  for (const int plot : {0, -1, 11, 1000}) {
    EXPECT_THROW(CampManager::Parse(with([&](Json& builds) { First(builds)["pos"] = plot; })), Error) << plot;
  }
  EXPECT_THROW(CampManager::Parse(with([](Json& builds) {
                 Json::Array& list = builds.AsArray();
                 list.at(1)["pos"] = list.at(2)["pos"];
               })),
               Error);
}

// The elite visitor outranks its companion, but not past what the save can keep.
TEST_F(SavedRunTest, VisitorsToAStrongestSurvivorAtTheHighestLevelCanBeSaved) {
  StartLateRun();
  Json run = Json::Parse(StoredText());
  Json& best = First(run["_survivors"]);
  best["_level"] = kLargestStoredLevel;
  best["_weapon"]["Level"] = kLargestStoredLevel;
  run["_newSurvivorCount"] = 2;
  PersistentData::SetString(kSavedRunKey, run.Dump());
  CampManager& camp = ReloadRun();
  camp.ClearNewSurvivors();
  camp.CheckGenNewSurvivor();
  ASSERT_EQ(camp.NewSurvivors().size(), 2u);
  Game().SaveCampManagerData();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  for (const SurvivorPtr& visitor : ReloadRun().NewSurvivors()) {
    EXPECT_LE(visitor->Level(), kLargestStoredLevel);
    EXPECT_LE(visitor->Weapon()->Level, kLargestStoredLevel);
  }
}

// A file can hold tallies at the largest that the loader takes, and the nights that count them on must not
// leave a run that can no longer be saved.
TEST_F(SavedRunTest, TalliesAtTheLargestStoredStopThereAndTheRunStillSaves) {
  StartLateRun();
  Json run = Json::Parse(StoredText());
  for (const char* tally : {"zombieLevel", "newSurvivorP", "_zombieStorageNewProbT", "kongTouRound",
                            "survivorCounter", "killZombieCounter", "killBossCounter"}) {
    run[tally] = kLargestStoredAmount;
  }
  run["_tradeEvent"]["probT"] = kLargestStoredAmount;
  int trips = 0;
  for (Json& use : run["_propUseInsts"].AsArray()) {
    if (use["DataId"] != Json(kExpeditionUse.String())) continue;
    use["ParamVal"]["rewardExp"] = kLargestStoredAmount;
    ++trips;
  }
  ASSERT_GT(trips, 0);
  PersistentData::SetString(kSavedRunKey, run.Dump());
  ReloadRun();
  PlayOn(4);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  const CampManager& camp = ReloadRun();
  EXPECT_EQ(camp.Day(), 29);
  EXPECT_EQ(camp.zombieLevel, kLargestStoredAmount);
}

TEST_F(SavedRunTest, ARunStoredOnTheLastDayThatASaveKeepsStillSaves) {
  Json run = Json::Parse(StoredText());
  run["_campDayStateManager"]["_day"] = kLargestStoredLevel;
  PersistentData::SetString(kSavedRunKey, run.Dump());
  ReloadRun();
  PlayOn(2);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  EXPECT_EQ(ReloadRun().Day(), kLargestStoredLevel);
}

// In the days of grace after a special night, the quiet nights are counted without a roll.
TEST_F(SavedRunTest, QuietNightsCountedAtTheLargestStoredStopThere) {
  Json run = Json::Parse(StoredText());
  run["_campDayStateManager"]["_day"] = 5;
  run["_zombieEvent"]["isZombieEventTriggered"] = true;
  run["_zombieEvent"]["zombieProbT"] = kLargestStoredAmount;
  PersistentData::SetString(kSavedRunKey, run.Dump());
  ReloadRun();
  PlayOn(2);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  EXPECT_EQ(ReloadRun().ZombieEvent().zombieProbT, kLargestStoredAmount);
}

// Neither a pile's levels nor a trip's experience take a survivor past the highest level that a save keeps.
TEST_F(SavedRunTest, ASurvivorAtTheHighestLevelStaysThereAndTheRunStillSaves) {
  StartLateRun();
  Json run = Json::Parse(StoredText());
  First(run["_survivors"])["_level"] = kLargestStoredLevel;
  PersistentData::SetString(kSavedRunKey, run.Dump());
  SurvivorInst& best = *ReloadRun().Survivors().front();
  ASSERT_EQ(best.Level(), kLargestStoredLevel);
  const int attack = best.Attack();
  best.LevelUp(false);
  best.GainExperience(kLargestStoredAmount, false);
  EXPECT_EQ(best.Attack(), attack);
  Game().SaveCampManagerData();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  EXPECT_EQ(ReloadRun().Survivors().front()->Level(), kLargestStoredLevel);
}

// An upgrade takes no building past the highest level, nor the toughness, plots or counts, that a save
// keeps; at the highest level it adds nothing.
TEST_F(SavedRunTest, ABuildingAtTheHighestLevelStaysThereAndTheRunStillSaves) {
  struct Case {
    int level, stored, upgrades, plots;
  };
  for (const Case each : {Case{kLargestStoredLevel - 1, 0, 2, 1}, {5, kLargestStoredAmount, 1, 0}}) {
    StartLateRun();
    Json run = Json::Parse(StoredText());
    run["buildableNum"] = each.stored;
    for (Json& build : run["_builds"].AsArray()) {
      build["level"] = each.level;
      build["durable"] = build["defense"] = build["num"] = kLargestStoredAmount;
    }
    PersistentData::SetString(kSavedRunKey, run.Dump());
    ReloadRun();
    for (int upgrade = 0; upgrade < each.upgrades; ++upgrade) {
      for (const BuildPtr& build : Camp().Builds()) Camp().LevelUpBuild(build->Kind());
    }
    Game().SaveCampManagerData();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << each.level;
    const CampManager& camp = ReloadRun();
    EXPECT_EQ(camp.buildableNum, std::min(each.stored + each.plots, kLargestStoredAmount)) << each.level;
    for (const BuildPtr& build : camp.Builds()) {
      EXPECT_EQ(build->level, std::min(each.level + each.upgrades, kLargestStoredLevel)) << each.level;
    }
  }
}

// A weapon forged from two of the highest level, or a trader's or an air drop's on the last day, is one that
// a save keeps.
TEST_F(SavedRunTest, NoWeaponIsMadePastTheHighestLevelThatASaveKeeps) {
  Json run = Json::Parse(StoredText());
  run["_campDayStateManager"]["_day"] = kLargestStoredLevel;
  PersistentData::SetString(kSavedRunKey, run.Dump());
  ReloadRun();
  const ItemPtr best = InventoryItem::GetNewWeaponItem("1", kLargestStoredLevel);
  EXPECT_EQ(best->DuanZaoItem(*best)->Level, kLargestStoredLevel);
  for (int draw = 0; draw < 20; ++draw)
    EXPECT_LE(TradeItem::RandomWeaponLevel(), kLargestStoredLevel) << draw;
}

// Weapons are stored one by one, so buying these would never end.
TEST_F(SavedRunTest, ATraderWithCountlessWeaponsIsRefused) {
  TradeEvent& trader = Camp().TradeEvent();
  trader.tradeItems = {trader.CreateTradeItem(ItemType::Weapon)};
  EXPECT_NO_THROW(CampManager::Parse(ToJson(Camp())));
  trader.tradeItems[0]->num = 999'999'999;
  EXPECT_THROW(CampManager::Parse(ToJson(Camp())), Error);
}

// In batches, so that the soak can run on several cores.
constexpr int kBatches = 4;
class DamagedRunTest : public CampTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Batch, DamagedRunTest, testing::Range(0, kBatches));

TEST_P(DamagedRunTest, IsRefusedOrPlaysOn) {
  StartLateRun();
  const std::string good = StoredText();
  RandomStream random(GetParam());
  int refused = 0;
  const int rounds = SoakSize(80, 10'000) / kBatches;
  for (int round = 0; round < rounds && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    Game().Destory();
    PersistentData::SetString(kSavedRunKey, DamageJson(good, random));
    if (!GameManager::HasGameData()) {
      EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
      ++refused;
      continue;
    }
    ReloadRun();
    EXPECT_NO_THROW(PlayOn(2));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
  RecordProperty("refused", refused);
  EXPECT_TRUE(refused > 0 && refused < rounds);
}

}  // namespace
}  // namespace velkaro
