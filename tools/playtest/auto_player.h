#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "driver/game_driver.h"

namespace velkaro {

// How the automatic player plays. `Idle` only ends each day and answers what must be answered; `Good` also
// looks after the camp (repairs, the farm, weapons for the fighters, supplies for the tired and the
// infected), trades, explores, builds towards its goal and fires the survivors' skills at night.
enum class AutoPolicy { Idle, Good };
// `None` plays as for the radio but never starts the transmitter, so that a run goes on until it is lost.
enum class AutoGoal { Radio, Antibody, None };

struct AutoOptions {
  int runs = 1;
  int difficulty = 1;
  AutoPolicy policy = AutoPolicy::Good;
  AutoGoal goal = AutoGoal::Radio;
  InputDevice input = InputDevice::Any;
  // The run rules that each run starts with (none: no rule), chosen in the setup's list of rules as a player
  // who has unlocked those alone would.
  std::vector<int> rules;
  // What the good player leaves alone: a kind of building (its row of the building table) that it never puts
  // up, "piles" or "props".
  std::string without;
  // Above 0: of the mornings on which a survivor at home carries a weapon with a feature, every
  // `twinsEvery`th is played again from the run's save once the run is over (see `AutoRun::Twin`).
  int twinsEvery = 0;
};

// What one run came to, as `playtest auto` prints it.
struct AutoRun {
  uint64_t seed = 0;
  // "loss", "normal", "perfect" or "stuck".
  std::string outcome;
  int day = 0;
  int score = 0;
  int errors = 0;
  double gameSeconds = 0;
  double wallSeconds = 0;
  // Of the last saved run, in hexadecimal.
  std::string stateHash;
  // What the good player did how often: "build:ID", "equip:ID", "prop:ID", "pile:ID", "power:KIND",
  // "mutation:ID", "feature:ID" and the like, and "away:mutation", the nights that a survivor it put into the
  // lab spent there.
  std::map<std::string, int> uses;

  // How one night that was played came out, as its model holds it when the night is won or lost.
  struct Night {
    int day = 0;
    // Of the main house's most health, in percent, rounded.
    int houseLost = 0;
    int buildingsFallen = 0;
    // Knocked down on the field, the wounded and the dead.
    int survivorsFallen = 0;
    // By the survivors, as the night counts its kills.
    int kills = 0;
  };
  std::vector<Night> nights;

  // A morning played again from its save, once as it stood and once with the feature taken off every weapon
  // at home: each time the day is ended at once and the night plays itself out, with no skill or prop fired,
  // so that the two differ by the features alone.
  struct Twin {
    struct Side {
      Night night;
      // The house fell, or nobody was left standing on the field.
      bool lost = false;
      // From nightfall to the night's summary or its loss, on the game's clock, as the driver's
      // quarter-second beat finds it.
      double seconds = 0;
    };
    int day = 0;
    // The survivors who fought the night played again with a feature on their weapon, and their features'
    // levels added up. A morning on whose night none did has no twins.
    int featured = 0;
    int featureLevels = 0;
    Side kept;
    Side stripped;
  };
  // With `AutoOptions::twinsEvery`; and the mornings whose twins could not be played.
  std::optional<std::vector<Twin>> twins;
  int twinsLeftOut = 0;

  std::string ToJson() const;
};

// How the night on the field stands, as its model holds it when the night's summary or its loss shows.
AutoRun::Night ReadTheNight();

// Plays a run from the title to its end by taps and keys alone, reading the model only to decide.
// Each run gets a data folder of its own under `options.dataFolder`.
AutoRun PlayAutoRun(const AutoOptions& autoOptions, const GameOptions& options);

// Runs `autoOptions.runs` of them, seeds counting up from `options.seed`, with a line of JSON each.
// Gives whether all ended without an error or a stuck run.
bool PlayAuto(const AutoOptions& autoOptions, const GameOptions& options, std::ostream& out);

}  // namespace velkaro
