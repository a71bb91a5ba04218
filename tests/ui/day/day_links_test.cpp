#include <ranges>

#include "app/event_center.h"
#include "buildings/build_click.h"
#include "buildings/builds.h"
#include "camp/state/prop_use_inst.h"
#include "day_fixture.h"
#include "engine/physics/collider.h"
#include "night/piles/la_ji_mono.h"
#include "night/piles/la_jis.h"
#include "night/piles/pile_clicks.h"
#include "night/survivors/survivor_controller.h"

namespace velkaro {
namespace {

using testing::IsEmpty;

// Where a control of the day leads: the name of the dialog on top, or one of the passing notes.
constexpr std::string_view kInfoTip = "InfoTip";
constexpr std::string_view kTipDialog = "TipDialog";

struct Link {
  std::string control;
  std::string opens;
};

// Every control of the day screen and of the field by day, tapped as a player would, leads where it should
// and logs no error on the way.
class DayLinksTest : public DayTest {
 protected:
  // Whether the tap led there, though something may have opened over it.
  bool Leads(const std::string& opens) {
    Frames(2);
    if (opens == kTipDialog) return Ui().HasTipDialog();
    return IsShown(opens);
  }
  // What is on top.
  std::string Outcome() const {
    if (Ui().HasTipDialog()) return std::string(kTipDialog);
    if (const Ref<Object> modal = Ui().ActiveModal()) return modal->Name();
    if (IsShown(kInfoTip)) return std::string(kInfoTip);
    return "nothing";
  }
  void CloseAll() {
    if (Ui().HasSharedDialog()) {
      Ui().CloseTipDialog();
      Ui().CloseDialog();
      Ui().CloseDialog2();
    }
    while (Ui().HasModal()) Ui().CloseModal();
    Wait(3);
  }
  void ExpectLinks(const std::vector<Link>& links) {
    for (const auto& [control, opens] : links) {
      // "A > B" is a tap on A and then on B.
      for (const auto step : std::views::split(std::string_view(control), std::string_view(" > ")))
        Tap(std::string_view(step.begin(), step.end()));
      EXPECT_TRUE(Leads(opens)) << control << " led to " << Outcome();
      EXPECT_THAT(TakeErrors(), IsEmpty()) << control;
      CloseAll();
    }
  }
  // Each row of a list opens that dialog.
  std::vector<Link> RowsOf(const std::string& list, const std::string& opens) const {
    std::vector<Link> links;
    for (const std::string& row : RowNames(list)) links.push_back({list + "/Viewport/Content/" + row, opens});
    return links;
  }

  static std::vector<Link> FixedControls() {
    return {{"DayPanel/Top/Info1", std::string(kInfoTip)},
            {"DayPanel/Top/Info2", std::string(kInfoTip)},
            {"DayPanel/Top/Info3", std::string(kInfoTip)},
            {"DayPanel/Top/Info4", std::string(kInfoTip)},
            {"DayPanel/Top/Water", std::string(kInfoTip)},
            {"DayPanel/YiQing", "YiQingModal"},
            {"DayPanel/TalentBtn", "TalentModal"},
            {"DayPanel/Right/CangkuBtn", "InventoryListModal"},
            {"DayPanel/Right/PropBtn", "PropModal"},
            {"DayPanel/Right/WeaponBtn", "WeaponModal"},
            {"DayPanel/Right/CaiLiaoBtn", "InventoryListModal"},
            {"DayPanel/Right/TanSuoBtn", "TanSuoModal"},
            {"DayPanel/Bottom/SurvivorPanel/MoreButton", "SurvivorListModal"},
            {"DayPanel/ExitBtn", "ExitMobileModal"},
            {"DayPanel/ExitBtn > ExitMobileModal/Content/LookFaZheBtn", "FaZheListModal"},
            {"DayPanel/ExitBtn > ExitMobileModal/Content/Resolution", "ResolutionModal"},
            {"DayPanel/ExitBtn > ExitMobileModal/Content/ExitBtn", "Dialog2"},
            {"DayPanel/EndButton", "FightConfirmModal"}};
  }
};

TEST_F(DayLinksTest, EveryControlOfALateDayLeadsToItsDialog) {
  StartLateRun();
  Camp().TradeEvent().hasTrader = true;
  EnterDay();
  ASSERT_TRUE(IsOn("NewSurvivorBtn"));
  std::vector<Link> links = FixedControls();
  links.push_back({"DayPanel/TradeBtn", "TradeModal"});
  links.push_back({"DayPanel/NewSurvivorBtn", "SurvivorNewTwoModal"});
  links.push_back({"DayPanel/ZombieInfoBtn", "ZombieInfoModal"});
  for (const Link& link : RowsOf("DayPanel/Bottom/SurvivorPanel/SurvivorList", "SurvivorDetModal"))
    links.push_back(link);
  for (const Link& link : RowsOf("DayPanel/BuildList", "BuildDetModal")) links.push_back(link);
  ExpectLinks(links);

  // Each thing under way opens its own view.
  struct Views {
    PropId prop;
    std::string running, over;
  };
  const Views views[] = {{kExpeditionUse, "TanSuoWorkModal", "TanSuoFinishModal"},
                         {kPiggyBank, "PiggyBankUsingModal", "PiggyBankUsingEndModal"},
                         {kZombieTrap, "ZombieBuHuoDetModal", "ZombieBuHuoDetModal"},
                         {kNightSchoolCourse, "Prop14UsingModal", "Prop14FinishModal"},
                         {kSeedFund, "Prop15UsingModal", "Prop15UseEndModal"},
                         {kSwapParcel, "Prop16UsingModal", "Prop16UseEndModal"},
                         {kMaterialConverter, "Prop23ZhxUsingModal", "Prop23ZhxUsingModal"}};
  const auto entryOf = [](PropId prop) {
    const auto& all = Camp().PropUseInsts();
    const auto use = std::ranges::find_if(all, [&](const PropUsePtr& each) { return each->Is(prop); });
    if (use == all.end()) throw std::runtime_error("nothing under way for " + std::string(prop.Key()));
    return fmt::format("DayPanel/PropList/Viewport/Content/#{}", use - all.begin());
  };
  for (const Views& view : views) ExpectLinks({{entryOf(view.prop), view.running}});
  // And once its days are over.
  for (const PropUsePtr& use : Camp().PropUseInsts()) use->RemainDay = 0;
  Game().NotifyPropUseInstChange();
  for (const Views& view : views) ExpectLinks({{entryOf(view.prop), view.over}});

  // The markers of what the farmers' and the thieves' talents brought last night.
  Camp().farmerAddFood = 5;
  Camp().xiaoTouAddJinBi = 7;
  Events().ReportClose.Raise();
  ExpectLinks({{"DayPanel/Top/Info2/OccTrigger/Content", "TalnetTriggerModal"},
               {"DayPanel/Top/Water/OccTrigger/Content", "TalnetTriggerModal"},
               {"DayPanel/Top/Info3/OccTrigger/Content", "TalnetTriggerModal"}});

  // Tonight's threat explains itself.
  using enum ZombieEventTypeEnum;
  const std::pair<ZombieEventTypeEnum, std::string> threats[] = {
      {TIDE, "ZombieTideBtn"}, {BOSS, "ZombieBossBtn"}, {BIG, "ZombieBigBtn"}, {DOUBLE, "ZombieDoubleBtn"}};
  for (const auto& [type, button] : threats) {
    Camp().ZombieEvent().type = type;
    if (type == BIG) Camp().ZombieEvent().zombieBossDataId = Camp().ZombieStorage().front();
    Game().NotifyZombieEventChange();
    ExpectLinks({{"DayPanel/" + button, std::string(kTipDialog)}});
  }
}

TEST_F(DayLinksTest, EveryControlOfTheFirstDayLeadsToItsDialog) {
  EnterDay();
  std::vector<Link> links = FixedControls();
  links.push_back({"DayPanel/ZombieInfoBtn", "ZombieInfoModal"});
  links.push_back({"DayPanel/BuildList/Viewport/Content/BuildAddBtn", "BuildListModal"});
  for (const Link& link : RowsOf("DayPanel/Bottom/SurvivorPanel/SurvivorList", "SurvivorDetModal"))
    links.push_back(link);
  for (const std::string& row : RowNames("DayPanel/BuildList")) {
    if (row != "BuildAddBtn")
      links.push_back({"DayPanel/BuildList/Viewport/Content/" + row, "BuildDetModal"});
  }
  ExpectLinks(links);

  // A building site says that it is one, and its power button hurries it.
  Erect(kFarm)->buildRemainDay = 2;
  Camp().SetElectric(3);
  Game().NotifyBuildChange();
  ExpectLinks({{"DayPanel/BuildList/Viewport/Content/8", "UiTip"},
               {"DayPanel/BuildList/Viewport/Content/8/Building/ElectricUseBtn", "BuildElectricUseModal"}});
}

TEST_F(DayLinksTest, TheFieldOpensEachBuildingFigurePileAndCrate) {
  constexpr Vec2 kOpenGround{4.6f, 1.4f};
  // The hint would move the first pile to the left, where the crate may lie on it.
  PersistentData::SetBool(SK_GuideLaJi, true);
  StartLateRun();
  EnterDay();
  for (const SurvivorPtr& survivor : Camp().InHouseSurvivors()) {
    if (const auto figure = SurvivorController::Of(*survivor)) figure->SetStopMove("posing", true);
  }
  const auto expectOpens = [&](Vec2 point, const std::string& opens, const std::string& what) {
    TapWorld(point);
    EXPECT_TRUE(Leads(opens)) << what << " led to " << Outcome();
    EXPECT_THAT(TakeErrors(), IsEmpty()) << what;
    CloseAll();
  };
  for (const BuildPtr& build : Camp().Builds()) {
    expectOpens(Builds::Instance().Self().Child(std::to_string(build->pos)).Position() + Vec2(0, 0.6f),
                "BuildDetModal", std::string(build->Kind().Key()));
  }
  // On open ground, for a figure behind a building is out of reach.
  for (const SurvivorPtr& survivor : Camp().InHouseSurvivors()) {
    if (const auto figure = SurvivorController::Of(*survivor)) {
      figure->Self().SetPosition(kOpenGround);
      expectOpens(kOpenGround, "SurvivorDetModal", survivor->Id());
      figure->Self().SetPosition(kOpenGround + Vec2(0, 3));
    }
  }
  ASSERT_FALSE(Camp().LaJis.empty());
  for (const auto& pile : Camp().LaJis)
    expectOpens(LaJis::Instance().PileOf(*pile)->Self().Position(), "LaJiModal", "pile");
  const auto crates = LaJis::Instance().Self().AllInChildren<KongTouMonoClick>();
  ASSERT_FALSE(crates.empty());
  for (const auto& crate : crates)
    expectOpens(crate->Self().Position() + Vec2(0, 0.3f), "KongTouModal", "crate");
}

// A figure that walks past a building is drawn over it where it stands in front, and hidden where it stands
// behind: a tap goes to what is drawn there, even where it lies nearer the middle of the other's shape.
TEST_F(DayLinksTest, AFigureTakesTheTapsWhereItIsDrawnOverABuildingAndNotWhereItIsHidden) {
  StartLateRun();
  EnterDay();
  for (const SurvivorPtr& survivor : Camp().InHouseSurvivors()) {
    if (const auto figure = SurvivorController::Of(*survivor)) figure->SetStopMove("posing", true);
  }
  const SurvivorPtr posed = Camp().InHouseSurvivors().front();
  SurvivorController& figure = *SurvivorController::Of(*posed);
  const Collider& figureShape = figure.Self().Child("Click").Get<Collider>();
  const Collider& buildingShape =
      Builds::Instance().Self().Child("9").AllInChildren<BuildClick>().front()->Self().Get<Collider>();
  const auto depth = [](const Collider& shape, Vec2 point) {
    const Rect bounds = shape.Bounds();
    const Vec2 off = glm::abs(point - bounds.Center()) / (bounds.Size() / 2.0f);
    return std::max(off.x, off.y);
  };
  // Both shapes hold the point well inside, and in front it lies nearer the building's middle, behind nearer
  // the figure's.
  const struct {
    float feetBelowBuilding;
    float aside;  // of the building's half width
    float up;     // of the figure's height, from its middle
    std::string opens;
  } cases[] = {{0.3f, 0, 0.3f, "SurvivorDetModal"}, {-0.5f, 0.4f, 0, "BuildDetModal"}};
  for (const auto& [feetBelow, aside, up, opens] : cases) {
    const Rect building = buildingShape.Bounds();
    const Rect before = figureShape.Bounds();
    const Vec2 to{building.Center().x + aside * building.Size().x / 2, building.min.y - feetBelow};
    figure.Self().SetPosition(figure.Self().Position() + to - Vec2(before.Center().x, before.min.y));
    Frames(2);
    const Rect shape = figureShape.Bounds();
    const Vec2 point = shape.Center() + Vec2(0, shape.Size().y * up);
    const float inFigure = depth(figureShape, point);
    const float inBuilding = depth(buildingShape, point);
    ASSERT_LT(std::max(inFigure, inBuilding), 0.65f) << feetBelow;
    ASSERT_NE(inBuilding < inFigure, opens == "BuildDetModal") << feetBelow;
    TapWorld(point);
    EXPECT_TRUE(Leads(opens)) << feetBelow << " led to " << Outcome();
    CloseAll();
  }
}

}  // namespace
}  // namespace velkaro
