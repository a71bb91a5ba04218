#include "game/game_app.h"

#include <array>
#include <string_view>

#include "app/ad_manager.h"
#include "app/api_client.h"
#include "app/audio_manager.h"
#include "app/log_files.h"
#include "app/persistent_data.h"
#include "app/platform_login_manager.h"
#include "app/random_streams.h"
#include "app/resolution.h"
#include "app/scenes.h"
#include "app/translation.h"
#include "app/version.h"
#include "camp/lifetime/stat_data.h"
#include "engine/anim/tweens.h"
#include "engine/app/device.h"
#include "engine/app/screen.h"
#include "engine/io/files.h"
#include "engine/render/picture.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "game/scenes/base_scene.h"
#include "platform/login_kit.h"
#include "platform/settings.h"

namespace velkaro {
namespace {

constexpr TextId kStartFailed{"startup.failed"};
constexpr TextId kPlayRefused{"startup.refused"};
constexpr TextId kAlreadyRunning{"startup.running"};
constexpr AudioId kTitleMusic{"1"};

constexpr const char* kBridgeScene = "Load";

// The figures, icons and frames that nearly every screen shows, parsed while the logos are up rather than
// each in the frame that first shows it. A few in each frame keep the logos' fade smooth.
constexpr std::array<std::string_view, 5> kDrawingsReadAtStart{"skeletons", "art/BuildIcon", "art/Icon",
                                                               "art/InventoryIcon", "art/Ui"};
constexpr int kDrawingsReadPerFrame = 8;

constexpr int kFramesPerSecond = 60;
constexpr float kLogoFadeIn = 1;
constexpr float kLogoHold = 1.5f;
constexpr float kLogoFadeOut = 0.5f;

LogFiles::DeviceTexts DescribeDevice() {
  return {.ver = std::string(GameVersion()),
          .deviceName = Device().name,
          .operatingSystem = Device().operatingSystem,
          .systemMemorySize = Device().memoryMegabytes,
          .deviceModel = Device().model};
}

// In the player's language, unless the texts are what is broken. The system's message box may have no
// Chinese or Japanese letters, so the English words follow those of another language.
std::string ExplainFailure(const std::string& reason, const std::string& englishReason) {
  try {
    TablesUtil::Load();
    const std::string explained = Translate(kStartFailed, {reason});
    if (I18NTranslation::GetLanguage() == I18NEnum::English) return explained;
    return explained + "\n\n" + TranslateInEnglish(kStartFailed, {englishReason});
  } catch (const std::exception&) {
    return "Velkaro could not start.\n" + englishReason;
  }
}

}  // namespace

void GameApp::OnCreate() {
  Self().KeepAcrossScenes();
  Service<SceneRequests>().Game.Connect(this, &GameApp::LoadGameScene);
  Service<SceneRequests>().Enter.Connect(this, &GameApp::LoadEnterScene);
}

void GameApp::OnStart() { StartRoutine(StartOrExplain()); }

Routine GameApp::StartOrExplain() {
  try {
    co_await Start();
  } catch (const std::exception& error) {
    Screen().QuitWithError(ExplainFailure(error.what(), error.what()));
  }
}

Routine GameApp::Start() {
  if (!PersistentData::HoldDataFolder()) {
    TablesUtil::Load();
    const FormatArgs folder{DataFolder().string()};
    Screen().QuitWithError(
        ExplainFailure(Translate(kAlreadyRunning, folder), TranslateInEnglish(kAlreadyRunning, folder)));
    co_return;
  }
  Streams().SeedShared();
  LogInfo("app start:{}", GameVersion());
  Screen().SetFrameRateCap(kFramesPerSecond);
  AdManager::Init();
  PlatformLoginManager::Init();
  StatData::Initialize();
  ShowSplash();
  Logs().SetDevice(DescribeDevice());
  for (const std::string_view folder : kDrawingsReadAtStart) {
    const auto sheets = Picture::SheetsUnder(folder);
    _drawingsToRead.insert(_drawingsToRead.end(), sheets.begin(), sheets.end());
  }
  StartRoutine(ReadDrawingsWhileTheLogosAreUp());
  co_await RealSeconds(kSplashSeconds);
  // What is left, and a broken drawing, which stops the start-up here and is named.
  for (; _drawingsRead < _drawingsToRead.size(); ++_drawingsRead)
    Picture::ReadAhead(_drawingsToRead[_drawingsRead]);
  _drawingsToRead = {};

  co_await LoadTables();
  // Read now, so that a damaged one fails the start-up and does not leave the player at a loading bar.
  Template::LoadScene(kBridgeScene);
  Template::LoadScene(EnterScene().SceneName());
  // The full-screen key pressed while the game started is the player's choice as much as one pressed later.
  if (const auto pressed = Screen().TakeUnheardSwitch())
    TakeFullScreenSwitchAtStart(pressed->windowedSize, pressed->fullScreen);
  ApplySavedResolution();
  // Not before: until the preferences are read, a save would write over them.
  Screen().OnFullScreenSwitchAsked.Connect(this, &SwitchSavedFullScreen);
  Audio().PlayBackground(kTitleMusic);
  co_await PlatformLogin();
}

// The logos' first frame comes first. A broken drawing is left for the end of the splash.
Routine GameApp::ReadDrawingsWhileTheLogosAreUp() {
  while (_drawingsRead < _drawingsToRead.size()) {
    co_await NextFrame();
    for (int i = 0; i < kDrawingsReadPerFrame && _drawingsRead < _drawingsToRead.size(); ++i) {
      try {
        Picture::ReadAhead(_drawingsToRead[_drawingsRead]);
      } catch (const std::exception&) {
        co_return;
      }
      ++_drawingsRead;
    }
  }
}

void GameApp::ShowSplash() {
  const Sequence splash(this);
  for (const std::string_view path : {"Canvas/Splash/Logo1", "Canvas/Splash/Logo2"}) {
    auto& logo = Scene().Root().Get<Image>(path);
    logo.SetColor(kWhite.WithAlpha(0));
    splash.Append(TweenFade(logo, 1, kLogoFadeIn))
        .AppendInterval(kLogoHold)
        .Append(TweenFade(logo, 0, kLogoFadeOut));
  }
}

Routine GameApp::LoadTables() {
  // A debug build too needs the shipped texts, to say what is wrong with the server.
  TablesUtil::Load();
  if (!Settings().debugBuild) co_return;

  Logs().WriteDiagnostic("request API start");
  const Tracked waiting;
  std::optional<CommonResp> reply;
  ApiClient::GetTabelData({}, {waiting, [&](const CommonResp& response) { reply = response; }});
  co_await Until([&] { return reply.has_value(); });

  Logs().WriteDiagnostic(fmt::format("request API finish:{}", reply->ok ? "True" : "False"));
  if (!reply->ok) throw Error("{}", reply->Explanation());
  TablesUtil::Load(TableMap(reply->data).GetMap());
}

Routine GameApp::PlatformLogin() {
  PlatformLoginManager::RegisterComplianceCallback({this, &GameApp::ComplianceCallback});
  co_await PlatformLoginManager::LoginAndAuth();
}

void GameApp::ComplianceCallback(int code, const std::string& message) {
  LogInfo("ComplianceCallback:{} s:{}", code, message);
  if (code == LoginKit::kCompliancePassed) {
    LoadEnterScene();
  } else {
    Screen().QuitWithError(TranslateForMessageBox(kPlayRefused, {code}));
  }
}

void GameApp::LoadGameScene() { _sceneController.SetScene(std::make_shared<GameScene>()); }

void GameApp::LoadEnterScene() {
  _sceneController.SetSceneAsync(kBridgeScene, std::make_shared<EnterScene>());
}

}  // namespace velkaro
