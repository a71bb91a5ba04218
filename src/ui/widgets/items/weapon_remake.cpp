/*
 * Holds the one registered opener, which a later registration replaces, and calls it for a weapon.
 */
#include "ui/widgets/items/weapon_remake.h"

#include "engine/core/error.h"

namespace velkaro {
namespace {

WeaponRemakeOpener& Opener() {
  // Built on first use, so registering during static initialisation works.
  static WeaponRemakeOpener opener;
  return opener;
}

}  // namespace

void SetWeaponRemakeOpener(WeaponRemakeOpener opener) { Opener() = std::move(opener); }

void ShowWeaponRemake(const ItemPtr& weapon) {
  if (!Opener()) throw Error("No weapon workshop dialog is registered");
  Opener()(weapon);
}

}  // namespace velkaro
