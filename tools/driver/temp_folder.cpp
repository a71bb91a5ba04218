/*
 * Creates a uniquely named folder with `mkdtemp`, which fills in the X's in place, and ignores
 * errors when deleting it.
 */
#include "driver/temp_folder.h"

#include <cstdlib>

#include "engine/core/error.h"

namespace velkaro {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "velkaro-XXXXXX";
  if (!mkdtemp(name.data())) throw Error("Cannot make {}", name);
  _path = name;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace velkaro
