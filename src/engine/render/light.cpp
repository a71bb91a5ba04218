/*
 * Loads each light's settings from its scene attributes, passing the current field to `Read` by
 * name.
 */
#include "engine/render/light.h"

#include "engine/scene/attributes.h"

namespace velkaro {

void GlobalLight::Configure(const Attributes& attributes) { attributes.Read("color", _color); }

void Lamp::Configure(const Attributes& attributes) {
  attributes.Read("color", _color);
  attributes.Read("radius", _radius);
}

}  // namespace velkaro
