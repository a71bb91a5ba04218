#pragma once

#include <memory>

namespace velkaro {

class InventoryItem;

// Opens the sheet that suits the item; coins have none. With `showNum` it gives `num`, or for 0 as many as
// the camp owns.
void ShowDetModal(const std::shared_ptr<InventoryItem>& item, bool showNum, int num = 0);

}  // namespace velkaro
