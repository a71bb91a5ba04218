#pragma once

namespace velkaro {

// The numbers are saved.
enum class ItemType {
  Food = 0,  // and water
  Supplies = 1,
  JinBi = 5,  // coins, which never lie in the warehouse
  Weapon = 10,
  Prop = 20,
  CaiLiao = 30,  // a material
};

}  // namespace velkaro
