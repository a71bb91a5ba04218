#include <array>

#include "app/persistent_data.h"
#include "camp/rewards/reward_manager.h"
#include "engine/io/json_archive.h"
#include "rules/table_helper.h"
#include "support/camp_fixture.h"

namespace velkaro {
namespace {

using Work = SurvivorWorkStateEnum;

// Does at random what the day's dialogs let a player do.
class Player {
 public:
  explicit Player(uint64_t seed) : _random(seed) {}

  RunOptions ChooseRun() {
    RunOptions options{_random.RangeInclusive(1, 3)};
    for (const cfg::FaZhe& rule : Tables().TbFaZhe.DataList()) {
      if (OneIn(3)) options.rules.push_back(static_cast<RuleId>(rule.Id));
    }
    return options;
  }

  void PlayDay() {
    static constexpr std::array kErrands{&Player::TakeVisitorIn, &Player::Build,        &Player::StartJob,
                                         &Player::Trade,         &Player::UseAnItem,    &Player::Assign,
                                         &Player::ClearAPile,    &Player::CloseDialogs, &Player::StartAProp};
    for (int errand = 0; errand < 8; ++errand) (this->*_random.Pick(kErrands))();
    for (const SurvivorPtr& survivor : Camp().Survivors()) {
      if (Camp().Warehouse().ReduceItem(ItemIdVal::Food, 1)) survivor->AddEnergy(15);
      if (OneIn(6)) survivor->ganRanDu /= 2;
    }
  }

  void PlayNight() {
    if (OneIn(8)) {
      Game().InitReward();
      Game().Rewards().GenReward();
      Game().JieSuan(false);
      return;
    }
    for (const SurvivorPtr& fighter : Camp().InHouseSurvivors()) {
      fighter->InitFightData();
      fighter->SetIsDead(OneIn(12));
    }
    const BuildPtr hit = _random.Pick(Camp().Builds());
    if (OneIn(10) && !hit->isHouse() && hit->IsUsable()) hit->status = BuildStatus::Destroy;
    SettleNight(_random.Range(0, 5));
  }

  bool OneIn(int odds) { return _random.Range(0, odds) == 0; }

 private:
  SurvivorPtr Idler() {
    const SurvivorList idle = Camp().InHouseSurvivors();
    return idle.empty() ? nullptr : _random.Pick(idle);
  }

  void TakeVisitorIn() {
    if (Camp().Survivors().empty()) Camp().AddSurvivor(Camp().GenNewSurvivor());
    if (Camp().NewSurvivors().empty() || OneIn(3)) return;
    Camp().AddSurvivor(_random.Pick(Camp().NewSurvivors()));
    Camp().ClearNewSurvivors();
  }

  void Build() {
    const cfg::Build& row = _random.Pick(Tables().TbBuild.DataList());
    const BuildPtr build = Camp().FindBuild(BuildId{row.Id});
    if (!build) {
      if (Camp().Coins().UseCoins(TableHelper::BuildCost(row))) Erect(BuildId{row.Id})->buildRemainDay = 1;
    } else if (build->status == BuildStatus::Destroy) {
      build->status = BuildStatus::Repairing;
      build->repairRemainDay = Global(kBuildingRepairDays);
    } else if (Camp().Coins().UseCoins(build->levelUpCost())) {
      build->levelUpRemainDay = Global(kBuildingUpgradeDays);
    }
  }

  void StartJob() {
    const BuildPtr build = _random.Pick(Camp().Builds());
    const SurvivorPtr who = Idler();
    ExtFunData& job = build->extFunData;
    if (!who || job.remainDay > 0) return;
    if (build->isShengHua() && !job.isBuild) {
      who->WorkState = Work::SHENGHUA;
      job = {.isBuild = true,
             .remainDay = 2,
             .survivorId = who->Id(),
             .shengHuaId = _random.RangeInclusive(0, 8),
             .isShengHuaLevelUp = who->HasShengHua() && OneIn(2)};
    } else if (build->isWuQi() && !job.isBuild && who->HasWeapon()) {
      job = {.isBuild = true,
             .remainDay = 2,
             .isDuanZao = OneIn(2),
             .weapon = who->Weapon()->Copy(),
             .weapon2 = Camp().CreateDefaultWeapon(),
             .shengHuaId = _random.RangeInclusive(1, 18)};
    } else if (build->isYiLiaoShi() && !Camp().ShiYanSurvivor()) {
      who->WorkState = Work::RENTI_SHIYAN;
      job = {.isBuild = true,
             .processVal = job.processVal,
             .remainDay = 2,
             .isStartRemainDay = true,
             .isSuccess = OneIn(2)};
    } else if (build->isDiantai() || build->isFarmer()) {
      job = {.isBuild = true, .processVal = job.processVal, .remainDay = build->isFarmer() ? 3 : 0};
    }
  }

  void Trade() {
    TradeEvent& trader = Camp().TradeEvent();
    if (!trader.hasTrader) return;
    for (const auto& good : trader.tradeItems) {
      if (good->isBuy || !Camp().Coins().UseCoins(good->BuyPrice())) continue;
      good->isBuy = true;
      Camp().Warehouse().AddItem(good->inventoryItem, good->num);
    }
  }

  void UseAnItem() {
    const SurvivorPtr who = Idler();
    if (!who || Camp().Warehouse().ItemSlots().empty()) return;
    const SlotPtr slot = _random.Pick(Camp().Warehouse().ItemSlots());
    const ItemPtr item = slot->Item();
    const int units = _random.RangeInclusive(1, 3);
    if (item->Type == ItemType::Weapon) {
      who->SetWeapon(item);
    } else if (Camp().Warehouse().ReduceItem(slot, units) && item->Type == ItemType::Supplies) {
      who->AddSupplierEffect(SupplierEffect::CreateEffect(SupplyId{item->ID}), units);
    }
  }

  void Assign() {
    const SurvivorPtr who = Idler();
    if (!who) return;
    const BuildPtr post = _random.Pick(Camp().Builds());
    if (post->IsUnlockGly() && !who->IsGly()) {
      post->glyId = who->Id();
    } else if (who->ganRanDu > 0.8f) {
      who->WorkState = Work::ZhiLiao;
      who->zhiliaoRemainDay = who->zhiliaoCaiLiaoNum = _random.RangeInclusive(1, 3);
    } else if (OneIn(4) && !TanSuoInst::HasVisiting()) {
      const PropUsePtr trip = SendExpedition({who}, _random.RangeInclusive(1, TanSuoInst::kPlaceCount), 3);
      if (OneIn(3)) trip->ParamVal.failSurvivorIds = {who->Id()};
    } else if (OneIn(30)) {
      Camp().QuZhuSurvivor(who);
    } else {
      who->WorkState = Work::REST;
    }
  }

  void ClearAPile() {
    if (Camp().LaJis.empty()) return;
    for (const RewardItem& find : Camp().LaJis.back()->RewardItems)
      Camp().Warehouse().AddItem(find.inventoryItem, find.num);
    Camp().LaJis.pop_back();
  }

  void StartAProp() {
    if (const SurvivorPtr who = Idler(); who && OneIn(8)) {
      who->WorkState = Work::PEIXUN;
      Camp().AddUsingProp(kNightSchoolCourse, 2, false,
                          {.survivorId = who->Id(), .roleId = _random.Pick(Tables().TbRole.DataList()).Id});
    } else if (OneIn(4)) {
      Camp().AddUsingProp(kZombieTrap, 3, true, {.ZombieId = Camp().RandomZombieDataId()});
    }
  }

  void CloseDialogs() {
    for (const PropUsePtr& use : std::vector(Camp().PropUseInsts())) {
      if (!use->IsOver()) continue;
      if (const SurvivorPtr pupil = Camp().FindSurvivor(use->ParamVal.survivorId))
        pupil->WorkState = Work::IN_HOUSE;
      Camp().RemovePropUse(*use);
    }
  }

  RandomStream _random;
};

class LongRunsTest : public CampTest {
 protected:
  static void ExpectASoundCamp() {
    EXPECT_GE(Camp().Coins().GetCurrentCoins(), 0);
    EXPECT_GE(Camp().Electric(), 0);
    EXPECT_LE(Camp().NewSurvivors().size(), 2u);
    for (const SlotPtr& slot : Camp().Warehouse().ItemSlots()) EXPECT_GT(slot->Num(), 0);
    for (const SurvivorPtr& survivor : Camp().Survivors()) {
      EXPECT_TRUE(!survivor->IsDead() && survivor->Energy() >= 0 && survivor->ganRanDu >= 0);
    }
  }

  // Gives the last save.
  std::string PlayRun(int seed, int nights) {
    SCOPED_TRACE(seed);
    Restart(seed);
    TablesUtil::Load();
    Player player(seed);
    StartNewRun(player.ChooseRun());
    for (int night = 1; night <= nights && !HasFailure(); ++night) {
      player.PlayDay();
      player.PlayNight();
      EXPECT_EQ(Camp().Day(), night + 1);
      ExpectASoundCamp();
      if (player.OneIn(4)) {
        EXPECT_EQ(ToJson(ReloadRun()), PersistentData::GetString(kSavedRunKey));
      }
      Camp().Reports.clear();
      Game().FinishNight();
    }
    return PersistentData::GetString(kSavedRunKey);
  }
};

TEST_F(LongRunsTest, RandomPlayKeepsTheCampSoundAndLoadable) {
  for (int seed = 1; seed <= SoakSize(2, 200) && !HasFailure(); ++seed) PlayRun(seed, 100);
}

TEST_F(LongRunsTest, OneSeedGivesOneRun) { EXPECT_EQ(PlayRun(7, 15), PlayRun(7, 15)); }

}  // namespace
}  // namespace velkaro
