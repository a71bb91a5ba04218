/*
 * Loads the tables, registers the game's behaviours and picks English before the canvas gets its
 * manager, and lets a test write prefabs as template text.
 */
#include "support/ui_test.h"

#include "app/audio_manager.h"
#include "app/translation.h"
#include "config/tables.h"
#include "game/game.h"

namespace velkaro {

UiTest::UiTest() {
  TablesUtil::Load();
  RegisterGame();
  I18NTranslation::SetLanguage(I18NEnum::English);
  Canvas().Add<CanvasUi>();
}

std::string UiTest::AddPrefab(std::string_view name, std::string_view xml) {
  const std::string path = fmt::format("Prefabs/{}", name);
  AddAsset("templates/" + path + ".xml", xml);
  return path;
}

}  // namespace velkaro
