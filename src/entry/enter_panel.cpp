#include "entry/enter_panel.h"

#include "app/audio_manager.h"
#include "app/event_center.h"
#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "app/random_streams.h"
#include "app/rich_text.h"
#include "app/scenes.h"
#include "app/translation.h"
#include "app/version.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/lifetime/stat_data.h"
#include "camp/setup/card_list_manage.h"
#include "config/tables.h"
#include "engine/anim/tweens.h"
#include "engine/app/screen.h"
#include "engine/core/numbers.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "entry/difficult_choose_modal.h"
#include "entry/lan_modal.h"
#include "entry/menus/leaderboard_modal.h"
#include "entry/menus/li_bao_modal.h"
#include "entry/menus/title_pages.h"
#include "entry/sel_role_tip_panel.h"
#include "entry/setup/fa_zhe_config_modal.h"
#include "entry/setup/fa_zhe_lock_modal.h"
#include "entry/tu_jian_modal.h"
#include "night/field/ground.h"
#include "rules/game_utils.h"
#include "ui/buildings/build_det_modal.h"
#include "ui/day/day_panel.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/ui_geometry.h"
#include "ui/night/results/fail_end_modal.h"
#include "ui/widgets/hints.h"

namespace velkaro {
namespace {

constexpr TextId kBestScore{"2187"};
constexpr TextId kLongestRun{"51"};
constexpr TextId kDays{"52"};
constexpr TextId kBestRescue{"53"};
constexpr TextId kNotReached{"54"};
constexpr TextId kBestCure{"55"};
constexpr TextId kRecordValue{"title.record_value"};
constexpr TextId kStoredRun{"900"};
constexpr TextId kContinueQuestion{"901"};
constexpr TextId kContinue{"902"};
constexpr TextId kAbandonQuestion{"2089"};
constexpr TextId kRulePoints{"2092"};
constexpr TextId kAbandon{"2114"};
constexpr TextId kSaveKeptAside{"title.save_kept_aside"};
constexpr TextId kRecordKeptAside{"title.record_kept_aside"};
constexpr TextId kRecordNotKept{"title.record_not_kept"};
constexpr TextId kSaveNotKept{"title.save_not_kept"};

constexpr AudioId kTitleMusic{"1"};
constexpr AudioId kLanguageSound{"5"};
constexpr AudioId kAboutSound{"10"};
constexpr AudioId kLongNightSound{"409"};
constexpr AudioId kRulesSound{"450"};
constexpr AudioId kButtonSound{"468"};
constexpr AudioId kContinueSound{"2000002"};

constexpr Color kLitLettering = Color::Rgb(0x2E1C14);
constexpr Color kPlainLettering = Color::Rgb(0x000000);
constexpr std::string_view kReachedColor = "#18E113";
constexpr std::string_view kNotReachedColor = "#CB3535";

// On a wider screen a record fits on one line in any language.
constexpr float kWideAspect = 2;
constexpr int kMinRecordInset = 60;
constexpr float kBadgeTravel = 200;
constexpr float kBadgeSlideSeconds = 0.5f;
constexpr float kBadgeLeavesAfter = 3.5f;
// The title stays in view until the next screen has grown over it.
constexpr float kZoomSeconds = 2;
// Long enough to read the name of the file.
constexpr float kKeptAsideSeconds = 6;

void LightSign(Object& sign, bool lit) {
  sign.Child("Lit").SetActive(lit);
  sign.Get<Label>("Text").SetColor(lit ? kLitLettering : kPlainLettering);
}

std::string DaysRecord(bool reached, int days) {
  return WrapColor(Translate(reached ? kDays : kNotReached, {days}),
                   reached ? kReachedColor : kNotReachedColor);
}

// A newcomer is told what the game is about before the run setup.
bool IsNewcomer() { return !PersistentData::GetBool(kDayGuideDoneKey); }

void DrawNextGround() {
  std::vector<int> others;
  for (int ground = 1; ground <= Ground::kCount; ++ground) {
    if (ground != PersistentData::GetInt(kBattleGroundKey)) others.push_back(ground);
  }
  PersistentData::SetInt(kBattleGroundKey, Streams().Default().Pick(others));
}

}  // namespace

void EnterPanel::OnCreate() {
  AddEventListener("Screen/ContinueGame").PlaySound(kContinueSound).OnClick(this, &EnterPanel::Continue);
  AddEventListener("Screen/NewGame").PlaySound(kButtonSound).OnClick(this, &EnterPanel::NewGame);
  BindMenus();
  UpdateContinueGameBtn();
  SetShown("LiBaoBtn", GameUtils::IsMobile());
  Audio().PlayBackground(kTitleMusic);
  // What a tap here opens at once comes first: with no run to go on with, a new one's choices through a
  // newcomer's lessons (a stored run is given up first, and that opens the title anew), and the handbook.
  // Then the day, which a loading screen hides while it comes.
  if (!GameManager::HasGameData()) {
    DifficultChooseModal::RasteriseAhead();
    if (IsNewcomer()) SelRoleTipPanel::RasteriseOpeningAhead();
  }
  TuJianModal::RasteriseAhead();
  DayPanel::RasteriseAhead();
  BuildDetModal::RasteriseAhead();
  // The gamepad's cancel is heard by its cursor.
  Input().OnCancel.Connect(this, [](const InputAction& action) {
    if (action.control == "escape") Canvas().CloseModalByCancel();
  });
}

void EnterPanel::BindMenus() {
  AddEventListener("Screen/Info").PlaySound(kAboutSound).OnClick(this, [] {
    Canvas().ShowModal(AboutPanel::kTemplate);
  });
  AddEventListener("Screen/Language").PlaySound(kLanguageSound).OnClick(this, LanModal::Show);
  AddEventListener("Screen/Setup").OnClick(this, [] {
    Canvas().ShowModal("Prefabs/Enter/SetupMobileModal");
  });
  AddEventListener("TuJianBtn").OnClick(this, [] { Canvas().ShowModal(TuJianModal::kPath); });
  AddEventListener("LongNightBtn").PlaySound(kLongNightSound).OnClick(this, [] {
    Canvas().ShowPanel(LongNightPanel::kName);
  });
  AddEventListener("XinYuanBtn").OnClick(this, [] { Canvas().ShowModal(XinYuanModal::kTemplate); });
  AddEventListener("LiBaoBtn").OnClick(this, [] { Canvas().ShowModal(LiBaoModal::kTemplate); });
  AddEventListener("FaZheBtn").PlaySound(kRulesSound).OnClick(this, [this] {
    FinishHint(Child("FaZheTip"), SK_GuideFaZhe);
    Canvas().ShowModal(FaZheLockModal::kTemplate);
  });
  BindRecord("SmallScreen/Text0Label", &StatData::lbScores, kBestScore, {});
  BindRecord("SmallScreen/Text1Label", &StatData::lbDays, kLongestRun, kDays);
  BindRecord("SmallScreen/Text2Label", &StatData::lbJiuYuans, kBestRescue, kDays);
  BindRecord("SmallScreen/Text3Label", &StatData::lbKangTis, kBestCure, kDays);
}

// Each record opens its board as it stands at the tap.
void EnterPanel::BindRecord(std::string_view path, Leaderboard StatData::*board, TextId title, TextId value) {
  AddEventListener(path).PlaySound(kButtonSound).OnClick(this, [board, title, value] {
    Canvas().ShowModal<LeaderboardModal>(LeaderboardModal::kTemplate).Set(Stats().*board, title, value);
  });
}

void EnterPanel::OnEnable() {
  I18NTranslation::OnLanguageChange().Connect(this, [this](I18NEnum) { UpdateAchive(); });
  Events().FaZhePointChange.Connect(this, &EnterPanel::RefreshFaZhePoint);
  UpdateAchive();
}

void EnterPanel::OnStart() {
  SetLabel("Screen/Ver", fmt::format("v{}", GameVersion()));
  OfferHint(Child("GuideStart"), SK_GuideStart);
  TellWhatWasKeptAside();
}

// A damaged save and a damaged record are told one after the other. Each is taken as it shows, so that one
// whose turn the player leaves the title before is told the next time the title is up.
void EnterPanel::TellWhatWasKeptAside() {
  const auto show = [](const UiText& notice) {
    Canvas().ShowTip(UITipParam(notice).SetIcon(UITipIcon::Red), kKeptAsideSeconds);
  };
  const auto tellRecord = [show] {
    if (const auto kept = StatData::TakeUnreadableRecord())
      show(kept->empty() ? UiText(kRecordNotKept) : UiText(kRecordKeptAside, {*kept}));
  };
  if (const auto kept = GameManager::TakeUnreadableSave()) {
    show(kept->empty() ? UiText(kSaveNotKept) : UiText(kSaveKeptAside, {*kept}));
    After(kKeptAsideSeconds, tellRecord);
  } else {
    tellRecord();
  }
}

void EnterPanel::OnDisable() {
  I18NTranslation::OnLanguageChange().Disconnect(this);
  Events().FaZhePointChange.Disconnect(this);
}

void EnterPanel::OnActivePanel() {
  SetShown("TuJianBtn/New", TuJianModal::HasNew());
  RefreshFaZhePoint();
  SetShown("MaskClick", false);
}

void EnterPanel::UpdateContinueGameBtn() const {
  const bool hasRun = GameManager::HasGameData();
  SetInteractable("Screen/ContinueGame", hasRun);
  LightSign(Child("Screen/ContinueGame"), hasRun);
  LightSign(Child("Screen/NewGame"), !hasRun);
}

void EnterPanel::UpdateAchive() const {
  const bool oneLine = I18NTranslation::IsChinese() || Screen().Size().x / Screen().Size().y > kWideAspect;
  const auto show = [&](std::string_view path, const std::string& value) {
    SetLabelSuffix(path, oneLine ? Translate(kRecordValue, {value}) : "\n" + value);
  };
  const StatData& stats = Stats();
  show("SmallScreen/Text0Label", WrapColor(std::to_string(stats.MaxScore()), kReachedColor));
  show("SmallScreen/Text1Label", DaysRecord(true, stats.MaxDay()));
  show("SmallScreen/Text2Label", DaysRecord(stats.IsPassed(), stats.PassMinDay()));
  show("SmallScreen/Text3Label", DaysRecord(stats.IsPassedPerfect(), stats.PassPerfectMinDay()));
  CentreRecords();
}

void EnterPanel::CentreRecords() const {
  auto& column = Get<Widget>("SmallScreen");
  Insets padding = column.Padding();
  padding.left = padding.right = 0;
  column.SetPadding(padding);
  float widest = 0;
  for (const Ref<Object>& record : column.Self().Children()) {
    widest = std::max(widest, record->Get<Label>().TextSize().x);
  }
  const int inset = std::max(kMinRecordInset, SaturateToInt(column.Width() - widest) / 2);
  padding.left = padding.right = static_cast<float>(inset);
  column.SetPadding(padding);
}

void EnterPanel::RefreshFaZhePoint() const {
  StatData& stats = Stats();
  SetLabel("FaZheBtn/Value", {kRulePoints, {stats.faZhePoint}});
  if (stats.faZhePoint > 0) OfferHint(Child("FaZheTip"), SK_GuideFaZhe);
  SetShown("FaZheAdd", stats.addFaZhePoint > 0);
  if (stats.addFaZhePoint <= 0) return;
  AnnouncePoints(std::exchange(stats.addFaZhePoint, 0));
  stats.Save();
}

// The badge comes out from behind the rules' sign, and goes back there.
void EnterPanel::AnnouncePoints(int gain) const {
  Object& badge = Child("FaZheAdd");
  SetLabel("FaZheAdd/Text", fmt::format("+{}", gain));
  const float out = badge.AnchoredPosition().x;
  MyUtil::SetAnchoredPositionX(badge, out - kBadgeTravel);
  TweenAnchoredX(badge, out, kBadgeSlideSeconds).SetEase(Ease::Linear);
  TweenAnchoredX(badge, out - kBadgeTravel, kBadgeSlideSeconds)
      .SetEase(Ease::Linear)
      .Delay(kBadgeLeavesAfter);
}

void EnterPanel::Continue() {
  const auto run = GameManager::NowSave();
  if (!run) return;
  const std::string difficulty = Translate(TextId{Tables().TbDifficult[run->difficultId].Name});
  const std::string question =
      Translate(kStoredRun, {run->Day(), difficulty}) + "\n\n" + Translate(kContinueQuestion);
  Canvas().ShowDialog(question, kContinue, {this, LoadGameScene});
}

void EnterPanel::NewGame() {
  FinishHintIfShown(Child("GuideStart"), SK_GuideStart);
  if (const auto run = GameManager::NowSave()) {
    AskToAbandon(run);
  } else if (!Canvas().HasPanel<ZoomingPanel>()) {
    ChooseDifficulty();
  }
}

void EnterPanel::AskToAbandon(const std::shared_ptr<CampManager>& run) {
  // A run left during its ending has reached its win, and keeps it: it is booked with the score at once, as
  // the ending would have booked it. One that the news is to lose to the rules is lost, as it would be.
  const bool won = run->IsWon() && !run->IsLostByNoDeathsRule();
  const auto abandon = [run, won] {
    DrawNextGround();
    if (won) Stats().RecordPass(run->Day(), run->IsPerfectPass());
    Canvas().ShowPanel<FailEndModal>("Prefabs/Game/UIPanel/FailEndModal").Set(run, won);
  };
  // Its score opens over this picture once the question is answered.
  Canvas().RasteriseBackdropAhead(won ? FailEndModal::kWonBackdrop : FailEndModal::kLostBackdrop);
  Canvas()
      .ShowDialog({kAbandonQuestion, {run->Day(), run->RewardFaZhePoint()}}, kAbandon, {this, abandon})
      .SetDestroys();
}

void EnterPanel::ChooseDifficulty() {
  const auto goOn = [this](int difficultId) {
    RunSetup().DifficultId = difficultId;
    ShowSelRoleTipPanel();
  };
  Canvas().ShowModal<DifficultChooseModal>("Prefabs/Enter/DifficultChooseModal").Set({this, goOn});
  if (IsNewcomer()) SelRoleTipPanel::RasteriseAhead();
}

void EnterPanel::ShowSelRoleTipPanel() const {
  SetShown("MaskClick", true);
  Canvas()
      .ShowPanel<ZoomingPanel>(IsNewcomer() ? "SelRoleTipPanel" : FaZheConfigModal::kTemplate, kZoomSeconds)
      .Show(MyHelper::CenterPos(Child("Screen/Content")));
}

}  // namespace velkaro
