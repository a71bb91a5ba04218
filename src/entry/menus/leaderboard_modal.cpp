/*
 * Fills a fixed set of rows from a board, in the order in which the board holds its entries. The
 * number of rows comes from the template: entries beyond the last row are not shown, and rows
 * beyond the last entry are marked as empty.
 */
#include "entry/menus/leaderboard_modal.h"

#include "app/translation.h"
#include "config/tables.h"
#include "engine/core/clock.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr TextId kScoreWithDifficulty{"2695"};
constexpr TextId kStillPlaying{"2194"};
constexpr AudioId kCloseSound{"2000013"};

// Pads each part with zeros so that all stamps have the same width, as in 2024/03/05 07:08.
std::string StampOf(int64_t unixSeconds) {
  const DateTime at = Clock().ToDateTime(unixSeconds);
  return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}", at.year, at.month, at.day, at.hour, at.minute);
}

}  // namespace

void LeaderboardModal::OnCreate() { AddCloseListener("Content/Close", kCloseSound); }

void LeaderboardModal::Set(const Leaderboard& leaderboardDatas, TextId titleTextId, TextId valueTextId) {
  SetLabel("Content/Title", titleTextId);
  const auto rows = Child("Content/List/Viewport/Content").Children();
  for (size_t place = 0; place < rows.size(); ++place) {
    // Null stands for a place not yet taken. With 2 entries and 5 rows, places 0 and 1 get an
    // entry and places 2 to 4 get null.
    ShowRow(*rows[place], place < leaderboardDatas.size() ? &leaderboardDatas[place] : nullptr, valueTextId);
  }
}

void LeaderboardModal::ShowRow(Object& row, const LeaderboardData* entry, TextId valueTextId) const {
  row.Child("Empty").SetActive(!entry);
  row.Child("Value").SetActive(entry);
  row.Child("Time").SetActive(entry);
  // The value and time are hidden by now, and nothing below may run without an entry to read.
  if (!entry) return;
  if (valueTextId.IsEmpty()) {
    // The difficulty's name goes into another text as an argument, so it is translated here first.
    const TextId difficulty{Tables().TbDifficult[entry->difficultId].Name};
    SetLabel(row.Child("Value"), {kScoreWithDifficulty, {entry->value, Translate(difficulty)}});
  } else {
    SetLabel(row.Child("Value"), {valueTextId, {entry->value}});
  }
  SetLabel(row.Child("Time"), entry->isFinish ? UiText(StampOf(entry->time)) : UiText(kStillPlaying));
}

}  // namespace velkaro
