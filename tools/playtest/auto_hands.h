#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "driver/game_driver.h"

namespace velkaro {

class BuildInst;

// Searches below `parent` for a live object of that name, depth first.
Ref<Object> FindBelow(const Object& parent, std::string_view name);

// The automatic player's hands: it looks at the screen and taps only what a player could tap.
class AutoHands {
 public:
  // Between two looks at the screen, when nothing was there to tap.
  static constexpr float kBeat = 0.25f;

  explicit AutoHands(GameDriver& game) : _game(game) {}

  GameDriver& Driver() const { return _game; }
  std::string TopName() const;

  // Shown, opaque, live and, for a button, enabled.
  bool IsReady(std::string_view path) const;
  static bool IsReady(const Object& object);

  // Taps it if it is ready, waits `wait` seconds, and gives whether it did.
  bool TapIfReady(std::string_view path, float wait = 1);
  bool TapIfReady(Object& object, float wait = 1);
  // Taps a row of a list, which the tap scrolls into sight, and gives whether it was there.
  bool TapInList(std::string_view path, float wait = 1);
  bool TapInList(Object& row, float wait = 1);
  // Taps the first of them that is ready, and gives whether there was one.
  bool TapFirst(std::initializer_list<std::string> paths);
  // Any ready button of the window that moves on or closes.
  bool TapAnyWayOut(const Object& window);
  // Answers whatever the last tap opened, until `until` is on top again or nothing moves on.
  void AnswerUntil(std::string_view until);
  // Closes what an errand left open, down to the day screen.
  void BackToTheDay();

  // Opens the building's sheet from the day screen.
  bool OpenSheet(const BuildInst& building);
  // Opens the survivor's sheet from the day screen.
  bool OpenSurvivor(const std::string& id);

 private:
  GameDriver& _game;
};

// The shown children of a list, in order.
std::vector<Ref<Object>> ShownRows(const Object& list);

}  // namespace velkaro
