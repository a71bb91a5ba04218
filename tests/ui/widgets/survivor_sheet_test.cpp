/*
 * Opens a survivor's sheet over a freshly started run and checks what it shows and how its
 * controls answer, including the talent dialogs that lead to it or open from it. A test sets
 * fields on the survivor, a building or the globals, opens the sheet, taps controls by their path
 * and compares the texts, toasts and dialogs with translated ids. The texts are written when a
 * sheet opens, so a test that changes the survivor's state usually closes and reopens it before
 * reading. Tips, toasts and dialogs are told apart on purpose, because a refusal may come as
 * either of the first two.
 */
#include "app/translation.h"
#include "camp/game_manager.h"
#include "camp/items/inventory_item.h"
#include "camp/rewards/reward_manager.h"
#include "config/global.h"
#include "config/global_keys.h"
#include "driver/prepared_runs.h"
#include "engine/core/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "rules/my_util.h"
#include "support/sounds.h"
#include "support/ui_test.h"
#include "ui/framework/states/disable_view.h"
#include "ui/widgets/items/weapon_det_modal.h"
#include "ui/widgets/survivors/quzhu_confirm_modal.h"
#include "ui/widgets/survivors/survivor_det_modal.h"
#include "ui/widgets/talent_det_modal.h"
#include "ui/widgets/talent_modal.h"
#include "ui/widgets/talnet_trigger_modal.h"

namespace velkaro {
namespace {

using testing::HasSubstr;

const std::string kSheet = "SurvivorDetModal/Content/";
const std::string kConfirm = "QuzhuConfirmModal/Content/";
// The expel button stands first because the test below stops after one tap when the action goes
// ahead, and then expects the expel question to be open.
constexpr const char* kGatedButtons[] = {"quZhu", "StatusInfo/Button", "NengliInfo/Button",
                                         "WuqiInfo/EquipBtn"};

// Expected texts go through the same translation as the screen, so the tests compare ids and
// arguments rather than wording.
std::string Say(std::string_view id, const FormatArgs& args = {}) { return Translate(TextId(id), args); }

// The fixture is itself the owner passed to Connect when a test listens to a game signal, which is
// why it derives from Tracked as well.
class SurvivorSheetTest : public UiTest, public Tracked {
 protected:
  // The run starts in the constructor, so the camp and its founder exist before a test body
  // recruits or erects anything.
  SurvivorSheetTest() { StartNewRun(); }

  // A second survivor at home, so that anyone may be expelled.
  SurvivorPtr Other() { return Recruit(kFarmerRole, 3); }

  // Passing false for hasInteractive opens a sheet for looking only. The reference is taken from
  // the active modal after a frame has run, so it must not be used once that sheet is closed.
  SurvivorDetModal& Open(const SurvivorPtr& survivor, bool hasInteractive) {
    SurvivorDetModal::Show(survivor, hasInteractive);
    Frames();
    return Ui().ActiveModal()->Get<SurvivorDetModal>();
  }
  // This reads the button's own state, while IsEnabled reads the DisableView beside it. A control
  // may be greyed by either and still react to a tap, so neither result says what a tap will do.
  bool IsInteractable(const std::string& part) const {
    return At(kSheet + part).Get<Button>().IsInteractable();
  }
  bool IsEnabled(const std::string& part) const { return At(kSheet + part).Get<DisableView>().IsEnable(); }
  // The info box that a control shows when it refuses.
  std::string TipAfterTapping(const std::string& part) {
    // An empty result means that no info box is up. The action may have gone ahead, or the answer
    // may have come as a toast, so callers check for the dialog or the toast themselves.
    Tap(kSheet + part);
    Frames();
    return IsShown("InfoTip/Content") ? Text("InfoTip/Content") : std::string();
  }
  std::string Toast() const { return Text("UiTip"); }
};

TEST_F(SurvivorSheetTest, AGreyedActionStillAnswersWithTheReason) {
  using enum SurvivorWorkStateEnum;
  // The rows also fix which reason wins. BUSY is opened for looking only, yet expects its own tip
  // 2723 and not the view-only tip 2639, so the work state outranks the view-only refusal. REST is
  // the one row whose action goes ahead, although it shows a work line.
  const struct {
    SurvivorWorkStateEnum state;
    bool hasInteractive;
    bool dead;
    std::string workLine;  // empty: none shown
    std::string tip;       // empty: the action goes ahead
  } cases[] = {
      {IN_HOUSE, false, false, "", "2639"},  {GO_OUT, true, false, "1624", "1614"},
      {PEIXUN, true, false, "2631", "2632"}, {BUSY, false, false, "2722", "2723"},
      {REST, true, false, "2330", ""},       {IN_HOUSE, true, true, "2636", "2637"},
  };
  for (const auto& [state, hasInteractive, dead, workLine, tip] : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", static_cast<int>(state), hasInteractive, dead));
    // Each row gets a new recruit, so a state or a death set for one row cannot reach the next.
    // The founder stays at home throughout.
    const SurvivorPtr survivor = Other();
    survivor->WorkState = state;
    if (dead) Camp().SurvivorDead(survivor, SurvivorDeadTypeEnum::TanSuo);
    Open(survivor, hasInteractive);

    EXPECT_EQ(IsShown(kSheet + "WorkTip"), !workLine.empty());
    if (!workLine.empty()) {
      EXPECT_EQ(Text(kSheet + "WorkTip"), Say(workLine));
    }
    const bool free = tip.empty();
    // The row that goes ahead is REST, which is not IN_HOUSE, so both controls are expected to
    // look greyed in all six rows. For REST this means a button that reads as not interactable and
    // still opens the question.
    EXPECT_EQ(IsInteractable("quZhu"), free && state == IN_HOUSE);
    EXPECT_EQ(IsEnabled("GanRan/Status"), free && state == IN_HOUSE);
    if (dead) {
      EXPECT_FALSE(IsShown(kSheet + "Head/Warning"));
    }

    for (const char* button : kGatedButtons) {
      EXPECT_EQ(TipAfterTapping(button), free ? "" : Say(tip)) << button;
      // The first tap has opened the expel question, so the other buttons are not tried underneath
      // it.
      if (free) break;
    }
    // This works in both directions: a refusal must not open the question, and a permitted tap
    // must.
    EXPECT_EQ(Ui().HasModal<QuzhuConfirmModal>(), free);
    while (Ui().HasModal()) Ui().CloseModal();
    Frames();
  }
}

TEST_F(SurvivorSheetTest, ExpellingSomebodyReturnsTheWeaponAndClosesTheSheet) {
  const SurvivorPtr founder = Camp().Survivors().front();
  const SurvivorPtr leaver = Other();
  const ItemPtr weapon = leaver->Weapon();
  const BuildPtr lab = Erect(kMutationLab);
  // The leaver is made the lab's administrator so that the expulsion has a post to clear, which
  // the check on Gly() reads afterwards.
  lab->glyId = leaver->Id();
  int buildChanges = 0;
  // Counting the signals, rather than noting that one came, lets the test demand exactly one for
  // the whole expulsion.
  Game().OnBuildChange.Connect(this, [&] { ++buildChanges; });

  Open(leaver, true);
  Tap(kSheet + "quZhu");
  EXPECT_THAT(Text(kConfirm + "Txt1"), HasSubstr(leaver->NickNameLocalization()));
  Tap(kConfirm + "OkBtn");
  Frames();

  EXPECT_EQ(Camp().FindSurvivor(leaver->Id()), nullptr);
  // An expelled survivor leaves the roster without being entered among the dead.
  EXPECT_TRUE(
      std::ranges::none_of(Camp().DeadSurvivors(), [&](const SurvivorPtr& dead) { return dead == leaver; }));
  const auto& slots = Camp().Warehouse().ItemSlots();
  // The search goes by UniqueId, so another weapon of the same kind would not pass for the one
  // that was handed back.
  const auto slot =
      std::ranges::find(slots, weapon->UniqueId, [](const SlotPtr& held) { return held->Item()->UniqueId; });
  // This has to be an ASSERT, since the next line dereferences the iterator.
  ASSERT_NE(slot, slots.end());
  // The returned weapon must not be flagged as a new find.
  EXPECT_FALSE((*slot)->HasNew());
  EXPECT_EQ(Toast(), Say("669", {leaver->NickNameLocalization()}));
  EXPECT_EQ(lab->Gly(), nullptr);
  EXPECT_EQ(buildChanges, 1);
  EXPECT_FALSE(Ui().HasModal());

  // The last one at home stays, and so does the question.
  const SurvivorPtr away = Other();
  // The second recruit is on the roster but out, which leaves the founder as the last one at home.
  // It is the number at home that counts here, not the size of the roster.
  away->WorkState = SurvivorWorkStateEnum::GO_OUT;
  Open(founder, true);
  Tap(kSheet + "quZhu");
  Tap(kConfirm + "OkBtn");
  Frames();
  EXPECT_EQ(Toast(), Say("1079"));
  EXPECT_EQ(Camp().FindSurvivor(founder->Id()), founder);
  EXPECT_TRUE(Ui().HasModal<QuzhuConfirmModal>());
  // The refused question is closed by hand, which must uncover the founder's sheet rather than
  // close both.
  Tap(kConfirm + "Close");
  Frames();
  EXPECT_TRUE(Ui().ActiveModal()->Has<SurvivorDetModal>());
}

// Like taking a weapon off, sending its bearer away waits for room in the warehouse.
TEST_F(SurvivorSheetTest, AFullWarehouseKeepsAnArmedSurvivorUntilTheirWeaponHasRoom) {
  const SurvivorPtr leaver = Other();
  Warehouse& warehouse = Camp().Warehouse();
  // The weapon is kept to fill the warehouse with its own kind until HasRoomFor refuses it, so the
  // refusal below concerns this very weapon.
  const ItemPtr weapon = leaver->Weapon();
  while (warehouse.HasRoomFor(*weapon)) warehouse.AddItem(InventoryItem::GetNewWeaponItem(weapon->ID), 1);
  // The slot is picked after the filling, when it is known that taking one item from the warehouse
  // is what makes room.
  const SlotPtr spare = warehouse.ItemSlots().back();

  Open(leaver, true);
  Tap(kSheet + "quZhu");
  Tap(kConfirm + "OkBtn");
  Frames();
  EXPECT_EQ(Toast(), Say("warehouse.full_for_expel"));
  EXPECT_EQ(Camp().FindSurvivor(leaver->Id()), leaver);
  EXPECT_TRUE(Ui().HasModal<QuzhuConfirmModal>());

  ASSERT_TRUE(warehouse.ReduceItem(spare, 1));
  // The question stayed open after the refusal, so the same button is pressed again without
  // reopening anything. The room must therefore be checked anew at each press.
  Tap(kConfirm + "OkBtn");
  Frames();
  EXPECT_EQ(Camp().FindSurvivor(leaver->Id()), nullptr);
  // The warehouse is full of weapons of the same kind, so only the UniqueId can show that the
  // leaver's own one arrived.
  EXPECT_TRUE(std::ranges::any_of(warehouse.ItemSlots(), [&](const SlotPtr& slot) {
    return slot->Item()->UniqueId == weapon->UniqueId;
  }));
}

TEST_F(SurvivorSheetTest, TheInfectionBarFillsInStepsAndTheTreatmentSaysWhereItStands) {
  const SurvivorPtr survivor = Other();
  // The expected fills move in steps of 1/25 and start one step up. For 0.5, 0.5 * 25 = 12.5,
  // which is 12 whole steps plus one, or 13/25. For 0.95 it is 23.75, giving 24/25, and 0.96
  // reaches 24, giving a full bar. At 1.2 the bar stays full instead of overflowing.
  const struct {
    float infection;
    float fill;
  } bars[] = {{0, 1.0f / 25}, {0.5f, 13.0f / 25}, {0.95f, 24.0f / 25}, {0.96f, 1}, {1.2f, 1}};
  for (const auto& [infection, fill] : bars) {
    survivor->ganRanDu = infection;
    Open(survivor, true);
    EXPECT_FLOAT_EQ(At(kSheet + "GanRan/Progress").Get<Image>().Fill(), fill) << infection;
    Ui().CloseModal();
  }

  // The rows are in order of precedence. ZhiLiao decides the status even with 3 days remaining,
  // then remaining days decide it, and without either the plain status 2427 is shown. The mark
  // needs that plain status and a high infection: it shows at 1 but not at 0.9.
  const struct {
    SurvivorWorkStateEnum state;
    int suppressionDays;
    float infection;
    std::string status;
    bool mark;
  } states[] = {{SurvivorWorkStateEnum::ZhiLiao, 3, 1, "2443", false},
                {SurvivorWorkStateEnum::IN_HOUSE, 2, 1, "2454", false},
                {SurvivorWorkStateEnum::IN_HOUSE, 0, 1, "2427", true},
                {SurvivorWorkStateEnum::IN_HOUSE, 0, 0.9f, "2427", false}};
  for (const auto& [state, days, infection, status, mark] : states) {
    SCOPED_TRACE(status);
    // The same survivor serves all rows, so the three fields are set each time and nothing is left
    // over from the row before.
    survivor->WorkState = state;
    survivor->zhiliaoRemainDay = days;
    survivor->ganRanDu = infection;
    Open(survivor, true);
    EXPECT_EQ(Text(kSheet + "GanRan/Status/Text"), Say(status));
    EXPECT_EQ(IsShown(kSheet + "GanRan/Status/Image"), mark);
    EXPECT_EQ(Text(kSheet + "GanRan/Value/Text"), MyUtil::ToPercentShow(infection));
    Ui().CloseModal();
  }
}

TEST_F(SurvivorSheetTest, TheNearDeadAreMarkedAndTheInfectionExplained) {
  const SurvivorPtr survivor = Other();
  // The infection is set exactly to the threshold, so the warnings must include the boundary value
  // itself.
  survivor->ganRanDu = Global(kNearDeathInfection);
  Open(survivor, false);
  EXPECT_TRUE(IsShown(kSheet + "Head/Warning") && IsShown(kSheet + "GanRan/Warning"));

  // The sheet was opened for looking only, yet the infection value still explains itself, unlike
  // the gated actions.
  Tap(kSheet + "GanRan/Value");
  EXPECT_EQ(Text("TipDialog3/Content/Title"), Say("2425", {MyUtil::ToPercentShow(survivor->ganRanDu)}));
  EXPECT_THAT(Text("TipDialog3/Content"), HasSubstr(MyUtil::ToPercentShow(Global(kDailyInfection))));
}

TEST_F(SurvivorSheetTest, ABuildingBoundActionNamesWhatIsMissingOrBusy) {
  const SurvivorPtr survivor = Other();
  Open(survivor, true);
  const std::string lab = Say(Tables().TbBuild[kMutationLab.Key()].Name);
  // No lab stands yet, so the refusal names the missing building.
  EXPECT_EQ(TipAfterTapping("NengliInfo/Button"), Say("1849", {lab}));
  EXPECT_TRUE(IsPlaying(AudioId("388")));

  // The sheet stays open while the lab is erected and changed, so the lab's state has to be read
  // at the tap and not remembered from the opening.
  const BuildPtr building = Erect(kMutationLab);
  building->status = BuildStatus::Repairing;
  EXPECT_EQ(TipAfterTapping("NengliInfo/Button"), Say("2725", {lab}));
  // The status goes back to Normal before the next flag is set, so that the following tip can come
  // from isBuild alone.
  building->status = BuildStatus::Normal;
  building->extFunData.isBuild = true;
  EXPECT_EQ(TipAfterTapping("NengliInfo/Button"), Say("2347", {lab}));

  // The workshop's running job is told in mid-screen instead.
  const std::string workshop = Say(Tables().TbBuild[kWeaponWorkshop.Key()].Name);
  EXPECT_EQ(TipAfterTapping("WuqiInfo/FeatureBtn"), Say("1778", {workshop}));
  Erect(kWeaponWorkshop)->extFunData.remainDay = 2;
  Ui().CloseModal();
  // The sheet is reopened after the workshop is erected, since the next check reads how the button
  // looks and not just how it answers.
  Open(survivor, true);
  // A running job does not grey this button, and the refusal arrives as a toast, so
  // TipAfterTapping would return an empty string here.
  EXPECT_TRUE(IsEnabled("WuqiInfo/FeatureBtn"));
  Tap(kSheet + "WuqiInfo/FeatureBtn");
  EXPECT_EQ(Toast(), Say("2727", {workshop}));

  Erect(kInfirmary)->buildRemainDay = 2;
  Tap(kSheet + "GanRan/Status");
  EXPECT_EQ(Toast(), Say("2440", {Say("179")}));
}

// A treatment under way is the patient's to look at, even on a sheet that only shows them.
TEST_F(SurvivorSheetTest, TheInfectionLineLeadsToTheInfirmaryDialogThatFitsTheCase) {
  Erect(kInfirmary);
  const SurvivorPtr survivor = Other();
  survivor->ganRanDu = 0.6f;
  survivor->zhiliaoCaiLiaoNum = 2;
  // The second and last rows differ only in hasInteractive: with 2 days left the dialog opens on
  // an interactive sheet and is refused on the other. The first row is also view-only but is let
  // through, because the state is ZhiLiao.
  const struct {
    SurvivorWorkStateEnum state;
    int days;
    bool hasInteractive;
    std::string dialog;  // empty: refused with the view-only tip
  } cases[] = {
      {SurvivorWorkStateEnum::ZhiLiao, 3, false, "GanRanZhiLiaoInModal"},
      {SurvivorWorkStateEnum::IN_HOUSE, 2, true, "GanRanYiZhiInModal"},
      {SurvivorWorkStateEnum::IN_HOUSE, 0, true, "GanRanKongZhiChooseModal"},
      {SurvivorWorkStateEnum::IN_HOUSE, 2, false, ""},
  };
  for (const auto& [state, days, hasInteractive, dialog] : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", static_cast<int>(state), days, hasInteractive));
    survivor->WorkState = state;
    survivor->zhiliaoRemainDay = days;
    Open(survivor, hasInteractive);
    // An opened dialog leaves no info box, so the expected tip is empty in those rows.
    EXPECT_EQ(TipAfterTapping("GanRan/Status"), dialog.empty() ? Say("2639") : "");
    for (const char* any : {"GanRanZhiLiaoInModal", "GanRanYiZhiInModal", "GanRanKongZhiChooseModal"}) {
      // All three dialogs are looked up, so a wrong or an additional one fails as well. For the
      // refused row the name is empty and none may exist.
      EXPECT_EQ(Find(any) != nullptr, any == dialog) << any;
    }
    while (Ui().HasModal()) Ui().CloseModal();
    Frames();
  }
}

TEST_F(SurvivorSheetTest, TheWeaponAreaShowsTheFeatureOrOffersOne) {
  const SurvivorPtr survivor = Other();
  survivor->SetWeapon(InventoryItem::GetNewWeaponItem(kMachete.Key(), 2));
  // The feature is put on the weapon before the sheet opens, and its name is read from the same
  // instance, so the test does not depend on the wording.
  survivor->Weapon()->FeatureInst = {static_cast<int>(FeatureId::kHeavyHitter), 3};
  const std::string feature = Say(survivor->Weapon()->FeatureInst.Data().Name);

  // Only looked at: the feature is not to be touched, but the melee note may still be read.
  Open(survivor, false);
  EXPECT_FALSE(IsShown(kSheet + "WuqiInfo/FeatureBtn"));
  EXPECT_THAT(Text(kSheet + "WuqiInfo/Feature/Text"), HasSubstr(feature));
  EXPECT_EQ(TipAfterTapping("WuqiInfo/Feature"), Say("2639"));
  EXPECT_FALSE(Find("WeaponFeatureModal"));
  Tap(kSheet + "WuqiInfo/JinZhanTip");
  EXPECT_TRUE(Ui().HasModal<WeaponJinZhanTipModal>());
  while (Ui().HasModal()) Ui().CloseModal();

  Open(survivor, true);
  Tap(kSheet + "WuqiInfo/Feature");
  EXPECT_TRUE(Find("WeaponFeatureModal"));
  while (Ui().HasModal()) Ui().CloseModal();

  // Without a weapon there is nothing to open and nothing to add a feature to.
  survivor->SetWeapon(nullptr);
  // Without a weapon the sheet is opened interactively, so the hidden parts cannot be put down to
  // a view-only sheet.
  Open(survivor, true);
  EXPECT_EQ(Text(kSheet + "WuqiInfo/Name"), Say("787"));
  for (const char* part : {"Icon", "JinZhanTip", "FeatureBtn", "Feature"}) {
    EXPECT_FALSE(IsShown(kSheet + "WuqiInfo/" + part)) << part;
  }
}

TEST_F(SurvivorSheetTest, AnAdministratorsPostIsShownAndExplained) {
  const SurvivorPtr survivor = Other();
  Open(survivor, true);
  EXPECT_FALSE(IsShown(kSheet + "Gly"));
  Ui().CloseModal();

  const BuildPtr farm = Erect(kFarm);
  // The post is assigned on the building's side while the sheet is closed, and the sheet must find
  // it from there when it opens again.
  farm->glyId = survivor->Id();
  Open(survivor, true);
  const std::string name = Say(Tables().TbBuild[kFarm.Key()].Name);
  EXPECT_EQ(Text(kSheet + "Gly/Build/Tip"), name);
  Tap(kSheet + "Gly");
  EXPECT_EQ(Text("UiTip"), Say("2238", {survivor->NickNameLocalization(), name}));
}

TEST_F(SurvivorSheetTest, AJuggernautCannotTakeUpAWeapon) {
  const SurvivorPtr survivor = Other();
  // The mutation is set before opening, because the button's state and the level text are read
  // straight from the opened sheet.
  survivor->SetShengHua({static_cast<int>(MutationId::kJuggernaut), 1});
  Open(survivor, true);
  EXPECT_FALSE(IsInteractable("WuqiInfo/EquipBtn"));
  EXPECT_EQ(TipAfterTapping("WuqiInfo/EquipBtn"), Say("1859"));
  EXPECT_EQ(Text(kSheet + "NengliInfo/Level"), Say("2055", {1}));
  EXPECT_FALSE(IsShown(kSheet + "NengliInfo/EmptyTip"));
  Ui().CloseModal();

  // Both reasons now apply, and being out outranks being unable to carry a weapon: the tip changes
  // from 1859 to 1614.
  survivor->WorkState = SurvivorWorkStateEnum::GO_OUT;
  Open(survivor, true);
  EXPECT_EQ(TipAfterTapping("WuqiInfo/EquipBtn"), Say("1614"));
}

TEST_F(SurvivorSheetTest, ATalentShowsWhatItAddsAndTheSheetReadsTheSurvivorAgainAfterwards) {
  const SurvivorPtr soldier = Recruit(kSoldierRole, 4);
  Open(soldier, true);
  EXPECT_TRUE(IsShown(kSheet + "AttrInfo/NengLi/InfoItem1/OccTrigger"));
  EXPECT_FALSE(IsShown(kSheet + "AttrInfo/NengLi/InfoItem2/OccTrigger"));
  // The sheet rounds to the nearest whole number, while the popup below rounds up. An attack of
  // 50.2 would read 50 here and 51 there, so the two must not be compared with each other.
  EXPECT_EQ(Text(kSheet + "AttrInfo/NengLi/InfoItem1/Val1"),
            std::to_string(RoundToInt(soldier->FinalAttack())));

  Tap(kSheet + "AttrInfo/NengLi/InfoItem1/OccTrigger");
  EXPECT_EQ(Text("TalnetTriggerModal/Content/Gain"), Say("653"));
  EXPECT_EQ(Text("TalnetTriggerModal/Content/InitNum"),
            std::to_string(CeilToInt(soldier->FinalAttack(false))));
  EXPECT_EQ(Text("TalnetTriggerModal/Content/Num"), std::to_string(CeilToInt(soldier->FinalAttack())));
  // This makes sure that the talent changes the displayed number. If both were equal, the two
  // checks above could pass with the values swapped.
  EXPECT_GT(CeilToInt(soldier->FinalAttack()), CeilToInt(soldier->FinalAttack(false)));

  // The energy changes while the popup covers the sheet, so 40 can appear only if the sheet is
  // refreshed by the time the popup has closed.
  soldier->SetEnergy(40);
  Tap("TalnetTriggerModal/Content/Close");
  Frames();
  EXPECT_EQ(Text(kSheet + "Head/Energy/Value"), "40");

  Tap(kSheet + "AttrInfo/NengLi/SwitchToBasic");
  EXPECT_EQ(Text(kSheet + "AttrInfo/Basic/InfoItem2/Val1"),
            fmt::format("{}({})", soldier->Defense(), Say("1424", {soldier->DefenseGrowth})));
}

TEST_F(SurvivorSheetTest, TheEnergyNoteTellsOfTirednessUntilTheNextPress) {
  const SurvivorPtr survivor = Other();
  // The first line gives the distance from 100: an energy of 70 gives 100 - 70 = 30%. The last row
  // lies one below the administrator's cost, which switches the second line to 2042. Its empty
  // first text means that the line is not checked.
  const struct {
    int energy;
    std::string first;
    std::string second;
  } cases[] = {
      {100, Say("2039", {"0%"}), Say("2041")},
      {70, Say("2040", {"30%"}), Say("2041")},
      {Global(kAdministratorEnergyCost) - 1, "", Say("2042")},
  };
  for (const auto& [energy, first, second] : cases) {
    survivor->SetEnergy(energy);
    Open(survivor, false);
    Tap(kSheet + "Head/Energy");
    if (!first.empty()) {
      EXPECT_EQ(Text(kSheet + "EnergyTip/Text1"), first);
    }
    EXPECT_EQ(Text(kSheet + "EnergyTip/Text2"), second);
    // The press lands away from the note, showing that a tap elsewhere is enough to dismiss it.
    TapAt({960, 20});
    EXPECT_FALSE(IsShown(kSheet + "EnergyTip"));
    Ui().CloseModal();
    Frames();
  }
}

TEST_F(SurvivorSheetTest, TheTeachersBonusIsTheNightsExperience) {
  Recruit(kTeacherRole, 2);
  // The rewards are prepared before the popup opens, since its number is compared with the
  // experience they hold.
  Game().InitReward();
  auto& popup = Ui().ShowModal<TalnetTriggerModal>();
  popup.SetOccupation(kTeacherRole);
  EXPECT_EQ(Text("TalnetTriggerModal/Content/Gain"), Say("851"));
  EXPECT_EQ(Text("TalnetTriggerModal/Content/Num"), std::to_string(Game().Rewards().Experience()));
  EXPECT_EQ(Text("TalnetTriggerModal/Content/Level"), "Lv.2");
}

TEST_F(SurvivorSheetTest, TalentsAddUpToTheCapAndAnOccupationWithNobodyIsGreyed) {
  // The cap is lowered before anything is shown, so that two survivors exceed it: levels 3 and 4
  // add up to 7 and are shown as 5.
  SetGlobal(kCampTalentLevelCap, "5");
  for (const int level : {3, 4}) Recruit(kPoliceRole)->OccupationLevel = level;
  Ui().ShowModal<TalentModal>();
  Frames();
  const std::string list = "TalentModal/Content/List/Viewport/Content/";
  EXPECT_EQ(Text(list + kPoliceRole.String() + "/Count"), "x2");
  // The level is red because the sum has reached the cap.
  EXPECT_EQ(At(list + kPoliceRole.String() + "/Level").Get<Label>().GetColor(), (Color{1, 0, 0, 1}));
  EXPECT_FALSE(IsShown(list + kPoliceRole.String() + "/No"));
  EXPECT_TRUE(IsShown(list + kAuctioneerRole.String() + "/No"));
  EXPECT_EQ(Text(list + kAuctioneerRole.String() + "/No/Level"), "Lv.0");

  Tap("TalentModal/Content/Help");
  EXPECT_EQ(Text("InfoTip/Content"), Say("840", {Global(kOccupationLevelCap), 5}));
  Tap("InfoTip/Content");
  // The help note is tapped away and given half a second to go before the list is tapped.
  Wait(0.5f);
  Tap(list + kAuctioneerRole.String());
  EXPECT_TRUE(IsPlaying(AudioId("194")));
  EXPECT_EQ(Text("TalentDetModal/Content/Tip"), Say("846"));
  EXPECT_TRUE(IsShown("TalentDetModal/Content/SurvivorList/EmptyTip"));
  EXPECT_TRUE(At("TalentDetModal/Content/SurvivorList/Viewport/Content").Children().empty());
  Tap("TalentDetModal/Content/Close");

  Tap(list + kPoliceRole.String());
  Frames();
  EXPECT_EQ(Text("TalentDetModal/Content/Level"), "Lv.5 " + Say("843"));
  EXPECT_EQ(Text("TalentDetModal/Content/Tip"), Say("845"));
  const std::string rows = "TalentDetModal/Content/SurvivorList/Viewport/Content/";
  EXPECT_EQ(Text(rows + "#1/Level"), "Lv.4");
  EXPECT_FALSE(At(rows + "#0/Bg2").IsActive());
  // The second background alternates, off for row 0 and on for row 1.
  EXPECT_TRUE(At(rows + "#1/Bg2").IsActive());
  Tap(rows + "#1");
  Frames();
  EXPECT_EQ(Text(kSheet + "ZhiyeInfo/Level"), "Lv.4");
  // An empty tip shows that a sheet opened from the talent list is interactive.
  EXPECT_EQ(TipAfterTapping("quZhu"), "");
}

// Somebody expelled from a sheet that the talent opened is gone from the talent too, so that nobody can be
// expelled twice and hand the same weapon back twice.
TEST_F(SurvivorSheetTest, ATalentForgetsSomebodyExpelledFromItsList) {
  const SurvivorPtr leaver = Recruit(kPoliceRole, 2);
  // The two officers get different occupation levels, so that the remaining row and the total both
  // reveal who was removed.
  leaver->OccupationLevel = 3;
  Recruit(kPoliceRole, 2)->OccupationLevel = 4;
  Other();
  const std::string rows = "TalentDetModal/Content/SurvivorList/Viewport/Content/";
  Ui().ShowModal<TalentDetModal>().SetTalent(Tables().TbRole[kPoliceRole.Key()]);
  Frames();
  Tap(rows + "#0");
  Tap(kSheet + "quZhu");
  Tap(kConfirm + "OkBtn");
  Frames();

  // With the question and the sheet closed, the talent dialog must be on top again, since the
  // checks below read its rows.
  ASSERT_TRUE(Ui().ActiveModal()->Has<TalentDetModal>());
  EXPECT_EQ(At("TalentDetModal/Content/SurvivorList/Viewport/Content").Children().size(), 1u);
  EXPECT_EQ(Text(rows + "#0/Level"), "Lv.4");
  // The level 3 of the leaver no longer counts, so the total equals that of the one who remains.
  EXPECT_EQ(Text("TalentDetModal/Content/Level"), "Lv.4");
}

}  // namespace
}  // namespace velkaro
