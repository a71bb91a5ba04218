#pragma once

#include <string>
#include <string_view>

#include "support/scene_test.h"
#include "support/sounds.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {

// An empty canvas with its manager, the tables, English texts and the game's behaviours, but no game.
class UiTest : public SceneTest {
 protected:
  UiTest();

  // `Canvas()` is the driver's here: the canvas's object.
  static CanvasUi& Ui() { return velkaro::Canvas(); }
  // Makes `xml` the template "Prefabs/<name>", and gives that path.
  std::string AddPrefab(std::string_view name, std::string_view xml);
};

}  // namespace velkaro
