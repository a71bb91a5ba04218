/*
 * Runs a script line by line: RunScript cuts each line into a command and its argument, Obey turns
 * that into a call on the driver, the canvas or the preferences, and what a command prints goes to
 * `out`. Helpers report failure by throwing, and RunScript adds the line's number and text. No
 * state passes from line to line but the game's own.
 */
#include "playtest/script.h"

#include <istream>
#include <ostream>

#include "driver/driver.h"
#include "engine/app/screen.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/io/preferences.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

// The second number counts from the top edge and is flipped for the driver: on a screen 1080 high,
// "100 80" becomes the point (100, 1000).
void TapAt(Driver& driver, const std::string& arguments) {
  const std::vector<std::string> numbers = SplitWords(arguments);
  if (numbers.size() != 2) throw Error("Two numbers are needed");
  // As in a screenshot.
  driver.TapAt({ParseFloat(numbers[0]), Screen().Size().y - ParseFloat(numbers[1])});
}

// As soon as it is there, or the game quits instead, which fails with the game's own reason.
void WaitFor(Driver& driver, const std::string& path) {
  driver.WaitUntil([&] { return driver.IsShown(path) || Screen().IsQuitting(); }, 30,
                   fmt::format("'{}'", path));
  // Either condition may have ended the wait, so the path is asked for again. If it is shown, the
  // command succeeds even when the game is quitting.
  if (driver.IsShown(path)) return;
  const std::string& reason = Screen().FatalError();
  throw Error("The game has quit{}{}", reason.empty() ? "" : ": ", reason);
}

std::string Preference(const std::string& key) {
  // A key that is not there gives an empty string, so `pref` prints an empty line and does not
  // fail.
  const Json* value = Prefs().Find(key);
  return value ? Prefs().GetString(key, value->Dump()) : "";
}

void Obey(Driver& driver, std::string_view command, const std::string& argument, std::ostream& out) {
  if (command == "wait") return driver.Wait(ParseFloat(argument));
  if (command == "wait-for") return WaitFor(driver, argument);
  if (command == "tap") return driver.Tap(argument);
  if (command == "tap-at") return TapAt(driver, argument);
  if (command == "key") return driver.Key(argument);
  if (command == "type") return driver.Type(argument);
  if (command == "text") return void(out << driver.Text(argument) << std::endl);
  if (command == "tree") return void(out << driver.Tree(argument) << std::flush);
  if (command == "pref") return void(out << Preference(argument) << std::endl);
  if (command == "shot") return driver.Shot(argument);
  // Reaches the developer's dialogs, which nothing in the game opens.
  if (command == "open") return void(Canvas().ShowModal(argument));
  throw Error("There is no such command");
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& out) {
  int number = 0;
  for (std::string text; std::getline(script, text);) {
    ++number;
    const std::string_view line = Trim(text);
    if (line.empty() || line.starts_with('#')) continue;
    // Without a space, find() gives npos and substr() takes the whole line, which leaves the
    // argument empty. "tap-at 100 80" splits into "tap-at" and "100 80".
    const std::string_view command = line.substr(0, line.find(' '));
    try {
      Obey(driver, command, std::string(Trim(line.substr(command.size()))), out);
    } catch (const std::exception& error) {
      throw Error("Line {} ({}): {}", number, line, error.what());
    }
  }
}

}  // namespace velkaro
