#pragma once

#include <memory>

namespace velkaro {

class ItemSlot;

// A line of the list of what the camp sells to the trader: a stack of the warehouse and how many of it.
struct SellItem {
  bool IsItem(const ItemSlot& slot) const;
  // With the auctioneers' bonus when asked for, rounded up line by line.
  int Price(bool bContainTalent) const;

  std::shared_ptr<ItemSlot> itemSlot;
  int count = 1;
};

}  // namespace velkaro
