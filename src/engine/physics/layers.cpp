/*
 * Keeps one shared list of names, whose places are the layers' indexes, and turns names into a
 * mask: the first and third together give 1 | 4 = 5, and no names give 0.
 */
#include "engine/physics/layers.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/service.h"

namespace velkaro {
namespace {

struct LayerNames {
  std::vector<std::string> names;
};

}  // namespace

void NameLayers(std::vector<std::string> names) { Service<LayerNames>().names = std::move(names); }

LayerMask LayersNamed(const std::vector<std::string>& names) {
  const std::vector<std::string>& known = Service<LayerNames>().names;
  LayerMask layers = 0;
  for (const std::string& name : names) {
    const auto found = std::ranges::find(known, name);
    if (found == known.end()) throw Error("There is no layer '{}'", name);
    layers |= Layer(static_cast<int>(found - known.begin()));
  }
  return layers;
}

}  // namespace velkaro
