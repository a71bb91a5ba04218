// Draws a picture as the square PNG icons that desktops look for beside its SVG:
//   icongen PICTURE.svg FOLDER NAME SIZE...  writes FOLDER/<SIZE>x<SIZE>/apps/NAME.png for each size.

#include <fmt/format.h>

#include <filesystem>

#include "engine/core/numbers.h"
#include "engine/render/picture.h"

int main(int argc, char** argv) {
  if (argc < 5) {
    fmt::print(stderr, "Usage: icongen PICTURE.svg FOLDER NAME SIZE...\n");
    return 2;
  }
  try {
    const velkaro::Picture& picture = velkaro::Picture::LoadSheet(argv[1]);
    for (int i = 4; i < argc; ++i) {
      const int size = velkaro::ParseInt(argv[i]);
      const auto file = std::filesystem::path(argv[2]) / fmt::format("{0}x{0}/apps/{1}.png", size, argv[3]);
      picture.Rasterise({size, size}, velkaro::Picture::Look::Plain).SavePng(file);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "icongen: {}\n", error.what());
    return 1;
  }
  return 0;
}
