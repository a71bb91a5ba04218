/*
 * Starts the engine with one canvas and a temporary folder that overrides the assets; templates
 * given as text are written there as files and then instantiated by name.
 */
#include "support/scene_test.h"

#include <fstream>

#include "engine/app/frame_loop.h"
#include "engine/io/files.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"

namespace velkaro {

SceneTest::SceneTest() {
  AddAssetOverrides(_assets.Path());
  RegisterEngineBehaviours();
  Scene().Root().AddChild("Canvas").Add<CanvasRoot>();
}

void SceneTest::AddAsset(std::string_view path, std::string_view content) {
  const std::filesystem::path file = _assets.Path() / path;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << content;
}

void SceneTest::EndProcess(int code) {
  std::error_code ignored;
  std::filesystem::remove_all(_assets.Path(), ignored);
  FreshTest::EndProcess(code);
}

Object& SceneTest::Make(std::string_view xml, Object& parent) {
  // Each text gets a name of its own (Test1, Test2), so two templates of one test never share a
  // file.
  const std::string name = fmt::format("Test{}", ++_templates);
  AddAsset("templates/" + name + ".xml", xml);
  return Instantiate(name, parent);
}

}  // namespace velkaro
