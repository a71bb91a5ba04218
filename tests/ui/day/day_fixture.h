#pragma once

#include <string>
#include <vector>

#include "app/persistent_data.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "support/battle_test.h"
#include "support/camp_fixture.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {

// A case prepares the run and then calls `EnterDay`.
class DayTest : public BattleTest {
 protected:
  static CanvasUi& Ui() { return velkaro::Canvas(); }
  static SurvivorInst& Survivor(size_t index) { return *Camp().Survivors().at(index); }
  static bool IsSeen(std::string_view hint) { return PersistentData::GetBool(hint); }

  // A part of the day screen is switched on, though it may be scrolled away.
  bool IsOn(const std::string& path) const { return At("DayPanel/" + path).IsActive(); }
  std::vector<std::string> RowNames(const std::string& list) const {
    std::vector<std::string> names;
    for (const Ref<Object>& row : At(list + "/Viewport/Content").Children()) {
      if (!row->IsDoomed()) names.push_back(row->Name());
    }
    return names;
  }

  // Up to the moment when the screen begins to darken.
  void EndTheDay() {
    Tap("DayPanel/EndButton");
    Tap("FightConfirmModal/Content/OkBtn");
  }
};

}  // namespace velkaro
