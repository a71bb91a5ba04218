#pragma once

#include <string>

#include "app/translation.h"
#include "camp/lifetime/stat_data.h"
#include "ui/day/day_fixture.h"

namespace velkaro {

// A first day with an idle lab and workshop at level 3, and the warehouse emptied of materials and weapons.
class RemakeTest : public DayTest {
 protected:
  static constexpr int kBuildingLevel = 3;

  RemakeTest() {
    Erect(kMutationLab, kBuildingLevel);
    Erect(kWeaponWorkshop, kBuildingLevel);
    std::vector<SlotPtr> slots = Camp().Warehouse().ItemSlots();
    for (const SlotPtr& slot : slots) {
      const ItemType type = slot->Item()->Type;
      if (type == ItemType::CaiLiao || type == ItemType::Weapon)
        Camp().Warehouse().ReduceItem(slot, slot->Num());
    }
  }

  static void AddMaterial(std::string_view id, int num) {
    Camp().Warehouse().AddItem(InventoryItem::GetNewCaiLiaoItem(id), num);
  }
  static int Held(std::string_view id) { return Camp().Warehouse().Num(ItemType::CaiLiao, id); }
  static BuildInst& Lab() { return *Camp().ShengHuaBuild(); }
  static BuildInst& Workshop() { return *Camp().WuQiBuild(); }

  // The path of the shown row of a list whose part `part` reads `text`.
  std::string Row(const std::string& list, const std::string& text, const std::string& part = "Name") const {
    const std::string content = list + "/Viewport/Content";
    int index = 0;
    for (const Ref<Object>& row : At(content).Children()) {
      if (row->IsDoomed() || !row->IsActive()) continue;
      const std::string path = fmt::format("{}/#{}", content, index++);
      if (Find(path + "/" + part) && Text(path + "/" + part) == text) return path;
    }
    throw Error("No row of {} reads {}", list, text);
  }
  int RowCount(const std::string& list) const {
    int count = 0;
    for (const Ref<Object>& row : At(list + "/Viewport/Content").Children())
      count += !row->IsDoomed() && row->IsActive();
    return count;
  }

  // A night without a fight, and the next morning; then the run is saved and loaded again.
  void PassTheNight() {
    BeginNight();
    BeginMorning();
    EnterDay();
  }
};

}  // namespace velkaro
