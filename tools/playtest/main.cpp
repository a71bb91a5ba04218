/*
 * Parses the command line of the playtest program, runs one command and turns the outcome into an
 * exit status. Words are eaten from the front of one queue: the general options, then the command,
 * then whatever that command accepts, so their order on the command line matters. Bad input throws
 * out of the parsers, and the commands run inside Guarded. A log listener and the commands share
 * one failure flag, which is read only after the services have been reset, so an error logged
 * during that reset still counts.
 */
#include <atomic>
#include <deque>
#include <fstream>
#include <iostream>
#include <optional>

#include "driver/temp_folder.h"
#include "engine/core/numbers.h"
#include "engine/core/service.h"
#include "engine/core/strings.h"
#include "playtest/auto_player.h"
#include "playtest/dialog_times.h"
#include "playtest/frame_watch.h"
#include "playtest/gallery.h"
#include "playtest/kill.h"
#include "playtest/monkey.h"
#include "playtest/script.h"

namespace velkaro {
namespace {

// Printed as it stands by --help and by a call with no arguments. The defaults it quotes for kill
// and monkey (100 kills, 1000 steps) are set again in PlayKills and PlayMonkey below, so a change
// to one needs the other.
constexpr std::string_view kUsage = R"(Plays the real game with no window, on a stepped clock.

playtest [--seed N] [--data-dir DIR] [--tables DIR] [--language NAME] [--size WxH] COMMAND

  --data-dir   where saves are kept (default: a folder that is thrown away)
  --tables     files that stand in for the game's tables
  --language   English, Chinese, ChineseTw or Japanese

  gallery DIR [FILTER]   writes a PNG of every screen, and fails on what looks wrong
  auto [--runs N] [--difficulty D] [--policy good|idle] [--goal radio|antibody|none]
       [--input mouse|touch|gamepad] [--rule R] [--without B] [--twins K]
                         plays whole runs from the title by taps and keys, run i with seed N + i, and prints
                         a line of JSON for each: seed, outcome (loss, normal, perfect or stuck), day, score,
                         errors, game_seconds, wall_seconds, state_hash (of the run as last saved) and uses
                         (how often it did each thing: build:B, upgrade:B, staff:B (an administrator
                         appointed), equip:W, prop:P, pile:L, power:JOB in units of electricity,
                         mutation:M, feature:F and their -level:; and build-day:B and staff-day:B, the
                         day that building B went up and last had an administrator appointed; and
                         dead:fight, dead:outing and dead:infection, the survivors lost to each, and
                         dead:infection-mutant, those of the last with a mutation), and
                         nights, one list a night played as it was won or lost: its day, the share of
                         the main house's most health lost (in percent), the buildings that fell, the
                         survivors knocked down on the field (wounded or dead) and the zombies that the
                         survivors killed.
                         "idle" only ends each day; "good" (the default) also tends the camp and builds
                         towards the goal (radio by default). With "none" it plays as for the radio but
                         never starts the transmitter, so that a run lasts until it is lost (to watch memory
                         over many days). Difficulty 1, the easiest, is the default.
                         Nights run at the fastest battle speed. It fails on a logged error or a stuck run.
                         With --input it uses that device alone: the mouse and its wheel, a finger, or the
                         gamepad's stick, south button (held to scroll) and east button.
                         --rule starts each run with run rule R (a row of the rule table), chosen in the
                         setup as a player who has unlocked only the rules given (--rule may come more
                         than once); --without never puts up
                         building B (a row of the building table), or with "piles" or "props" leaves
                         those alone. With --twins, of the mornings on which a survivor at home carries a
                         weapon with a feature, every Kth is played again twice from its save once the
                         run is over, as it stood and with the features at home taken off, the day ended
                         at once and no skill or prop fired at night; twins lists those on whose night
                         somebody fought with a feature: the day, how many did, their features' levels
                         added up, and for each of the two whether the night was lost, its four figures
                         as in nights, and the seconds from nightfall to its end (at a quarter-second
                         beat); twins_left_out counts those that could not be played, each with a
                         warning. Twins are neither drawn nor watched for memory.
      --draw N         draws every Nth frame at the window's size into a picture, as a window would
      --memory         prints a line of JSON with seed, day and resident_mb (the resident memory) on
                       the first day of each run and every tenth day
  monkey [--steps N] [--trace N]
                         taps, holds, drags, presses keys and gamepad buttons, tilts sticks and waits at
                         random (by --seed), from the title, a new run and a late run in turn; fails at the
                         first logged error, or on a screen that no input leads back to a day or the title
                         from (default: 1000 steps). With --trace a failure lists the last N actions, each
                         with its step, the clock's rate and what was under the pointer
  kill [--kills N]       plays runs (auto, in a process of their own, on mixed difficulties, goals and
                         policies) and kills them with SIGKILL at N moments chosen by --seed (default: 100):
                         any moment, while the preferences are being written, as the end of the run is
                         booked, or on the last screen of its ending, where the run must be booked already.
                         After each it boots the game on what was left and checks that the stored
                         file is whole, that the run is not behind a day it had saved, that a run booked as
                         over is not offered to continue, and that it goes on through a day and a night. A
                         line of JSON for each kill; fails if any did not hold.
  dialog-times [FILTER]  walks the gallery's tours (those with FILTER in their name) and prints the slowest
                         processor time of the frame in which each window opens, with its drawing, the
                         first time since the game was booted and after
  script [FILE]          obeys the lines of the file, or of standard input:
      wait SECONDS     wait-for PATH     tap PATH      tap-at X Y (from the top left)
      key NAME         type TEXT         text PATH     tree [PATH]
      pref KEY         shot FILE.png     open TEMPLATE (as a dialog, e.g. Prefabs/Enter/ChangeConfigModal)
  Paths start under the canvas; "#0" stands for the first child that is shown.
)";

using Arguments = std::deque<std::string>;

// Every word leaves the queue through here or is peeked at with front() after a check for empty.
// An option that comes last without its value therefore ends in this error, not in a read from an
// empty deque.
std::string Take(Arguments& arguments) {
  if (arguments.empty()) throw Error("An argument is missing; see playtest --help");
  std::string first = std::move(arguments.front());
  arguments.pop_front();
  return first;
}

glm::ivec2 ParseSize(const std::string& text) {
  const std::vector<std::string> sides = Split(text, 'x');
  // A side that is no number becomes 0 and is refused by the check for less than 1. The count of
  // sides is checked too, because "1280" alone is both front and back and would pass as 1280 by
  // 1280, and "1x2x3" would pass as 1 by 3.
  const glm::ivec2 size{TryParseInt(sides.front()).value_or(0), TryParseInt(sides.back()).value_or(0)};
  if (sides.size() != 2 || size.x < 1 || size.y < 1) throw Error("'{}' is not a size such as 1280x720", text);
  return size;
}

// Stops at the first word without leading dashes and leaves it in the queue as the command. With
// "--seed 7 auto --runs 3" it takes "--seed 7"; "auto" and "--runs 3" stay for the caller. A
// general option placed after the command is thus read by the command's own parser.
GameOptions TakeOptions(Arguments& arguments) {
  GameOptions options;
  while (!arguments.empty() && arguments.front().starts_with("--")) {
    const std::string option = Take(arguments);
    if (option == "--seed") {
      // The cast wraps a negative number round instead of refusing it, so each negative seed still
      // names one fixed large seed.
      options.seed = static_cast<uint64_t>(ParseInt(Take(arguments)));
    } else if (option == "--data-dir") {
      options.dataFolder = Take(arguments);
    } else if (option == "--tables") {
      options.tables = Take(arguments);
    } else if (option == "--language") {
      options.language = Take(arguments);
    } else if (option == "--size") {
      options.size = ParseSize(Take(arguments));
    } else {
      throw Error("There is no option {}; see playtest --help", option);
    }
  }
  return options;
}

// Fills two sets of options from one stretch of words: --memory and --draw go to the watch, the
// rest to the returned options for the player.
AutoOptions TakeAutoOptions(Arguments& arguments, WatchOptions& watch) {
  AutoOptions options;
  while (!arguments.empty() && arguments.front().starts_with("--")) {
    const std::string option = Take(arguments);
    // Handled before the value is taken, as it is the one option here without a value; below that
    // point it would swallow the next word.
    if (option == "--memory") {
      watch.memory = true;
      continue;
    }
    const std::string value = Take(arguments);
    if (option == "--draw") {
      // Stored before it is checked, which does no harm as the throw abandons the whole command.
      // At least 1 is required because it is an interval: 3 stands for every third frame.
      watch.drawEvery = ParseInt(value);
      if (watch.drawEvery < 1) throw Error("auto draws every 1st frame or more");
      continue;
    }
    if (option == "--runs") {
      options.runs = ParseInt(value);
    } else if (option == "--difficulty") {
      // Passed on without a range check here, unlike the runs and the intervals.
      options.difficulty = ParseInt(value);
    } else if (option == "--policy" && (value == "good" || value == "idle")) {
      // The allowed values are part of the condition, so "--policy lazy" matches no branch and
      // falls through to the last one, whose message shows both the option and the value. A new
      // policy has to be added to the condition as well as to this choice.
      options.policy = value == "good" ? AutoPolicy::Good : AutoPolicy::Idle;
    } else if (option == "--goal" && (value == "radio" || value == "antibody" || value == "none")) {
      options.goal = value == "radio"      ? AutoGoal::Radio
                     : value == "antibody" ? AutoGoal::Antibody
                                           : AutoGoal::None;
    } else if (option == "--input") {
      options.input = ParseInputDevice(value);
    } else if (option == "--rule") {
      // Adds to a list, so "--rule 2 --rule 5" keeps both, while a repeated --without replaces the
      // earlier one.
      options.rules.push_back(ParseInt(value));
    } else if (option == "--without") {
      options.without = value;
    } else if (option == "--twins") {
      options.twinsEvery = ParseInt(value);
      if (options.twinsEvery < 1) throw Error("auto plays twins of every 1st featured morning or more");
    } else {
      throw Error("'{} {}' is no option of auto; see playtest --help", option, value);
    }
  }
  // Checked after the loop, so that it judges the last --runs given.
  if (options.runs < 1) throw Error("auto needs at least one run");
  return options;
}

void PlayScript(const Arguments& arguments, const GameOptions& options) {
  std::ifstream file;
  if (!arguments.empty()) file.open(arguments.front());
  // Checked before the game is booted, so a mistyped file name fails at once. With no file named,
  // the lines come from standard input.
  if (!arguments.empty() && !file) throw Error("{} cannot be read", arguments.front());
  GameDriver game;
  game.Boot(options);
  RunScript(game, arguments.empty() ? std::cin : file, std::cout);
}

// Takes its own copy of the words and may empty it freely. The count must be named: "kill 5" is
// refused, since "5" is not --kills.
void PlayKills(Arguments arguments, const GameOptions& options) {
  int kills = 100;
  while (!arguments.empty()) {
    const std::string option = Take(arguments);
    if (option != "--kills") throw Error("kill takes no '{}'; see playtest --help", option);
    kills = ParseInt(Take(arguments));
  }
  if (kills < 1) throw Error("kill needs at least one kill");
  // Calls the three-argument overload declared in kill.h, not itself. That one reports a failed
  // check by returning false, which is turned into an exception here.
  if (!PlayKills(kills, options, std::cout)) throw Error("Not every kill held");
}

void PlayMonkey(Arguments arguments, const GameOptions& options) {
  int steps = 1000;
  // With no --trace, 0 is passed on. The limits, at least one step and no negative trace, are
  // enforced by the four-argument PlayMonkey that is called at the end.
  int trace = 0;
  while (!arguments.empty()) {
    const std::string option = Take(arguments);
    if (option == "--steps") {
      steps = ParseInt(Take(arguments));
    } else if (option == "--trace") {
      trace = ParseInt(Take(arguments));
    } else {
      throw Error("The monkey takes no '{}'; see playtest --help", option);
    }
  }
  PlayMonkey(steps, trace, options, std::cout);
}

int Playtest(Arguments arguments) {
  if (arguments.empty() || arguments.front() == "--help") {
    std::cout << kUsage;
    // No arguments counts as wrong use and gives 2, asked-for help gives 0; a command that fails
    // gives 1.
    return arguments.empty() ? 2 : 0;
  }
  std::atomic<bool> failed = false;
  // Declared after the flag that it captures by reference, so it is destroyed first. Any error
  // logged while a command runs fails the program, even if the command itself returns normally.
  const LogListener listener([&](const LogRecord& record) { failed = failed || record.IsError(); });
  // Made only when no folder is given: a run killed on purpose never removes it.
  std::optional<TempFolder> scratch;
  // The scratch folder is declared outside this call so that it outlasts the command and the reset
  // of the services; inside, it would go as soon as the command returned.
  Guarded([&] {
    // Armed before any option is read and held until the command returns. It is empty in an
    // ordinary run, where PLAYTEST_KILL_AT is not set.
    const std::shared_ptr<void> selfKill = ArmSelfKill();
    GameOptions options = TakeOptions(arguments);
    if (options.dataFolder.empty()) options.dataFolder = scratch.emplace().Path();
    const std::string command = Take(arguments);
    if (command == "script") return PlayScript(arguments, options);
    if (command == "auto") {
      WatchOptions watchOptions;
      const AutoOptions autoOptions = TakeAutoOptions(arguments, watchOptions);
      // Nothing refers to it again: it works through its lifetime, so it must stay a named object
      // made before PlayAuto starts.
      const FrameWatch watch(watchOptions, options.seed, std::cout);
      if (!PlayAuto(autoOptions, options, std::cout)) failed = true;
      return;
    }
    if (command == "dialog-times")
      return TimeDialogs(arguments.empty() ? "" : arguments.front(), options, std::cout);
    if (command == "monkey") return PlayMonkey(arguments, options);
    if (command == "kill") return PlayKills(arguments, options);
    // The gallery is what remains once the other commands have returned, so a new command needs
    // its branch above this line or it is rejected as unknown.
    if (command != "gallery") throw Error("There is no command '{}'; see playtest --help", command);
    const std::string folder = Take(arguments);
    // Taken for a folder, an option would have the gallery written where the command was given.
    if (folder == "--help") {
      std::cout << kUsage;
      return;
    }
    if (folder.starts_with("--")) throw Error("gallery takes no '{}' before its folder", folder);
    WriteGallery(folder, arguments.empty() ? "" : arguments.front(), options);
  });
  // Runs whether or not the command got to its end, while the listener and any scratch folder
  // still exist.
  ResetServices();
  return failed ? 1 : 0;
}

}  // namespace

}  // namespace velkaro

// Skips the program's name and builds the queue from the remaining range of pointers. With the
// name alone the range is empty, which leads to the usage text and status 2.
int main(int argc, char** argv) { return velkaro::Playtest({argv + 1, argv + argc}); }
