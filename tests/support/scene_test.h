#pragma once

#include <string_view>

#include "driver/driver.h"
#include "support/fresh_test.h"

namespace velkaro {

// A running engine with an empty canvas, and no game.
class SceneTest : public FreshTest, public Driver {
 protected:
  SceneTest();

  // Makes an object from a template's text, under the canvas or at the top of the world.
  Object& OnCanvas(std::string_view xml) { return Make(xml, Canvas()); }
  Object& InWorld(std::string_view xml) { return Make(xml, Scene().Root()); }
  // Adds a file to the game's content, such as "skeletons/Doll.xml".
  void AddAsset(std::string_view path, std::string_view content);
  // Ends a process of a death test, which runs no destructor, without leaving its folders behind.
  [[noreturn]] void EndProcess(int code);

 private:
  Object& Make(std::string_view xml, Object& parent);

  TempFolder _assets;
  int _templates = 0;
};

}  // namespace velkaro
