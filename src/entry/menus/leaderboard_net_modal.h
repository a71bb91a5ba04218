#pragma once

#include <span>
#include <string_view>

#include "app/event_center.h"
#include "engine/core/ref.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

class ScrollView;

// An online board, ten rows at a time as the player scrolls to its foot. The rows come from whoever answers
// `EventCenter::LoadLeaderboard`; with nobody answering, the list stays empty.
class LeaderboardNetModal : public BaseUi {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Game/UIPanel/LeaderboardNetModal";
  static constexpr int kPageSize = 10;

  void OnScroll();
  void AddData();

 private:
  void OnCreate() override;
  void OnStart() override;
  void AddPage(std::span<const LeaderboardScore> scores);

  Ref<ScrollView> _scrollRect;
  int _offset = 0;
  bool _isLoading = false;
  bool _hasMore = true;
};

}  // namespace velkaro
