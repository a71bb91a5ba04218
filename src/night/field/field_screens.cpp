/*
 * Starts with the base screens that do nothing, so callers need no null check; SetScreens destroys
 * the set it replaces.
 */
#include "night/field/field_screens.h"

#include "engine/core/service.h"

namespace velkaro {
namespace {

struct InstalledScreens {
  std::unique_ptr<FieldScreens> screens = std::make_unique<FieldScreens>();
};

}  // namespace

FieldScreens& Screens() { return *Service<InstalledScreens>().screens; }

void SetScreens(std::unique_ptr<FieldScreens> screens) {
  Service<InstalledScreens>().screens = std::move(screens);
}

}  // namespace velkaro
