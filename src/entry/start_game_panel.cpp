#include "entry/start_game_panel.h"

#include "app/audio_manager.h"
#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "app/translation.h"
#include "buildings/builds.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "config/tables.h"
#include "engine/anim/tweens.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "night/field/ground.h"
#include "ui/framework/canvas_ui.h"
#include "ui/night/morning/zi_mu_modal.h"

namespace velkaro {
namespace {

// What `GameTipPanel` shows behind its advice.
constexpr std::string_view kFirstRunStory = "Story/Arrival";
constexpr TextId kBegin{"111"};
constexpr TextId kResume{"848"};
constexpr AudioId kDayMusic{"2"};
constexpr AudioId kFirstRunSound{"29"};
constexpr AudioId kMorningSound{"295"};
constexpr std::string_view kTipsModule = "5";

constexpr float kLoadSeconds = 1;
// The news that a run goes on with is asked for after the scene's first frames, whose pictures come first.
constexpr float kNewsAheadAfter = 0.25f;
constexpr float kPulseSeconds = 1.5f;
constexpr float kTipSeconds = 5;
constexpr float kTipRiseSeconds = 1;
// From below the screen's lower edge to above it.
constexpr float kTipRise = 50;

}  // namespace

void StartGamePanel::OnCreate() {
  AddEventListener("Start").OnClick(this, StartRun);
  for (const cfg::Language& row : Tables().TbLanguage.DataList()) {
    if (row.Module == kTipsModule) _tips.push_back(I18NTranslation::languageText(row));
  }
}

void StartGamePanel::OnEnable() {
  SetShown("LoadBg", true);
  SetShown("Loading", true);
  SetShown("Start", false);
  _pulse = TweenFade(Get<Image>("Icon"), 0, kPulseSeconds).Loops(kLoopForever, LoopKind::Yoyo);
  FillBar();
  UpdateTip();
  _nextTip.Repeat(kTipSeconds, kTipSeconds, {this, &StartGamePanel::UpdateTip});
  SetLabel("Start/Text", GameManager::HasGameData() ? kResume : kBegin);
  // The run's ground from the first frame, so that its picture, as large as the screen, is made and taken in
  // behind the loading screen rather than as the day comes up over it.
  Ground::Instance().Show(PersistentData::GetInt(kBattleGroundKey));
  if (OpensOnTheStory()) {
    Canvas().RasteriseBackdropAhead(kFirstRunStory);
  } else {
    _newsAhead.Start(kNewsAheadAfter, {this, ZiMuModal::RasteriseAhead});
  }
}

// As `StartRun` will find, unless the run is loaded in between.
bool StartGamePanel::OpensOnTheStory() {
  return !GameManager::HasGameData() && !PersistentData::GetBool(kDayGuideDoneKey);
}

void StartGamePanel::OnDisable() {
  _pulse.Kill();
  _nextTip.Cancel();
  _newsAhead.Cancel();
}

void StartGamePanel::LoadScene(std::string_view sceneName) {
  FillBar();
  Template::LoadScene(sceneName).InstantiateChildren(Scene().Root());
}

void StartGamePanel::FillBar() {
  auto& bar = Get<Image>("LoadBg/Value");
  bar.SetFill(0);
  TweenProperty(bar, &Image::Fill, &Image::SetFill, 1, kLoadSeconds);
  _loading.Restart(kLoadSeconds, {this, &StartGamePanel::LoadFinish});
}

void StartGamePanel::LoadFinish() {
  SetShown("LoadBg", false);
  SetShown("Loading", false);
  SetShown("Start", true);
  _pulse.Kill();
  SetShown("Icon", false);
}

void StartGamePanel::UpdateTip() {
  SetLabel("Tips/Val", _tips.empty() ? std::string() : Random().Pick(_tips));
  Child("Tips").SetAnchoredPosition({0, -kTipRise});
  TweenAnchoredY(Child("Tips"), kTipRise, kTipRiseSeconds);
}

void StartGamePanel::StartRun() {
  const bool isLoaded = Game().InitializeGameManager();
  Builds::Instance().Init();
  Ground::Instance().Show(PersistentData::GetInt(kBattleGroundKey));
  if (isLoaded || PersistentData::GetBool(kDayGuideDoneKey)) {
    PlayAudioEffect(kMorningSound);
    Canvas().ShowModal<ZiMuModal>().SetFromStart();
    Camp().DayState().SetDayState(CampDayStateEnum::Day);
  } else {
    PlayAudioEffect(kFirstRunSound);
    Audio().PlayBackground(kDayMusic);
    Canvas().ClosePanel();
    Canvas().ShowPanel("GameTipPanel");
  }
}

}  // namespace velkaro
