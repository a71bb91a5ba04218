#include "driver/game_driver.h"

#include <map>

#include "config/table_sources.h"
#include "engine/app/device.h"
#include "engine/app/frame_loop.h"
#include "engine/app/screen.h"
#include "engine/core/clock.h"
#include "engine/core/service.h"
#include "engine/io/files.h"
#include "engine/scene/scene.h"
#include "game/game.h"
#include "game/game_app.h"
#include "platform/postcard_ad.h"

namespace velkaro {
namespace {

std::string LocaleOf(const std::string& language) {
  static const std::map<std::string, std::string> kLocales{
      {"English", "en_US"}, {"Chinese", "zh_CN"}, {"ChineseTw", "zh_TW"}, {"Japanese", "ja_JP"}};
  const auto found = kLocales.find(language);
  if (found == kLocales.end()) throw Error("The game does not speak '{}'", language);
  return found->second;
}

Ref<PostcardAd> WaitForAd(Driver& driver) {
  driver.WaitUntil([] { return !!Scene().FindFirst<PostcardAd>(); }, 5, "an ad");
  return Scene().FindFirst<PostcardAd>();
}

}  // namespace

void GameDriver::Boot(const GameOptions& options) {
  const std::filesystem::path dataFolder = options.dataFolder.empty() ? DataFolder() : options.dataFolder;
  ResetServices();
  Clock().Fix(options.seed);
  SetDataFolder(dataFolder);
  if (!options.tables.empty()) cfg::LoadTablesWithOverrides(options.tables);
  Device().locale = LocaleOf(options.language);
  Screen().SetActualSize(options.size);
  RegisterEngineBehaviours();
  StartGame();
}

void GameDriver::BootToTitle(const GameOptions& options) {
  Boot(options);
  SkipToTitle();
}

void GameDriver::SkipToTitle() {
  // One frame loads the boot scene, and the next starts it.
  Frames(2);
  StepFrame(GameApp::kSplashSeconds);
  WaitForScene("Enter");
  Frames();
}

void GameDriver::WaitForScene(std::string_view name) {
  WaitUntil([&] { return Screen().IsQuitting() || (Scene().Name() == name && !Scene().IsLoading()); }, 30,
            fmt::format("the scene '{}'", name));
  if (Screen().IsQuitting()) throw Error("The game has quit. {}", Screen().FatalError());
}

void GameDriver::WatchAd() {
  const Ref<PostcardAd> ad = WaitForAd(*this);
  WaitUntil([&] { return !ad; }, PostcardAd::kSeconds + 1, "the end of the ad");
  Frames();
}

void GameDriver::SkipAd() {
  Tap(WaitForAd(*this)->Child("SkipBtn"));
  Frames();
}

}  // namespace velkaro
