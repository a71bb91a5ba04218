/*
 * Drives the day screen from its creation to the fade into night, and prepares its pictures before
 * it opens. Wiring and the camp's signals are set up once, while each showing refreshes the whole
 * screen and connects the events that matter just while it is visible. Ending the day goes from
 * the button to the fight dialog, then through LaunchToNight to CloseTheDay, which tidies up and
 * hands the next step to ChangePanel. The night itself starts under the black veil.
 */
#include "ui/day/day_panel.h"

#include <algorithm>
#include <array>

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
#include "engine/render/painter.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "night/survivors/survivor_skin.h"
#include "rules/table_helper.h"
#include "ui/day/change_panel.h"
#include "ui/day/day_build_item.h"
#include "ui/day/dust_clouds.h"
#include "ui/day/exit_modal.h"
#include "ui/day/fight_confirm_modal.h"
#include "ui/day/prop_use_item.h"
#include "ui/features/expedition/tan_suo_modal.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/gamepad_cursor.h"
#include "ui/framework/lists/list_context.h"
#include "ui/widgets/hints.h"

namespace velkaro {
namespace {

constexpr AudioId kEndDaySound{"31"};
constexpr AudioId kMenuSound{"178"};
constexpr std::array kDayMusic{AudioId{"2"}, AudioId{"469"}, AudioId{"470"}, AudioId{"471"}, AudioId{"472"}};

constexpr float kMusicFadeSeconds = 0.5f;
constexpr float kLevelUpDelay = 0.2f;
constexpr Vec2 kPileHintOffset{310, 90};

constexpr std::string_view kTemplate = "Prefabs/Game/UIPanel/DayPanel";
// Nothing of a template is laid out on the screen yet, so any place may be on it.
constexpr Rect kAnywhere{Vec2(-1e6f), Vec2(1e6f)};

// Draws nothing, but has what `images` may show rasterised ahead as the canvas shows them at rest, whether
// they are shown yet or not. `worldToScreen` takes what they are in onto the canvas.
void RasteriseImagesAhead(const std::vector<Ref<Image>>& images, const Affine& worldToScreen) {
  const LightMap daylight;
  const float scale = Screen().CanvasScale();
  const Painter::State atRest{.worldToScreen = worldToScreen,
                              .restScale = scale,
                              .clip = kAnywhere,
                              .tint = kWhite,
                              .snapsToPixels = true,
                              .ahead = true};
  Painter painter(Service<Graphics>(), daylight, atRest);
  for (const Ref<Image>& image : images) {
    // Put back for each image, so that nothing one Draw leaves in the painter's state carries over
    // to the next.
    painter.state = atRest;
    image->Draw(painter);
  }
}

// A row of a list with each of `icons` in turn at `place`, where its code puts them.
void RasteriseRowIconsAhead(const ListContext& list, std::string_view place,
                            const std::vector<std::string>& icons) {
  // A real row is made because SetPicture changes the image, and the shared prototype must keep
  // its own. The row sits on the canvas already, hence the identity transform below, where
  // prototypes need the canvas scale.
  Object& row = list.RowTemplate().Instantiate(Canvas().Self());
  auto& image = row.Get<Image>(place);
  for (const std::string& icon : icons) {
    if (!Picture::Exists(icon)) continue;
    image.SetPicture(icon);
    RasteriseImagesAhead({Ref<Image>(image)}, Affine{});
  }
  // At once: made as a scene comes in, a row only doomed would still be drawn by the frame.
  row.DestroyNow();
}

// Runs as ChangePanel's step, so the swap of panels happens while the screen is black.
void BeginNight() {
  Camp().DayState().SetDayState(CampDayStateEnum::Night);
  Canvas().ShowPanel("NightPanel");
}

void ShowPendingLevelUps() {
  for (const SurvivorPtr& survivor : Camp().InHouseSurvivors()) {
    if (!survivor->HasLevelUp()) continue;
    // The mark is taken off as the effect is shown, so another player level-up does not repeat it
    // for the same survivor.
    survivor->ClearHasLevelUp();
    ShowLevelUpEffect(*survivor);
  }
}

}  // namespace

void DayPanel::RasteriseAhead() {
  const Object& screen = Template::Load(kTemplate).Prototype();
  // A prototype is not on the canvas and lacks its scale, which this supplies: at a canvas scale
  // of 2, an image 50 wide is prepared at 100.
  const Affine toCanvas = Affine::From(Vec2(0), 0, Vec2(Screen().CanvasScale()));
  RasteriseImagesAhead(screen.AllInChildren<Image>(), toCanvas);
  // Rows come from templates of their own, so walking the screen's children does not cover them.
  for (const Ref<ListContext>& list : screen.AllInChildren<ListContext>())
    RasteriseImagesAhead(list->RowTemplate().Prototype().AllInChildren<Image>(), toCanvas);
  RasteriseImagesAhead(Template::Load(kAddBuildTemplate).Prototype().AllInChildren<Image>(), toCanvas);
  RasteriseRowIconsAhead(screen.Get<ListContext>(kBuildRows), DayBuildItem::kIconPlace,
                         DayBuildItem::Icons());
  RasteriseRowIconsAhead(screen.Get<ListContext>(kPropRows), PropUseItem::kIconPlace, PropUseItem::Icons());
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
  // Once the hint has been followed the timer is not started again. Otherwise EndDay cancels it,
  // or GuideFight shows the hint when the delay is over.
  if (!PersistentData::GetBool(SK_GuideFight))
    _guideFight.Start(GlobalSeconds(kEndDayHintDelay), {this, &DayPanel::GuideFight});
}

// Connected once from OnCreate and left alone by OnDisable. Moving these to OnEnable would connect
// them anew at each showing.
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

  // These three have their counterparts in OnDisable; a connection added here needs one there too.
  Events().PlayerLevelUp.Connect(this, &DayPanel::OnPlayLevelUp);
  Events().ReportClose.Connect(this, &DayPanel::UpdateTalentAddTip);
  Game().OnSurvivorLevelUp.Connect(this, &DayPanel::OnSurvivorLevelUp);
  Get<RandomBgmPlayer>().Set(kDayMusic);
  // Has to follow UpdateZombieInfoTip, which sets the flag that decides whether the guide is
  // offered.
  OfferZombieGuide();
}

void DayPanel::OnDisable() {
  Events().PlayerLevelUp.Disconnect(this);
  Events().ReportClose.Disconnect(this);
  Game().OnSurvivorLevelUp.Disconnect(this);
}

void DayPanel::OnFrame() {
  if (!Input().WasKeyPressed("escape")) return;
  // Escape first closes what lies on top. The exit dialog opens just when nothing does and no
  // transition is running, so it cannot come up in the middle of a fade.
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
  // The point is in screen units but the offset is in anchored ones, so the hint is placed first
  // and then shifted by 310 and 90 from where it landed.
  hint.SetAnchoredPosition(hint.AnchoredPosition() + kPileHintOffset);
}

void DayPanel::HidePileHint() { SetShown("GuideLaJi", false); }

bool DayPanel::LeavesInReach(const Rect& screenArea) const {
  const Ref<GamepadCursor> cursor = Scene().FindFirst<GamepadCursor>();
  // A negative growth shrinks the screen by the pointer's edge on each side: with an edge of 20, a
  // screen of 1000 by 600 leaves 20 to 980 across and 20 to 580 down. Without a gamepad cursor the
  // full screen counts.
  const Rect open = Rect{Vec2(0), Screen().Size()}.Grown(cursor ? -cursor->Edge() : 0.0f);
  if (!open.Contains(screenArea)) return false;
  return std::ranges::none_of(Self().AllInChildren<Widget>(), [&](const Ref<Widget>& widget) {
    return widget->Self().IsActive() && widget->TakesHits() && widget->VisibleRect().Overlaps(screenArea);
  });
}

void DayPanel::MakeRoomForPlacing(bool placing) {
  _isPlacing = placing;
  Child("Right").SetActive(!placing);
  SetShown("GuideFight", _isFightHintDue && !placing);
}

void DayPanel::GuideFight() {
  // Remembered even while a building is being placed, so that MakeRoomForPlacing can show the hint
  // afterwards.
  _isFightHintDue = true;
  SetShown("GuideFight", !_isPlacing);
}

void DayPanel::EndDay() {
  // A timer still running would bring the hint up after the player has already found the button.
  // The day is not closed here; that waits for the fight dialog to call LaunchToNight.
  _guideFight.Cancel();
  _isFightHintDue = false;
  FinishHint(Child("GuideFight"), SK_GuideFight);
  Canvas().ShowModal<FightConfirmModal>().Set({this, &DayPanel::LaunchToNight});
}

void DayPanel::LaunchToNight() { CloseTheDay({this, BeginNight}); }

void DayPanel::CloseTheDay(Action onBlack) {
  // Ending the day settles the building hint whether or not it is up. The hints finished with
  // FinishHintIfShown stay open for a later day if they were not on show.
  FinishHint(Child("GuideBuild"), SK_GuideBuild);
  FinishHintIfShown(Child("GuideNewSurvivor"), SK_GuideNewSurvivor);
  FinishHintIfShown(Child("GuideLaJi"), SK_GuideLaJi);
  FinishZombieGuide();
  FinishHintIfShown(Child("GuideTanSuo"), SK_GuideTanSuo);

  for (const SurvivorPtr& survivor : Camp().Survivors()) survivor->isNew = false;
  Camp().ClearNewSurvivors();

  Get<DustClouds>().Clear();
  Get<RandomBgmPlayer>().Stop();
  // Half a second is also what ChangePanel takes to darken, so the sound fades along with the
  // picture.
  Audio().FadeBackground(kMusicFadeSeconds);
  ChangePanel::Begin(std::move(onBlack));
}

}  // namespace velkaro
