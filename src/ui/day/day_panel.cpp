#include "ui/day/day_panel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>

#include "app/audio_manager.h"
#include "app/event_center.h"
#include "app/persistent_data.h"
#include "app/random_bgm_player.h"
#include "app/set_time_out.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/app/screen.h"
#include "engine/core/service.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "night/survivors/survivor_skin.h"
#include "rules/table_helper.h"
#include "ui/day/change_panel.h"
#include "ui/day/dust_clouds.h"
#include "ui/day/exit_modal.h"
#include "ui/day/fight_confirm_modal.h"
#include "ui/features/expedition/tan_suo_modal.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/gamepad_cursor.h"
#include "ui/widgets/hints.h"

namespace velkaro {
namespace {

constexpr AudioId kEndDaySound{"31"};
constexpr AudioId kMenuSound{"178"};
constexpr std::array kDayMusic{AudioId{"2"}, AudioId{"469"}, AudioId{"470"}, AudioId{"471"}, AudioId{"472"}};

constexpr float kMusicFadeSeconds = 0.5f;
constexpr float kLevelUpDelay = 0.2f;
constexpr Vec2 kPileHintOffset{310, 90};

// The icons of the screen by the length of their side in its template, and those of every building and prop.
constexpr std::array<std::pair<float, std::string_view>, 14> kIcons{{
    {24, "Icon/hourglass"},
    {28, "Icon/infection"},
    {30, "Icon/seed Icon/upgrade Icon/flask"},
    {34, "Camp/manager Camp/manager-missing"},
    {44, "Icon/danger Icon/good Icon/repair Icon/build"},
    {48, "Icon/new Icon/skull"},
    {50, "Icon/list"},
    {52, "Icon/night Icon/plus"},
    {54, "Icon/settings"},
    {60, "Icon/coin Icon/electricity Icon/food Icon/water Icon/mutation"},
    {64, "Icon/talent Icon/zombie Icon/map"},
    {68, "Icon/epidemic"},
    {72,
     "Icon/map Icon/visitor Icon/trader InventoryIcon/cl InventoryIcon/prop InventoryIcon/weapon "
     "InventoryIcon/wuzhi"},
    {84, "Icon/horde Icon/boss Icon/horde-boss"},
}};
constexpr int kBuildKinds = 10;
constexpr float kBuildSide = 100;
constexpr float kPropSide = 64;

void BeginNight() {
  Camp().DayState().SetDayState(CampDayStateEnum::Night);
  Canvas().ShowPanel("NightPanel");
}

void ShowPendingLevelUps() {
  for (const SurvivorPtr& survivor : Camp().InHouseSurvivors()) {
    if (!survivor->HasLevelUp()) continue;
    survivor->ClearHasLevelUp();
    ShowLevelUpEffect(*survivor);
  }
}

}  // namespace

std::vector<std::pair<std::string, float>> DayPanel::IconsShownFirst() {
  std::vector<std::pair<std::string, float>> icons;
  for (const auto& [side, paths] : kIcons) {
    for (const auto path : std::views::split(paths, ' '))
      icons.emplace_back(std::string(path.begin(), path.end()), side);
  }
  for (int kind = 1; kind <= kBuildKinds; ++kind)
    icons.emplace_back("BuildIcon/" + std::to_string(kind), kBuildSide);
  for (const auto& prop : Tables().TbProp.DataList())
    icons.emplace_back(TableHelper::InventoryIcon(prop.Icon), kPropSide);
  return icons;
}

void DayPanel::RasteriseAhead() {
  Graphics& graphics = Service<Graphics>();
  for (const auto& [path, side] : IconsShownFirst()) {
    if (!Picture::Exists(path)) continue;
    // As the screen's canvas shows them at rest.
    const glm::ivec2 size(glm::max(1.0f, std::round(side * Screen().CanvasScale())));
    graphics.RasteriseAhead(Picture::Load(path), size, Picture::Look::Plain);
  }
}

void DayPanel::OnCreate() {
  AddEventListener("EndButton").PlaySound(kEndDaySound).OnClick(this, &DayPanel::EndDay);
  AddEventListener("ExitBtn").PlaySound(kMenuSound).OnClick(this, [] { ExitModal::Show(); });
  WireTopBar();
  WireRightButtons();
  WireNotices();
  WireSpecialNights();
  FollowCamp();

  OfferHint(Child("GuideBuild"), SK_GuideBuild);
  if (!PersistentData::GetBool(SK_GuideFight))
    _guideFight.Start(GlobalSeconds(kEndDayHintDelay), {this, &DayPanel::GuideFight});
}

void DayPanel::FollowCamp() {
  GameManager& game = Game();
  game.OnWarehouseChange.Connect(this, &DayPanel::ShowTop);
  game.OnWarehouseChange.Connect(this, &DayPanel::UpdateCangkuNew);
  game.OnSurvivorNewChange.Connect(this, &DayPanel::UpdateNewSurvivorTip);
  game.OnSurvivorChange.Connect(this, &DayPanel::UpdateTanSuo);
  game.OnSurvivorChange.Connect(this, &DayPanel::UpdateTalentTip);
  game.OnBuildLevelUp.Connect(this, &DayPanel::UpdateBuildList);
  game.OnBuildChange.Connect(this, &DayPanel::UpdateBuildList);
  game.OnCoinsChange.Connect(this, &DayPanel::ShowTop);
  game.OnElectricChange.Connect(this, &DayPanel::ShowTop);
  game.OnZombieEventChange.Connect(this, &DayPanel::UpdateZombieEventTips);
  game.OnPropUseInstChange.Connect(this, &DayPanel::UpdatePropList);
  game.OnTanSuoStart.Connect(this, &DayPanel::OnTanSuoStart);
}

void DayPanel::OnEnable() {
  ShowTop();
  UpdatePropList();
  UpdateBuildList();
  UpdateCangkuNew();
  UpdateTanSuo();
  UpdateNewSurvivorTip();
  UpdateTradeTip();
  UpdateTalentTip();
  UpdateZombieEventTips();
  UpdateZombieInfoTip();
  Get<DustClouds>().Schedule();
  HideTalentAddTips();
  UpdateYiQing();
  FightConfirmModal::RasteriseAhead();
  TanSuoModal::RasteriseAhead();

  Events().PlayerLevelUp.Connect(this, &DayPanel::OnPlayLevelUp);
  Events().ReportClose.Connect(this, &DayPanel::UpdateTalentAddTip);
  Game().OnSurvivorLevelUp.Connect(this, &DayPanel::OnSurvivorLevelUp);
  Get<RandomBgmPlayer>().Set(kDayMusic);
  OfferZombieGuide();
}

void DayPanel::OnDisable() {
  Events().PlayerLevelUp.Disconnect(this);
  Events().ReportClose.Disconnect(this);
  Game().OnSurvivorLevelUp.Disconnect(this);
}

void DayPanel::OnFrame() {
  if (!Input().WasKeyPressed("escape")) return;
  if (Canvas().HasSharedDialog() || Canvas().HasModal()) {
    Canvas().CloseModalByCancel();
  } else if (!ChangePanel::IsUnderWay()) {
    ExitModal::Show();
  }
}

void DayPanel::OnPlayLevelUp() { SetTimeOut::TimeOut(kLevelUpDelay, {this, ShowPendingLevelUps}); }

void DayPanel::OnSurvivorLevelUp(SurvivorInst& survivor) { ShowLevelUpEffect(survivor); }

void DayPanel::ShowPileHint(Vec2 screenPoint) {
  Object& hint = Child("GuideLaJi");
  hint.SetActive(true);
  hint.SetPosition(screenPoint);
  hint.SetAnchoredPosition(hint.AnchoredPosition() + kPileHintOffset);
}

void DayPanel::HidePileHint() { SetShown("GuideLaJi", false); }

bool DayPanel::LeavesInReach(const Rect& screenArea) const {
  const Ref<GamepadCursor> cursor = Scene().FindFirst<GamepadCursor>();
  const Rect open = Rect{Vec2(0), Screen().Size()}.Grown(cursor ? -cursor->Edge() : 0.0f);
  if (!open.Contains(screenArea)) return false;
  return std::ranges::none_of(Self().AllInChildren<Widget>(), [&](const Ref<Widget>& widget) {
    return widget->Self().IsActive() && widget->TakesHits() && widget->VisibleRect().Overlaps(screenArea);
  });
}

void DayPanel::GuideFight() { SetShown("GuideFight", true); }

void DayPanel::EndDay() {
  _guideFight.Cancel();
  FinishHint(Child("GuideFight"), SK_GuideFight);
  Canvas().ShowModal<FightConfirmModal>().Set({this, &DayPanel::LaunchToNight});
}

void DayPanel::LaunchToNight() { CloseTheDay({this, BeginNight}); }

void DayPanel::CloseTheDay(Action onBlack) {
  FinishHint(Child("GuideBuild"), SK_GuideBuild);
  FinishHintIfShown(Child("GuideNewSurvivor"), SK_GuideNewSurvivor);
  FinishHintIfShown(Child("GuideLaJi"), SK_GuideLaJi);
  FinishZombieGuide();
  FinishHintIfShown(Child("GuideTanSuo"), SK_GuideTanSuo);

  for (const SurvivorPtr& survivor : Camp().Survivors()) survivor->isNew = false;
  Camp().ClearNewSurvivors();

  Get<DustClouds>().Clear();
  Get<RandomBgmPlayer>().Stop();
  Audio().FadeBackground(kMusicFadeSeconds);
  ChangePanel::Begin(std::move(onBlack));
}

}  // namespace velkaro
