#include "game/game.h"

#include <malloc.h>

#include "app/api_client.h"
#include "app/diagnostics.h"
#include "app/log_files.h"
#include "app/persistent_data.h"
#include "app/translation.h"
#include "engine/core/service.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "game/behaviours.h"
#include "game/strategies.h"
#include "platform/settings.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr const char* kBootScene = "Boot";
constexpr TextId kSaveFailed{"save.failed"};
// Less than the toast stays up.
constexpr float kSaveFailedStandsSeconds = 2;
// Blocks of this size and more are mapped on their own.
constexpr int kLargeBlockBytes = 4 * 1024 * 1024;

// The same character is drawn differently in each of the East Asian scripts.
std::string LanguageTag(I18NEnum language) {
  switch (language) {
    case I18NEnum::Chinese: return "zh-CN";
    case I18NEnum::ChineseTw: return "zh-TW";
    case I18NEnum::Japanese: return "ja";
    default: return "en";
  }
}

void TranslateLabels() { Texts().Set(LanguageTag(I18NTranslation::GetLanguage()), Translate); }

void WriteDiagnostic(const std::string& line) { Logs().WriteDiagnostic(line); }

void WriteDebugDiagnostic(const std::string& line) {
  if (Settings().debugBuild) WriteDiagnostic(line);
}

// The boot scene has no canvas manager.
void ShowServerError(const std::string& text) {
  if (const auto canvas = FindCanvas()) canvas->ShowTip(UITipParam(text).SetIcon(UITipIcon::Red));
}

// Where and when the player was last told that a save failed.
struct SaveFailedToast {
  Ref<CanvasUi> canvas;
  float shownAt = 0;
};

// Play goes on from the last save on the disk, but the player must hear that this one is not there. A
// failure while the toast is still up leaves it be: a dragged slider saves at every frame, and each would
// start the toast again before it could be read.
void TellSaveFailed() {
  const Ref<CanvasUi> canvas = FindCanvas();
  if (!canvas) return;
  SaveFailedToast& last = Service<SaveFailedToast>();
  const float now = Time().RealNow();
  if (last.canvas == canvas && now - last.shownAt < kSaveFailedStandsSeconds) return;
  last = {canvas, now};
  canvas->ShowTip2(kSaveFailed);
}

// Textures that come and go, megabytes each, go back to the system whole when freed, rather than settle in
// the heap and leave holes there that the small things of the next run fill and keep.
void MapLargeBlocksApart() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace

void RegisterGame() {
  RegisterGameBehaviours();
  RegisterStrategies();
  TranslateLabels();
  I18NTranslation::OnUpdateTranslation().Connect(Owner::Forever(), TranslateLabels);
  Diagnostics().OnLine.Connect(Owner::Forever(), WriteDebugDiagnostic);
  Diagnostics().OnLineInEveryBuild.Connect(Owner::Forever(), WriteDiagnostic);
  ApiClient::OnErrorTip().Connect(Owner::Forever(), ShowServerError);
  PersistentData::OnSaveFailed().Connect(Owner::Forever(), TellSaveFailed);
}

void StartGame() {
  MapLargeBlocksApart();
  // The log files begin with their first use.
  Logs();
  I18NTranslation::InitLanguage();
  RegisterGame();
  // Without its content the game should fail here, where the player is told, and not show an empty window.
  Template::LoadScene(kBootScene);
  Scene().Load(kBootScene);
}

}  // namespace velkaro
