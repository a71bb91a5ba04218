/*
 * Loads an online board page by page and appends each reply to the list. OnStart clears the list
 * and asks for the first page, and reaching the foot asks for the next. `_isLoading` allows one
 * request at a time, `_offset` counts the rows received so far, and `_hasMore` ends the loading
 * after a short page.
 */
#include "entry/menus/leaderboard_net_modal.h"

#include "engine/core/clock.h"
#include "engine/ui/scroll_view.h"
#include "rules/game_utils.h"
#include "ui/framework/lists/list_context.h"

namespace velkaro {
namespace {

constexpr std::string_view kRows = "Content/List/Viewport/Content";
constexpr int kMedals = 3;
// The board counts the days survived.
constexpr TextId kDays{"52"};

std::string StampOf(int64_t unixSeconds) {
  const DateTime at = Clock().ToDateTime(unixSeconds);
  return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}", at.year, at.month, at.day, at.hour, at.minute);
}

void ShowScore(const LeaderboardScore& score, Object& row) {
  for (int medal = 1; medal <= kMedals; ++medal)
    row.Child(fmt::format("Rank{}", medal)).SetActive(score.rank == medal);
  // Ranks 1 to 3 light their medal, and any other rank falls back to a number: rank 2 shows Rank2
  // alone, while rank 4, or a rank of 0, shows RankNum.
  const bool numbered = score.rank < 1 || score.rank > kMedals;
  row.Child("RankNum").SetActive(numbered);
  if (numbered) BaseUi::SetLabel(row.Child("RankNum"), score.rank);
  BaseUi::SetLabel(row.Child("Value"), {kDays, {score.value}});
  BaseUi::SetLabel(row.Child("Time"), StampOf(score.time));
}

}  // namespace

void LeaderboardNetModal::OnCreate() { AddCloseListener("Content/Close", /*sound=*/{}); }

void LeaderboardNetModal::OnStart() {
  _scrollRect = Child("Content/List").Get<ScrollView>();
  _scrollRect->OnScrolled.Connect(this, &LeaderboardNetModal::OnScroll);
  // The list starts with no rows, because AddPage only ever appends.
  Get<ListContext>(kRows).Refresh(std::span<const LeaderboardScore>(), ShowScore);
  AddData();
}

void LeaderboardNetModal::OnScroll() {
  // Scrolling can report the foot many times in a row; AddData ignores the repeats while a page is
  // on its way.
  if (_scrollRect && _scrollRect->NormalizedPosition().y <= 0) AddData();
}

void LeaderboardNetModal::AddData() {
  if (_isLoading || !_hasMore) return;
  // Set before the event goes out, as a listener may answer from inside Raise. Set afterwards, the
  // flag would undo the reset in AddPage and block all later pages.
  _isLoading = true;
  Events().LoadLeaderboard.Raise(std::string(GameUtils::LeaderboardIdDay), _offset, kPageSize,
                                 {this, &LeaderboardNetModal::AddPage});
}

void LeaderboardNetModal::AddPage(std::span<const LeaderboardScore> scores) {
  _isLoading = false;
  _offset += static_cast<int>(scores.size());
  // A page that is not full is the last. A board of 23 rows answers with 10, 10 and 3, moving the
  // offset to 10, 20 and 23, and then stops. A board of 20 needs a third, empty page to show that
  // it has ended.
  _hasMore = static_cast<int>(scores.size()) >= kPageSize;
  Get<ListContext>(kRows).Add(scores, ShowScore);
  // Appending leaves the list's own marker alone.
  SetShown("Content/List/Empty", _offset == 0);
}

}  // namespace velkaro
