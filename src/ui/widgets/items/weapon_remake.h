#pragma once

#include <functional>

#include "camp/items/inventory_item.h"

namespace velkaro {

// The way into the weapon workshop's dialog, locked on one weapon. The workshop registers how it opens, so
// that the weapon sheets need not know its screens.
using WeaponRemakeOpener = std::function<void(const ItemPtr&)>;
void SetWeaponRemakeOpener(WeaponRemakeOpener opener);
// Throws while no workshop dialog has been registered.
void ShowWeaponRemake(const ItemPtr& weapon);

}  // namespace velkaro
