#include "playtest/monkey.h"

#include <array>
#include <chrono>
#include <map>
#include <mutex>
#include <ostream>
#include <random>

#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "driver/prepared_runs.h"
#include "engine/app/screen.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"
#include "playtest/monkey_trace.h"

namespace velkaro {
namespace {

// Without a day or the title for this many steps, the monkey looks for a way out.
constexpr int kPatience = 150;
// The longest a night, its results and a run's ending may keep the day away once the monkey only waits and
// answers, in game time: a night goes by it, and the popups that the monkey's taps open slow it down. A night
// whose survivors have all fallen lasts until a lone zombie has worn the house down, some 300 s for a house
// of 3,000 points, and the loss screen may give it a second go.
constexpr double kLongestWayHome = 900;
// The same in real time, for a clock that stands still: five times as long, as a popup of the night slows
// the game to a fifth.
constexpr double kLongestRealWayHome = kLongestWayHome * 5;

struct Failure : Error {
  using Error::Error;
};

enum class Start { Title, NewRun, LateRun };
constexpr std::array kStartNames{"title", "new run", "late run"};

constexpr std::array<std::string_view, 14> kKeys{"escape", "return", "space", "keypad enter", "w",    "a",
                                                 "s",      "d",      "up",    "down",         "left", "right",
                                                 "tab",    "r"};
constexpr std::string_view kEndDay = "DayPanel/EndButton";
constexpr std::string_view kGoToNight = "FightConfirmModal/Content/OkBtn";
constexpr std::array<std::string_view, 2> kHomeButtons{kEndDay, "EnterPanel/Screen/NewGame"};
// Not "Again": the walkthrough would start over.
constexpr std::array<std::string_view, 10> kWayOutNames{"Close", "Back",  "Cancel", "Ok",     "Resume",
                                                        "Next",  "Enter", "Start",  "Return", "Exit"};

// The first error logged, from whichever thread.
class ErrorCatcher {
 public:
  ErrorCatcher()
      : _listener([this](const LogRecord& record) {
          if (!record.IsError()) return;
          const std::lock_guard lock(_mutex);
          if (_first.empty()) _first = record.message;
        }) {}

  std::string First() {
    const std::lock_guard lock(_mutex);
    return _first;
  }

 private:
  std::mutex _mutex;
  std::string _first;
  LogListener _listener;
};

struct Tally {
  std::map<std::string, int> actions;
  std::array<int, 3> starts{};
  int nights = 0;
  int days = 0;
  int titles = 0;
  int quits = 0;
  int rescues = 0;
  bool wasHome = false;
  bool wasNight = false;
};

class Monkey {
 public:
  Monkey(const GameOptions& options, int steps, int trace)
      : _options(options), _steps(steps), _trace(trace), _random(options.seed) {
    // Each boot keeps what the last one stored.
    if (_options.dataFolder.empty()) _options.dataFolder = DataFolder();
  }

  void Play(std::ostream& out) {
    const auto began = std::chrono::steady_clock::now();
    try {
      PlaySegments();
    } catch (const Failure&) {
      Summarize(out, "failed", began);
      throw;
    }
    Summarize(out, "clean", began);
  }

 private:
  void PlaySegments() {
    // Short runs still see every start.
    const int segment = std::clamp(_steps / 3, 50, 1500);
    auto start = static_cast<Start>(_options.seed % 3);
    while (_step < _steps) {
      Begin(start);
      const int end = std::min(_steps, _step + Uniform(segment / 2, segment * 3 / 2));
      while (_step < end) Act();
      start = static_cast<Start>((static_cast<int>(start) + 1) % 3);
    }
  }

  void Summarize(std::ostream& out, std::string_view outcome,
                 std::chrono::steady_clock::time_point began) const {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    out << fmt::format(
        "monkey: {} of {} steps {} on seed {} in {:.0f} s; starts: {} from the title, {} new runs, "
        "{} late runs; {} nights; came back to a day {} times and to the title {} times; the game quit {} "
        "times; {} screens were left by the usual ways out\n",
        _step, _steps, outcome, _options.seed, seconds, _tally.starts[0], _tally.starts[1], _tally.starts[2],
        _tally.nights, _tally.days, _tally.titles, _tally.quits, _tally.rescues);
    std::string actions;
    for (const auto& [name, count] : _tally.actions) actions += fmt::format(" {} {},", name, count);
    if (!actions.empty()) actions.pop_back();
    out << "actions:" << actions << std::endl;
  }

  int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }
  float Uniform(float low, float high) { return std::uniform_real_distribution(low, high)(_random); }
  bool Chance(float p) { return Uniform(0.0f, 1.0f) < p; }
  Vec2 AnyPoint() { return {Uniform(0.0f, Screen().Size().x), Uniform(0.0f, Screen().Size().y)}; }

  // A screen with no way out is not the doing of the tries to find one.
  [[noreturn]] void Fail(std::string_view what, bool mayBeATry = true) const {
    throw Failure("The monkey failed at step {} of seed {}: {}{}", _step, _options.seed, what,
                  _trace.Text(mayBeATry));
  }

  // What lies under a point, for the trace.
  static std::string Under(Vec2 point) {
    const Ref<Object> target = Pointer().PressTargetAt(point);
    return fmt::format("{:.0f},{:.0f} ({})", point.x, point.y, target ? target->Path() : "nothing");
  }

  // Kept for the trace that a failure prints, with the clock's rate at the time.
  void Note(std::string_view what) { _trace.Note(fmt::format("{} at {}: {}", _step, Time().Scale(), what)); }

  void Check() {
    if (const std::string error = _errors.First(); !error.empty())
      Fail(fmt::format("the game logged: {}", error));
    if (!Screen().IsQuitting()) return;
    if (!Screen().FatalError().empty()) Fail(fmt::format("the game quit: {}", Screen().FatalError()));
    // The player may leave from a menu: the game starts again.
    ++_tally.quits;
    Boot();
  }

  // As a new launch, with a clock of its own: a stored run's names were drawn by the clock of an earlier
  // one, and the same clock would draw them again.
  void Boot() {
    GameOptions options = _options;
    options.seed = _random();
    _driver.BootToTitle(options);
    _sinceHome = 0;
  }

  // The real way into a stored run.
  void Continue() {
    for (const char* button :
         {"EnterPanel/Screen/ContinueGame", "Dialog/Content/OkBtn", "StartGamePanel/Start"}) {
      _driver.WaitUntil(
          [&] {
            return _driver.IsShown(button) && _driver.At(button).Get<Widget>().ShownOpacity() > 0.95f &&
                   _driver.At(button).Get<Control>().IsInteractable();
          },
          30, button);
      _driver.Tap(button);
    }
  }

  void Begin(Start start) {
    try {
      ++_tally.starts[static_cast<size_t>(start)];
      Boot();
      if (start != Start::Title) {
        if (start == Start::LateRun) {
          StartLateRun();
          // Whoever has come this far has been through the walkthroughs.
          for (const std::string_view walkthrough : {kDayGuideDoneKey, kNightGuideDoneKey})
            PersistentData::SetBool(walkthrough, true);
          PersistentData::Save();
        } else {
          StartNewRun();
        }
        SaveAndLeaveRun();
        Boot();
        Continue();
      }
    } catch (const Failure&) {
      throw;
    } catch (const std::exception& error) {
      Fail(fmt::format("the {} could not begin: {}", kStartNames[static_cast<size_t>(start)], error.what()));
    }
    Check();
  }

  // A day or the title, with nothing over it: a tap on its main button would reach it.
  bool IsHome() const {
    return std::ranges::any_of(kHomeButtons, [&](std::string_view path) {
      if (!_driver.IsShown(path)) return false;
      const Object& button = _driver.At(path);
      const Ref<Object> target = Pointer().PressTargetAt(button.AsWidget()->VisibleRect().Center());
      return target && target->IsWithin(button);
    });
  }

  void Count(const std::string& action) {
    ++_tally.actions[action];
    ++_step;
    Check();
    const bool night = _driver.IsShown("NightPanel");
    _tally.nights += night && !_tally.wasNight;
    _tally.wasNight = night;
    if (!IsHome()) {
      _tally.wasHome = false;
      if (++_sinceHome >= kPatience) Rescue();
      return;
    }
    if (!_tally.wasHome) _driver.IsShown(kEndDay) ? ++_tally.days : ++_tally.titles;
    _tally.wasHome = true;
    _sinceHome = 0;
  }

  // What a player can tap now: the shown controls of the screen canvas, with the middle of each.
  // Taps may take any of them away, so they are held by references that notice.
  std::vector<std::pair<Ref<Object>, Vec2>> Controls() const {
    std::vector<std::pair<Ref<Object>, Vec2>> controls;
    const Rect screen{Vec2(0), Screen().Size()};
    for (const CanvasRoot* canvas : CanvasRoot::All()) {
      if (canvas->IsInWorld()) continue;
      for (const CanvasRoot::Item& item : canvas->Items()) {
        Object& object = *item.object;
        const Widget* widget = object.AsWidget();
        if (!widget || item.ignoresPointer || !object.Has<Control>() || !object.IsActive() ||
            object.IsDoomed() || widget->ShownOpacity() < 0.01f)
          continue;
        const Rect rect = widget->VisibleRect().Intersection(screen);
        if (!rect.IsEmpty()) controls.emplace_back(object, rect.Center());
      }
    }
    return controls;
  }

  void Act() {
    try {
      ActAtRandom();
    } catch (const Failure&) {
      throw;
    } catch (const std::exception& error) {
      Fail(error.what());
    }
  }

  void ActAtRandom() {
    if (Input().IsTyping() && Chance(0.5f)) {
      static constexpr std::array<std::string_view, 4> kWords{"Ash", "7", "北门", "  "};
      const std::string_view word = kWords[static_cast<size_t>(Uniform(0, 3))];
      Note(fmt::format("type '{}'", word));
      _driver.Type(word);
      return Count("type");
    }
    const int roll = Uniform(0, 99);
    // Among so many buttons those that end the day would seldom be hit, and the nights would go unseen.
    if (roll < 3 && _driver.IsShown(kEndDay)) {
      Note("end the day");
      TapMiddle(kEndDay);
      _driver.Wait(1);
      if (_driver.IsShown(kGoToNight) && Chance(0.8f)) TapMiddle(kGoToNight);
      return Count("end-day");
    }
    if (roll < 42) {
      TapAnyControl();
      return Count("tap");
    }
    if (roll < 54) {
      const Vec2 point = AnyPoint();
      Note("tap " + Under(point));
      _driver.TapAt(point);
      return Count("tap-anywhere");
    }
    if (roll < 57) {
      // Here and in a drag, drawn in the order that earlier builds drew them, so that old seeds replay.
      const float seconds = Uniform(0.3f, 1.5f);
      const Vec2 point = AnyPoint();
      Note(fmt::format("hold {:.1f} s at {}", seconds, Under(point)));
      _driver.TapAt(point, seconds);
      return Count("hold");
    }
    if (roll < 65) {
      const Vec2 to = AnyPoint();
      const Vec2 from = AnyPoint();
      Note(fmt::format("drag from {} to {:.0f},{:.0f}", Under(from), to.x, to.y));
      _driver.Drag(from, to);
      return Count("drag");
    }
    if (roll < 73) {
      const std::string_view key = kKeys[static_cast<size_t>(Uniform(0, static_cast<int>(kKeys.size()) - 1))];
      Note(fmt::format("key {}", key));
      _driver.Key(key);
      return Count("key");
    }
    if (roll < 81) {
      const int button = Uniform(0, static_cast<int>(PadButton::Count) - 1);
      Note(fmt::format("pad button {}", button));
      _driver.Press(static_cast<PadButton>(button));
      return Count("pad");
    }
    if (roll < 85) {
      const auto axis = static_cast<PadAxis>(Uniform(0, static_cast<int>(PadAxis::Count) - 1));
      const bool trigger = axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger;
      const float tilt = Uniform(trigger ? 0.0f : -1.0f, 1.0f);
      const float seconds = Uniform(0.1f, 1.0f);
      Note(fmt::format("tilt axis {} to {:.2f} for {:.1f} s", static_cast<int>(axis), tilt, seconds));
      _driver.Tilt(axis, tilt);
      _driver.Wait(seconds);
      _driver.Tilt(axis, 0);
      return Count("stick");
    }
    if (roll < 97) {
      const float seconds = Uniform(0.1f, 3.0f);
      Note(fmt::format("wait {:.1f} s", seconds));
      _driver.Wait(seconds);
      return Count("wait");
    }
    const float seconds = Uniform(5.0f, 30.0f);
    Note(fmt::format("wait {:.1f} s", seconds));
    _driver.Wait(seconds);
    Count("long-wait");
  }

  void TapMiddle(std::string_view path) {
    _driver.TapAt(_driver.At(path).AsWidget()->VisibleRect().Center());
  }

  void TapAnyControl() {
    const auto controls = Controls();
    if (controls.empty()) {
      const Vec2 point = AnyPoint();
      Note("tap " + Under(point));
      return _driver.TapAt(point);
    }
    const Vec2 middle =
        controls[static_cast<size_t>(Uniform(0, static_cast<int>(controls.size()) - 1))].second;
    Note("tap " + Under(middle));
    _driver.TapAt(middle);
  }

  bool TryWayOut() {
    for (const auto& [object, middle] : Controls()) {
      if (!object) continue;
      const std::string& name = object->Name();
      if (std::ranges::any_of(kWayOutNames,
                              [&](std::string_view word) { return name.find(word) != name.npos; })) {
        Note("way out: tap " + Under(middle));
        _driver.TapAt(middle);
        _driver.Wait(1);
        Check();
        if (IsHome()) return true;
      }
    }
    return false;
  }

  // Escape, back, a button that closes or goes on, and then time and taps: a night and its results end by
  // themselves, or with a tap.
  void Rescue() {
    const auto home = [&] {
      Check();
      return IsHome();
    };
    Note("looks for a way out");
    _trace.LookForAWayOut(true);
    for (int attempt = 0; attempt < 5; ++attempt) {
      _driver.Key("escape");
      _driver.Wait(1);
      if (home()) break;
      _driver.Press(PadButton::East);
      _driver.Wait(1);
      if (home()) break;
      if (TryWayOut()) break;
    }
    const double gameBegan = Time().Precise(TimeKind::Game);
    const double realBegan = Time().Precise(TimeKind::Real);
    while (!home()) {
      const double game = Time().Precise(TimeKind::Game) - gameBegan;
      const double real = Time().Precise(TimeKind::Real) - realBegan;
      if (game >= kLongestWayHome || real >= kLongestRealWayHome)
        Fail(fmt::format(
                 "stuck: no input leads back to a day or the title in {:.0f} s of game time and {:.0f} s "
                 "of real time, after {} taps that looked for one; the clock runs at {}; shown:\n{}",
                 game, real, _trace.Tries(), Time().Scale(), Shown()),
             false);
      _driver.Wait(5);
      if (!TryWayOut()) TapAnyControl();
    }
    _trace.LookForAWayOut(false);
    ++_tally.rescues;
    _sinceHome = 0;
  }

  // The canvas's shown panels and dialogs.
  std::string Shown() const {
    std::string names;
    for (const auto& child : _driver.Canvas().OwnedChildren()) {
      if (child->IsActive() && !child->IsDoomed() && _driver.IsShown(child->Name()))
        names += "  " + child->Name() + "\n";
    }
    std::string controls;
    for (const auto& [object, middle] : Controls())
      controls += fmt::format("  {} at {:.0f},{:.0f}\n", object->Path(), middle.x, middle.y);
    return names + "and these controls:\n" + controls;
  }

  GameOptions _options;
  int _steps;
  MonkeyTrace _trace;
  std::mt19937_64 _random;
  GameDriver _driver;
  ErrorCatcher _errors;
  Tally _tally;
  int _step = 0;
  int _sinceHome = 0;
};

}  // namespace

void PlayMonkey(int steps, int trace, const GameOptions& options, std::ostream& out) {
  if (steps < 1) throw Error("The monkey needs at least one step");
  if (trace < 0) throw Error("The monkey cannot keep fewer than no actions");
  Monkey(options, steps, trace).Play(out);
}

}  // namespace velkaro
