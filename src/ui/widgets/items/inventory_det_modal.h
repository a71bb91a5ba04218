#pragma once

#include <string_view>

#include "camp/items/item_type.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// The sheet of a food, supply, prop or material. It needs no run, so the title screen can open it too.
class InventoryDetModal : public BaseUi {
 public:
  static constexpr int kNoCount = -1;

  // `id` is the row in that kind's table. For a material, a count of 0 says where to find some.
  void Set(ItemType itemType, std::string_view id, int num);

 private:
  void OnCreate() override;
  template <class Row>
  void ShowRow(const Row& row) const;
};

}  // namespace velkaro
