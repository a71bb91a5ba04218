/*
 * Fills the drawing fields from attributes, `alpha` after `color` because both write to `_color`.
 */
#include "engine/render/drawable.h"

#include "engine/scene/attributes.h"

namespace velkaro {

void Drawable::Configure(const Attributes& attributes) {
  attributes.Read("color", _color);
  attributes.Read("alpha", _color.a);
  attributes.Read("order", _order);
  attributes.Read("foot", _foot);
}

}  // namespace velkaro
