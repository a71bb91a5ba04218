#include "ui/framework/views/health.h"

#include <algorithm>

#include "engine/ui/widget.h"

namespace velkaro {

void Health::SetHealth(int health, int max) {
  auto& value = Get<Widget>("Value");
  // Measured as late as it can be: the bar may be hidden, or its row not yet filled, when it is made.
  if (!_originSize) {
    _originSize = value.Size();
    value.SetAnchor({0, value.Anchor().y});
  }
  const float share = max > 0 ? static_cast<float>(std::max(health, 0)) / static_cast<float>(max) : 0;
  value.SetSize({_originSize->x * share, _originSize->y});
}

}  // namespace velkaro
