/*
 * Drives the infection dialogs through taps and checks what they do to a patient, the warehouse
 * and the coins, both at once and over the nights that follow. Treatment spends a cure material
 * and takes the survivor off duty, while suppression spends coins and leaves them at home. Both
 * count down the same remaining-days field, so the work state is what tells them apart. The
 * fixture pins the costs in the global table, and expected values are worked out from the same
 * constants.
 */
#include <algorithm>

#include "config/global_keys.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "support/battle_test.h"
#include "support/camp_fixture.h"
#include "ui/features/infection/gan_ran_in_modals.h"
#include "ui/features/infection/gan_ran_kong_zhi_choose_modal.h"
#include "ui/features/infection/gan_ran_show.h"
#include "ui/features/infection/gan_ran_yi_zhi_modal.h"
#include "ui/features/infection/gan_ran_zhi_liao_modal.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/states/disable_view.h"

namespace velkaro {
namespace {

constexpr std::string_view kChoice = "GanRanKongZhiChooseModal/Content/";
constexpr std::string_view kTreatment = "GanRanZhiLiaoModal/Content/";
constexpr std::string_view kSuppression = "GanRanYiZhiModal/Content/";
constexpr int kDaysPerUnit = 2;
constexpr int kPricePerDayNumber = 10;

class InfectionTest : public BattleTest {
 protected:
  // A patient in a camp whose warehouse holds two units of a stack, and the cure material in two stacks.
  InfectionTest() {
    // With two units to a stack, three units of the cure fill one stack and start another, which
    // lets a test see an order draw on both.
    SetGlobal(kWarehouseStackLimit, "2");
    SetGlobal(kTreatmentDaysPerUnit, std::to_string(kDaysPerUnit));
    SetGlobal(kTreatmentCurePerUnit, "0.3");
    SetGlobal(kSuppressionCostPerDayNumber, std::to_string(kPricePerDayNumber));
    StartNewRun();
    patient = Recruit(kFarmerRole, 3);
    patient->ganRanDu = 0.95f;
    EnterCamp();
    // Looked up again by id after entering the camp, so that the tests change and read the
    // survivor that the camp now holds.
    patient = Camp().FindSurvivor(patient->Id());
  }

  // Static so that lambdas without captures, which must convert to plain function pointers, can
  // call it.
  static CanvasUi& Ui() { return velkaro::Canvas(); }
  // This hides the driver's own At, so tests that need the object at a path call
  // ::velkaro::Driver::At in full.
  static std::string At(std::string_view dialog, std::string_view part) {
    return std::string(dialog) + std::string(part);
  }
  int CureStock() const { return Camp().Warehouse().Num(ItemType::CaiLiao, patient->zhiliaoCaiLiaoId); }
  // Taken from a freshly made item, which works because stacks of the same material share this id.
  std::string CureId() const { return InventoryItem::GetNewCaiLiaoItem(patient->zhiliaoCaiLiaoId)->UniqueId; }
  // In place of whatever the warehouse held of it.
  void StockCure(int units) const {
    Camp().Warehouse().ReduceItem(CureId(), CureStock());
    Camp().Warehouse().AddItem(InventoryItem::GetNewCaiLiaoItem(patient->zhiliaoCaiLiaoId), units, false);
  }
  void OpenChoice() const { Ui().ShowModal<GanRanKongZhiChooseModal>().Set(patient); }
  void PressPlus(std::string_view dialog, int times) {
    for (int press = 0; press < times; ++press) Tap(At(dialog, "Num/Add"));
  }
  // The price of suppression from `day` on, which is the sum of the day numbers.
  static int Price(int days, int day) { return kPricePerDayNumber * (days * day + days * (days - 1) / 2); }

  SurvivorPtr patient;
};

TEST_F(InfectionTest, ATreatmentTakesTheCureFromEveryStackAndHealsOnItsLastNight) {
  StockCure(3);
  ASSERT_EQ(std::ranges::count_if(Camp().Warehouse().ItemSlots(),
                                  [this](const SlotPtr& slot) { return slot->Item()->UniqueId == CureId(); }),
            2);
  OpenChoice();
  Tap(At(kChoice, "ZhiLiaoBtn"));
  // The dialog starts at one unit, so two presses order three. At 0.3 a unit that takes 95% down
  // to 5%.
  PressPlus(kTreatment, 2);
  EXPECT_EQ(Text(At(kTreatment, "GanRanDu/Value2")), "5%");
  Tap(At(kTreatment, "OkBtn"));

  EXPECT_EQ(CureStock(), 0);
  EXPECT_EQ(patient->WorkState, SurvivorWorkStateEnum::ZhiLiao);
  EXPECT_EQ(patient->zhiliaoCaiLiaoNum, 3);
  EXPECT_EQ(patient->zhiliaoRemainDay, 3 * kDaysPerUnit);
  EXPECT_FALSE(Ui().HasModal());

  // Passes five of the six nights. The infection stays at its full value until the sixth, which
  // takes off the whole 0.9 at once.
  for (int night = 1; night < 3 * kDaysPerUnit; ++night) PassNight();
  EXPECT_EQ(patient->WorkState, SurvivorWorkStateEnum::ZhiLiao);
  EXPECT_FLOAT_EQ(patient->ganRanDu, 0.95f);
  PassNight();
  EXPECT_EQ(patient->WorkState, SurvivorWorkStateEnum::IN_HOUSE);
  EXPECT_NEAR(patient->ganRanDu, 0.05f, 1e-4f);
}

TEST_F(InfectionTest, WithoutTheCureOnlyTheToastAnswersAndACancelledOrderKeepsTheChoiceOpen) {
  StockCure(0);
  OpenChoice();
  EXPECT_FALSE(::velkaro::Driver::At(At(kChoice, "ZhiLiaoBtn")).Get<DisableView>().IsEnable());
  EXPECT_TRUE(IsShown(At(kChoice, "Left/Image/Warning")));
  // The tap still reaches the button while it is shown as disabled, but no treatment dialog opens.
  Tap(At(kChoice, "ZhiLiaoBtn"));
  EXPECT_FALSE(Ui().HasModal<GanRanZhiLiaoModal>());

  Tap(At(kChoice, "YiZhiBtn"));
  Tap(At(kSuppression, "CancelBtn"));
  EXPECT_TRUE(Ui().HasModal<GanRanKongZhiChooseModal>());
}

TEST_F(InfectionTest, AStoppedTreatmentLeavesNoDaysToPassForASuppression) {
  StockCure(2);
  OpenChoice();
  Tap(At(kChoice, "ZhiLiaoBtn"));
  Tap(At(kTreatment, "OkBtn"));
  PassNight();
  const int coins = Camp().Coins().GetCurrentCoins();

  Ui().ShowModal<GanRanZhiLiaoInModal>().Set(patient);
  Tap("GanRanZhiLiaoInModal/Content/StopBtn");
  Tap("Dialog/Content/DestroyBtn");
  EXPECT_EQ(patient->WorkState, SurvivorWorkStateEnum::IN_HOUSE);
  // A day left over here would make a survivor who is at home count as being under suppression.
  EXPECT_EQ(patient->zhiliaoRemainDay, 0);
  // One of the two units went into the order, and stopping does not give it back.
  EXPECT_EQ(CureStock(), 1);
  EXPECT_EQ(Camp().Coins().GetCurrentCoins(), coins);
  EXPECT_FALSE(Ui().HasModal());
}

TEST_F(InfectionTest, ASuppressionIsPaidByTheDayNumbersAndRefundedAtTodaysPrices) {
  Camp().Coins().ModifyCoins(100000);
  const int coins = Camp().Coins().GetCurrentCoins();
  // Kept from before the night, because the refund below is reckoned from the day after.
  const int day = Camp().Day();
  OpenChoice();
  Tap(At(kChoice, "YiZhiBtn"));
  PressPlus(kSuppression, 2);
  EXPECT_EQ(Text(At(kSuppression, "Cost")), std::to_string(Price(3, day)));
  Tap(At(kSuppression, "OkBtn"));
  EXPECT_EQ(Camp().Coins().GetCurrentCoins(), coins - Price(3, day));
  EXPECT_EQ(patient->zhiliaoRemainDay, 3);
  // Suppression leaves the work state alone; only the remaining days show that it is running.
  EXPECT_EQ(patient->WorkState, SurvivorWorkStateEnum::IN_HOUSE);
  EXPECT_FALSE(Ui().HasModal());

  PassNight();
  EXPECT_EQ(patient->zhiliaoRemainDay, 2);
  // Suppression does not halt the infection, yet the patient is still in the camp after the night.
  EXPECT_GT(patient->ganRanDu, 0.95f);
  EXPECT_TRUE(Camp().FindSurvivor(patient->Id()));

  const int before = Camp().Coins().GetCurrentCoins();
  Ui().ShowModal<GanRanYiZhiInModal>().Set(patient);
  Tap("GanRanYiZhiInModal/Content/StopBtn");
  Tap("Dialog/Content/OkBtn");
  EXPECT_EQ(patient->zhiliaoRemainDay, 0);
  // The two days left are priced from today. Bought on day 5, three days cost 50 + 60 + 70 = 180,
  // and stopping on day 6 returns 60 + 70 = 130.
  EXPECT_EQ(Camp().Coins().GetCurrentCoins(), before + Price(2, day + 1));
}

// Stopping is red where it throws the used material away, and the main action where the coins come back; the
// sheet and its question agree.
TEST_F(InfectionTest, AStopIsRedOnlyWhereItThrowsSomethingAway) {
  patient->zhiliaoRemainDay = 2;
  const struct {
    std::string_view sheet;
    void (*open)(SurvivorPtr);
    std::string_view confirm;
    std::string_view picture;
  } stops[] = {
      {"GanRanZhiLiaoInModal/Content/", [](SurvivorPtr p) { Ui().ShowModal<GanRanZhiLiaoInModal>().Set(p); },
       "Dialog/Content/DestroyBtn", "Ui/button-danger"},
      {"GanRanYiZhiInModal/Content/", [](SurvivorPtr p) { Ui().ShowModal<GanRanYiZhiInModal>().Set(p); },
       "Dialog/Content/OkBtn", "Ui/button-primary"},
  };
  const auto pictureOf = [this](const std::string& path) {
    return std::string(Find(path)->Get<Image>().GetPicture()->Name());
  };
  for (const auto& [sheet, open, confirm, picture] : stops) {
    open(patient);
    EXPECT_EQ(pictureOf(At(sheet, "StopBtn")), picture) << sheet;
    Tap(At(sheet, "StopBtn"));
    EXPECT_TRUE(IsShown(confirm)) << sheet;
    EXPECT_EQ(pictureOf(std::string(confirm)), picture) << sheet;
    // The question is closed unanswered, so the patient keeps the remaining days for the next row.
    Ui().CloseDialog();
    Ui().CloseModal();
  }
}

TEST_F(InfectionTest, TheDaysOnOfferStopAtWhatTheCoinsPayAndAtNinetyNine) {
  Camp().Coins().ModifyCoins(-Camp().Coins().GetCurrentCoins());
  EXPECT_EQ(GanRanYiZhiModal::AffordableDays(), 0);
  OpenChoice();
  Tap(At(kChoice, "YiZhiBtn"));
  EXPECT_FALSE(::velkaro::Driver::At(At(kSuppression, "OkBtn")).Get<DisableView>().IsEnable());
  Tap(At(kSuppression, "OkBtn"));
  EXPECT_EQ(patient->zhiliaoRemainDay, 0);

  // The purse was emptied above, so it now holds exactly four days' price: on day 5, 50 + 60 + 70
  // + 80 = 260.
  Camp().Coins().ModifyCoins(Price(4, Camp().Day()));
  EXPECT_EQ(GanRanYiZhiModal::AffordableDays(), 4);
  Camp().Coins().ModifyCoins(100000000);
  EXPECT_EQ(GanRanYiZhiModal::AffordableDays(), GanRanYiZhiModal::kMaxDays);
}

TEST_F(InfectionTest, TheSurvivorsStateDecidesWhichDialogOpens) {
  GanRanShow::OpenFor(patient);
  EXPECT_TRUE(Ui().ActiveModal()->Has<GanRanKongZhiChooseModal>());
  Ui().CloseModal();
  patient->zhiliaoRemainDay = 2;
  GanRanShow::OpenFor(patient);
  EXPECT_TRUE(Ui().ActiveModal()->Has<GanRanYiZhiInModal>());
  Ui().CloseModal();
  // The remaining days are still 2, so this also shows that the work state is decided on before
  // them.
  patient->WorkState = SurvivorWorkStateEnum::ZhiLiao;
  GanRanShow::OpenFor(patient);
  EXPECT_TRUE(Ui().ActiveModal()->Has<GanRanZhiLiaoInModal>());
}

}  // namespace
}  // namespace velkaro
