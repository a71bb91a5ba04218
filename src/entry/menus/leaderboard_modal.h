#pragma once

#include <string_view>

#include "camp/lifetime/stat_data.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// One of the four boards of the lifetime record: its best five runs, and an empty line for each place not yet
// taken. It reads the board once and does not follow it.
class LeaderboardModal : public BaseUi {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Game/UIPanel/LeaderboardModal";

  // With no value text, a row names the run's difficulty beside its score.
  void Set(const Leaderboard& leaderboardDatas, TextId titleTextId, TextId valueTextId);

 private:
  void OnCreate() override;
  void ShowRow(Object& row, const LeaderboardData* entry, TextId valueTextId) const;
};

}  // namespace velkaro
