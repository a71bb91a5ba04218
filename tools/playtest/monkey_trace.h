#pragma once

#include <fmt/format.h>

#include <deque>
#include <string>

namespace velkaro {

// The monkey's last actions, which a failure lists. What it tries while it looks for a way out of a screen
// is kept apart: a screen with no way out is told by the actions that led to it, not by the taps that then
// looked for one, but a failure on the way out, such as an error that a tap there raised, by those taps.
class MonkeyTrace {
 public:
  // Keeps the last `length` actions, and as many tries at a way out; none at all with 0.
  explicit MonkeyTrace(int length) : _length(length) {}

  void Note(std::string action) {
    _tries += _lookingForAWayOut;
    if (_length <= 0) return;
    std::deque<std::string>& kept = _lookingForAWayOut ? _lastTries : _lastActions;
    if (static_cast<int>(kept.size()) == _length) kept.pop_front();
    kept.push_back(std::move(action));
  }

  // The tries from here on count as such, the earlier ones are forgotten.
  void LookForAWayOut(bool looking) {
    _lookingForAWayOut = looking;
    _lastTries.clear();
    _tries = 0;
  }
  // Since the monkey began to look for a way out, noted or not.
  int Tries() const { return _tries; }

  // The end of a failure's message; `withTries` for a failure that a try at a way out may have caused.
  std::string Text(bool withTries) const {
    std::string text = List(fmt::format("the last {} actions", _lastActions.size()), _lastActions);
    if (withTries) {
      text += List(fmt::format("then the last {} of {} tries at a way out", _lastTries.size(), _tries),
                   _lastTries);
    }
    return text;
  }

 private:
  static std::string List(const std::string& heading, const std::deque<std::string>& actions) {
    if (actions.empty()) return "";
    std::string text = "\n" + heading + ":";
    for (const std::string& action : actions) text += "\n  " + action;
    return text;
  }

  int _length;
  std::deque<std::string> _lastActions;
  std::deque<std::string> _lastTries;
  bool _lookingForAWayOut = false;
  int _tries = 0;
};

}  // namespace velkaro
