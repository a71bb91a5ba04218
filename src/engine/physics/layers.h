#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velkaro {

// A set of collision layers. The game declares them as constants, `kZombieLayer = Layer(2)`, and names them
// once for the templates.
using LayerMask = uint32_t;

constexpr int kLayerCount = 16;
constexpr LayerMask kAllLayers = (1u << kLayerCount) - 1;
constexpr LayerMask Layer(int index) { return 1u << index; }

// The first name is `Layer(0)`'s, and so on.
void NameLayers(std::vector<std::string> names);
// Throws on an unknown name.
LayerMask LayersNamed(const std::vector<std::string>& names);

}  // namespace velkaro
