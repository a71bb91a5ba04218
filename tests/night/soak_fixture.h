#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/core/random.h"
#include "zombie_fixture.h"

namespace velkaro {

// Whole nights against camps put together at random: the loop that fights one to its end, and what a soak
// counts on the way.
class SoakNightTest : public BattleTest {
 protected:
  bool OneIn(int count) { return _dice.Range(0, count) == 0; }

  // Tonight's kind, with one or two bosses at random moments of the schedule.
  void PlanNight(ZombieEventTypeEnum type) {
    ZombieEvent& night = Camp().ZombieEvent();
    night.type = type;
    night.zombieBossDataId = Camp().RandomZombieDataId();
    night.zombieBoss.clear();
    for (int bosses = _dice.RangeInclusive(1, 2); bosses > 0; --bosses) {
      night.zombieBoss.push_back(
          {Camp().RandomZombieDataId(), _dice.RangeInclusive(0, Global(kNightLength))});
    }
  }

  // Fights from nightfall until the night is won or a second loss, with `meddle` between short waits; a first
  // loss is fought on from, as the loss screen allows. Gives whether it was won, and fails a night that takes
  // longer than `longest` game seconds, or whose `meddle` gives false.
  template <typename Meddle>
  bool FightUntilDecided(float longest, Meddle meddle) {
    const EventCount wins(Game().OnGameEndHandler);
    BeginNight();
    StartFight();
    const float start = Time().Now();
    bool continued = false;
    while (wins() == 0 && Fight().DeadNum() < 2) {
      if (Time().Now() - start > longest) {
        ADD_FAILURE() << "The night does not end:\n" << DescribeField();
        return false;
      }
      if (Fight().DeadNum() == 1 && !std::exchange(continued, true)) Game().AgainGame();
      if (!meddle()) return false;
      Wait(_dice.Range(0.05f, 0.6f));
    }
    _tally["nights continued"] += continued;
    _tally["longest night"] = std::max(_tally["longest night"], RoundToInt(Time().Now() - start));
    return wins() > 0;
  }

  // Where everything on the field stands, for a failure's message.
  virtual std::string DescribeField() const = 0;

  RandomStream _dice;
  std::map<std::string, int> _tally;
};

}  // namespace velkaro
