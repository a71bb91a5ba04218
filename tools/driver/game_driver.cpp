/*
 * Starts the game in-process on a fixed clock and plays it through the waits and taps inherited
 * from `Driver`. `Boot` clears the services and sets up clock, tables, locale and screen before
 * the game starts; `SkipToTitle` then steps it through the splash. From the title,
 * `ContinueToNextMorning` looks at the top window every quarter second and decides by its name
 * what to press.
 */
#include "driver/game_driver.h"

#include <map>

#include "app/persistent_data.h"
#include "camp/camp_manager.h"
#include "config/table_sources.h"
#include "engine/app/device.h"
#include "engine/app/frame_loop.h"
#include "engine/app/screen.h"
#include "engine/core/clock.h"
#include "engine/core/service.h"
#include "engine/io/files.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "game/game.h"
#include "game/game_app.h"
#include "platform/postcard_ad.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

std::string LocaleOf(const std::string& language) {
  static const std::map<std::string, std::string> kLocales{
      {"English", "en_US"}, {"Chinese", "zh_CN"}, {"ChineseTw", "zh_TW"}, {"Japanese", "ja_JP"}};
  const auto found = kLocales.find(language);
  if (found == kLocales.end()) throw Error("The game does not speak '{}'", language);
  return found->second;
}

// The longest that a day and a night may take on the stepped clock.
constexpr float kDayAndNight = 900;

// An object without a `Button` passes on opacity alone, while a button must also be interactable.
// The 0.95 limit keeps a window that is still fading in from being pressed.
bool IsReady(const Object& object) {
  if (!object.IsActive() || object.IsDoomed() || !object.Has<Widget>()) return false;
  const Ref<Button> button = object.TryGet<Button>();
  return object.Get<Widget>().ShownOpacity() > 0.95f && (!button || button->IsInteractable());
}

// Depth first. An inactive or doomed child shuts out its whole branch, but a child of the right
// name that is not ready is still searched below.
Ref<Object> ReadyBelow(const Object& parent, std::string_view name) {
  for (const auto& child : parent.OwnedChildren()) {
    if (!child->IsActive() || child->IsDoomed()) continue;
    if (child->Name() == name && IsReady(*child)) return child.get();
    if (Ref<Object> found = ReadyBelow(*child, name)) return found;
  }
  return nullptr;
}

// A ready button below the window that answers it or moves on.
Ref<Object> WayOn(const Object& window) {
  // The order is the priority: the whole window is searched for one name before the next is tried,
  // so one with both "CloseBtn" and "OkBtn" is answered by "OkBtn".
  for (const char* name : {"OkBtn", "OkButton", "EnterBtn", "Start", "Skip", "NextButton", "CloseBtn",
                           "Close", "CloseButton", "BtnClose"}) {
    if (Ref<Object> found = ReadyBelow(window, name)) return found;
  }
  return nullptr;
}

Ref<PostcardAd> WaitForAd(Driver& driver) {
  driver.WaitUntil([] { return !!Scene().FindFirst<PostcardAd>(); }, 5, "an ad");
  return Scene().FindFirst<PostcardAd>();
}

}  // namespace

void GameDriver::Boot(const GameOptions& options) {
  // Read before `ResetServices`, so that the folder in use can be set again after it.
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
  // Quitting ends the wait too, so a game that gives up reports its own reason at once and not a
  // timeout after 30 s.
  WaitUntil([&] { return Screen().IsQuitting() || (Scene().Name() == name && !Scene().IsLoading()); }, 30,
            fmt::format("the scene '{}'", name));
  if (Screen().IsQuitting()) throw Error("The game has quit. {}", Screen().FatalError());
}

void GameDriver::WatchAd() {
  const Ref<PostcardAd> ad = WaitForAd(*this);
  // The handle turns empty by itself when the ad is gone. The extra second is slack over the ad's
  // full length.
  WaitUntil([&] { return !ad; }, PostcardAd::kSeconds + 1, "the end of the ad");
  Frames();
}

int GameDriver::ContinueToNextMorning(const NightHooks& hooks) {
  Tap(WaitFor("EnterPanel/Screen/ContinueGame"));
  Tap(WaitFor("Dialog/Content/OkBtn"));
  WaitForScene("Game");
  int day = -1;
  bool dayEnded = false;
  bool daySeen = false;
  bool nightSeen = false;
  bool endSeen = false;
  // Marks the moment as seen even when there is no hook, because `nightSeen` also decides below
  // whether an end window counts.
  const auto once = [](const std::function<void()>& hook, bool& seen) {
    if (hook && !seen) hook();
    seen = true;
  };
  // Each turn takes 0.25 s off, so 900 s allow 3600 turns. Time spent inside taps and hooks is not
  // counted.
  for (float left = kDayAndNight; left > 0; left -= 0.25f) {
    if (Scene().IsLoading()) {
      Wait(0.25f);
      continue;
    }
    if (Scene().Name() != "Game") throw Error("The run left the field before its next morning");
    const Ref<Object> top = velkaro::Canvas().TopWindow();
    const std::string name = top ? top->Name() : "";
    // Stands before the return for a loss, so that `atEnd` runs for a lost night as well.
    if (nightSeen && (name == "FailModal" || name == "NightEndModal2")) once(hooks.atEnd, endSeen);
    // It ends there, lost or won.
    if (name == "FailModal" || name.starts_with("GameCompletion")) return Camp().Day();
    if (name == "DayPanel") {
      // The first day panel fixes the day to compare with: if it shows day 5, the run goes on
      // until a day panel comes up with day 6 or later.
      if (day < 0) day = Camp().Day();
      once(hooks.atDay, daySeen);
      if (Camp().Day() > day) return Camp().Day();
      // `IsShown` comes first because `At` throws when nothing is there.
      if (!dayEnded && IsShown("DayPanel/EndButton") && IsReady(At("DayPanel/EndButton"))) {
        Tap("DayPanel/EndButton");
        dayEnded = true;
      }
    } else if (name == "NightPanel") {
      once(hooks.atNight, nightSeen);
      // Tapped again on later turns until the stored speed is at least 2.
      if (PersistentData::GetInt(kBattleSpeedKey) < 2 && IsShown("NightPanel/SpeedTip"))
        Tap("NightPanel/SpeedTip");
    } else if (const Ref<Object> way = top ? WayOn(*top) : nullptr) {
      Tap(*way);
    }
    Wait(0.25f);
  }
  throw Error("Day {} did not come to its next morning in {} s", day, kDayAndNight);
}

void GameDriver::SkipAd() {
  Tap(WaitForAd(*this)->Child("SkipBtn"));
  Frames();
}

}  // namespace velkaro
