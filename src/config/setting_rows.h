#pragma once

// The rows that set up the game itself: its numbers, words, sounds and window sizes.

#include "config/row.h"

namespace velkaro::cfg {

// One tunable value, found by its `Name`. Read it through config/global_keys.h.
struct GlobalConfig final : Row {
  int Id = 0;  // matches a difficulty's `Config<Id>` column, where there is one
  std::string Name;
  std::string Value;
  std::string Value2;
  std::string Unit;
  std::string Desc;

  std::string_view SchemaName() const override { return "GlobalConfig"; }
  std::vector<Column> Columns() override;
};

// One text in every language.
struct Language final : Row {
  std::string Id;
  std::string
      Module;  // the pool it belongs to: "5" loading tips, "9" first names, "10" last names, "11" idle lines
  std::string Chinese;    // for a language setting that has no column
  std::string ChineseHx;  // for the Simplified Chinese setting
  std::string ChineseTw;
  std::string English;
  std::string Japanese;
  std::string Spanish;
  std::string French;
  std::string Russian;
  std::string Korean;

  std::string_view SchemaName() const override { return "Language"; }
  std::vector<Column> Columns() override;
};

// A sound or a piece of music.
struct Audio final : Row {
  std::string Id;
  std::string Tip1;
  std::string Tip2;
  std::string FileNum;  // the clip, under "Audio/"; empty is silence
  std::string PlayNum;
  std::string Overlay;  // "1": not started while the same clip is playing
  float Volumn1 = 0;    // the normal volume
  float Volumn2 = 0;    // the music's volume once the fight is over
  float Volumn3 = 0;

  std::string_view SchemaName() const override { return "Audio"; }
  std::vector<Column> Columns() override;
};

// A window size offered on the desktop.
struct Resolution final : Row {
  int Id = 0;
  int Width = 0;
  int Height = 0;

  std::string_view SchemaName() const override { return "Resolution"; }
  std::vector<Column> Columns() override;
};

}  // namespace velkaro::cfg
