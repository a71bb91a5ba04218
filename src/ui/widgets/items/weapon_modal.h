#pragma once

#include <optional>

#include "camp/items/inventory_item.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// The warehouse's weapons. A tapped one opens its sheet, from which it can be handed out or reworked.
class WeaponModal : public BaseUi {
 private:
  void OnCreate() override;
  // Whenever it is on top: the list again, after which the weapons count as seen.
  void OnActiveModal() override;
  void ShowWeapon(const ItemPtr& weapon);
};

// Why the workshop cannot take a weapon now, if it cannot: there is none, it is still being built, it is down
// or it is at work.
std::optional<UiText> WorkshopRefusal();

}  // namespace velkaro
