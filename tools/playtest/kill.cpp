#include "playtest/kill.h"

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ostream>
#include <random>
#include <regex>
#include <thread>

#include "app/preference_keys.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/lifetime/stat_data.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/ui/button.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kKillAt = "PLAYTEST_KILL_AT";
// A run that outlives this is killed anyway, and counts as stuck.
constexpr double kLongestRun = 300;
// Runs played for one kill at most, each with an earlier moment.
constexpr int kAttempts = 4;
// Between two looks at what the run has saved.
constexpr auto kLook = std::chrono::milliseconds(20);

// `Ending` kills on the last screen of an ending, the win's notice or the final score, while it is shown.
enum class KillKind { AnyMoment, Writing, Booking, Ending };
constexpr std::array<const char*, 4> kKindNames{"any", "writing", "booking", "ending"};
constexpr std::array<std::string_view, 2> kEndingScreens{"GamePassModal", "FailEndModal"};

[[noreturn]] void KillMyself() {
  ::kill(::getpid(), SIGKILL);
  std::abort();
}

// What the last whole preferences file on disk holds of the run.
struct Stored {
  // The day of the saved run; 0 when there is none.
  int day = 0;
  // Days of runs that the lifetime record has booked as over.
  int64_t bookedDays = 0;
};

int64_t BookedDays(const Json& values) {
  const Json* record = values.Find(kLifetimeRecordKey);
  if (!record || !record->IsString()) return 0;
  const Json stats = Json::Parse(record->AsString());
  const Json* days = stats.Find("dayCounter");
  return days ? days->AsInt64() : 0;
}

std::optional<Stored> ReadStored(const fs::path& folder) {
  const std::optional<std::string> text = TryReadFile(folder / "preferences.json");
  if (!text) return std::nullopt;
  const Json values = Json::Parse(*text).At("values");
  Stored stored{.bookedDays = BookedDays(values)};
  if (const Json* run = values.Find(kSavedRunKey); run && run->IsString()) {
    static const std::regex kDay(R"re("_day":\s*(\d+))re");
    std::smatch match;
    const std::string runText = run->AsString();
    if (std::regex_search(runText, match, kDay)) stored.day = ParseInt(match[1].str());
  }
  return stored;
}

// Kills this process while the nth preferences file of the folder is being written: as its draft appears.
class WriteKiller {
 public:
  WriteKiller(fs::path folder, int nth)
      : _thread([this, folder = std::move(folder), nth] { Watch(folder, nth); }) {}
  ~WriteKiller() {
    _stop = true;
    _thread.join();
  }

 private:
  void Watch(const fs::path& folder, int nth) {
    const int watcher = inotify_init1(IN_NONBLOCK);
    int watch = -1;
    int writes = 0;
    alignas(inotify_event) char buffer[4096];
    while (!_stop) {
      // The run's folder is made afresh as the run starts, and must be watched again.
      if (watch < 0) watch = inotify_add_watch(watcher, folder.c_str(), IN_CREATE | IN_DELETE_SELF);
      pollfd events{.fd = watcher, .events = POLLIN, .revents = 0};
      if (poll(&events, 1, watch < 0 ? 1 : 50) <= 0) continue;
      const ssize_t length = read(watcher, buffer, sizeof buffer);
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->mask & (IN_DELETE_SELF | IN_IGNORED)) watch = -1;
        if ((event->mask & IN_CREATE) && event->len > 0 &&
            std::string_view(event->name) == "preferences.json.new" && ++writes == nth)
          KillMyself();
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    close(watcher);
  }

  std::atomic<bool> _stop = false;
  std::thread _thread;
};

struct Kill {
  int index = 0;
  KillKind kind = KillKind::AnyMoment;
  uint64_t seed = 0;
  int difficulty = 1;
  std::string policy;
  std::string goal;
  // Seconds after the start, or the write to kill in.
  double seconds = 0;
  int write = 0;
};

// What the kill left, and whether it held.
struct Aftermath {
  bool killed = false;
  bool draftLeft = false;
  int savedDay = 0;
  int dayAfter = 0;
  bool booked = false;
  std::string fault;
};

Kill ChooseKill(int index, std::mt19937_64& random, uint64_t seed) {
  Kill kill{.index = index,
            .kind = static_cast<KillKind>(index % kKindNames.size()),
            .seed = seed + static_cast<uint64_t>(index)};
  kill.difficulty = std::uniform_int_distribution(1, 3)(random);
  const bool idle = std::uniform_int_distribution(0, 3)(random) == 0;
  kill.policy = idle ? "idle" : "good";
  kill.goal = std::uniform_int_distribution(0, 1)(random) == 0 ? "radio" : "antibody";
  // An idle run lasts about a second and a good one some seconds; most writes are the nightly saves.
  kill.seconds = std::uniform_real_distribution(0.05, idle ? 1.2 : 8.0)(random);
  kill.write = std::uniform_int_distribution(1, idle ? 30 : 120)(random);
  return kill;
}

std::string EnvironmentFor(const Kill& kill, const fs::path& runFolder) {
  if (kill.kind == KillKind::Writing) return fmt::format("write:{}:{}", kill.write, runFolder.string());
  if (kill.kind == KillKind::Booking) return "booking";
  if (kill.kind == KillKind::Ending) return "ending";
  return "";
}

// Plays the run in a child and kills it; gives what it had saved before that.
Aftermath KillRun(const Kill& kill, const fs::path& folder, const GameOptions& options) {
  const fs::path runFolder = folder / fmt::format("run{}", kill.seed);
  std::vector<std::string> arguments{fs::read_symlink("/proc/self/exe").string(),
                                     "--seed",
                                     std::to_string(kill.seed),
                                     "--data-dir",
                                     folder.string(),
                                     "--size",
                                     fmt::format("{}x{}", options.size.x, options.size.y),
                                     "auto",
                                     "--difficulty",
                                     std::to_string(kill.difficulty),
                                     "--policy",
                                     kill.policy,
                                     "--goal",
                                     kill.goal};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const std::string killAt = EnvironmentFor(kill, runFolder);
  const std::string log = (folder / "child.log").string();

  const pid_t child = fork();
  if (child < 0) throw Error("Cannot start a run to kill");
  if (child == 0) {
    if (!killAt.empty()) setenv(kKillAt, killAt.c_str(), 1);
    if (!freopen(log.c_str(), "w", stdout) || !freopen(log.c_str(), "a", stderr)) _exit(127);
    execv(argv.front(), argv.data());
    _exit(127);
  }

  Aftermath after;
  const auto start = Clock::now();
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    if ((kill.kind == KillKind::AnyMoment && elapsed >= kill.seconds) || elapsed > kLongestRun) {
      ::kill(child, SIGKILL);
      waitpid(child, &status, 0);
      if (elapsed > kLongestRun) after.fault = "the run neither ended nor reached the moment";
      break;
    }
    // Whatever is on disk was whole when it was renamed into place, and is a save that came before the kill.
    try {
      if (const std::optional<Stored> stored = ReadStored(runFolder)) {
        after.savedDay = stored->day > 0 ? std::max(after.savedDay, stored->day) : after.savedDay;
      }
    } catch (const Error& error) {
      after.fault = fmt::format("the preferences could not be read while the run played: {}", error.what());
    }
    std::this_thread::sleep_for(kLook);
  }
  after.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  if (!after.killed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0) && after.fault.empty())
    after.fault = fmt::format("the run failed on its own; see {}", log);
  after.draftLeft = fs::exists(runFolder / "preferences.json.new");
  return after;
}

// Boots the game on what the kill left, and goes on from the title through a day and a night.
void Check(const fs::path& runFolder, const GameOptions& options, Aftermath& after) {
  std::atomic<int> errors = 0;
  std::string firstError;
  const LogListener listener([&](const LogRecord& record) {
    if (record.IsError() && errors++ == 0) firstError = record.message;
  });
  GameOptions each = options;
  each.dataFolder = runFolder;
  GameDriver game;
  game.BootToTitle(each);
  for (const auto& file : fs::directory_iterator(runFolder)) {
    if (file.path().filename().string().find(".unreadable-") != std::string::npos)
      return void(after.fault = fmt::format("{} was not whole", file.path().filename().string()));
  }
  if (fs::exists(runFolder / "preferences.previous.json") && !fs::exists(runFolder / "preferences.json"))
    return void(after.fault = "the game fell back on the older copy");
  after.booked = Stats().dayCounter > 0;
  const std::shared_ptr<CampManager> run = GameManager::NowSave();
  const bool offered = game.At("EnterPanel/Screen/ContinueGame").Get<Button>().IsInteractable();
  if (after.booked && (run || offered))
    return void(after.fault = "a run booked as over is offered to continue");
  if (!run && after.savedDay > 0 && !after.booked)
    return void(after.fault = fmt::format("the run saved on day {} is lost", after.savedDay));
  if (run && run->Day() < after.savedDay)
    return void(after.fault =
                    fmt::format("the run is back on day {}, behind day {}", run->Day(), after.savedDay));
  if (run) {
    try {
      after.dayAfter = game.ContinueToNextMorning();
    } catch (const Error& error) {
      return void(after.fault = fmt::format("it did not go on: {}", error.what()));
    }
  }
  if (errors > 0)
    after.fault = fmt::format("{} errors were logged, the first: {}", errors.load(), firstError);
}

}  // namespace

bool PlayKills(int kills, const GameOptions& options, std::ostream& out) {
  std::mt19937_64 random(options.seed);
  int held = 0;
  for (int index = 0; index < kills; ++index) {
    Kill kill = ChooseKill(index, random, options.seed * 1000);
    const fs::path folder = options.dataFolder / fmt::format("kill{}", index);
    Aftermath after;
    // A run that ends before its moment is played again with the moment brought forward.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      fs::remove_all(folder);
      fs::create_directories(folder);
      after = KillRun(kill, folder, options);
      if (after.killed || !after.fault.empty() || kill.kind == KillKind::Booking ||
          kill.kind == KillKind::Ending)
        break;
      kill.seconds /= 2;
      kill.write = std::max(1, kill.write / 2);
    }
    if (after.fault.empty()) Check(folder / fmt::format("run{}", kill.seed), options, after);
    // Whatever the story or the score had left to show, the run had ended.
    if (after.fault.empty() && kill.kind == KillKind::Ending && after.killed && !after.booked)
      after.fault = "a run killed on its ending's last screen was not booked";
    held += after.fault.empty();
    out << fmt::format(
               R"({{"kill":{},"kind":"{}","seed":{},"difficulty":{},"policy":"{}","goal":"{}","at":"{}","killed":{},"draft_left":{},"saved_day":{},"booked":{},"day_after":{},"held":{},"fault":"{}"}})",
               index, kKindNames[static_cast<size_t>(kill.kind)], kill.seed, kill.difficulty, kill.policy,
               kill.goal,
               kill.kind == KillKind::AnyMoment ? fmt::format("{:.2f} s", kill.seconds)
               : kill.kind == KillKind::Writing ? fmt::format("write {}", kill.write)
                                                : kKindNames[static_cast<size_t>(kill.kind)],
               after.killed, after.draftLeft, after.savedDay, after.booked, after.dayAfter,
               after.fault.empty(), ReplaceAll(after.fault, "\"", "'"))
        << std::endl;
  }
  out << fmt::format("{} of {} kills held", held, kills) << std::endl;
  return held == kills;
}

std::shared_ptr<void> ArmSelfKill() {
  const char* request = std::getenv(kKillAt);
  if (!request) return nullptr;
  const std::string what = request;
  if (what == "booking") {
    // The lifetime record says so as it is stored: a run is booked once its days count.
    return std::make_shared<LogListener>([](const LogRecord& record) {
      constexpr std::string_view kSaved = "stat_data saved.";
      if (!record.message.starts_with(kSaved)) return;
      const Json stats = Json::Parse(std::string_view(record.message).substr(kSaved.size()));
      const Json* days = stats.Find("dayCounter");
      if (days && days->AsInt64() > 0) KillMyself();
    });
  }
  if (what == "ending") {
    Driver::AfterEachFrame() = [] {
      const Ref<CanvasUi> canvas = FindCanvas();
      const Ref<Object> top = canvas ? canvas->TopWindow() : Ref<Object>();
      if (top && std::ranges::find(kEndingScreens, top->Name()) != kEndingScreens.end()) KillMyself();
    };
    return nullptr;
  }
  const std::vector<std::string> parts = Split(what, ':');
  if (parts.size() < 3 || parts[0] != "write")
    throw Error("{}={} is no moment to be killed at", kKillAt, what);
  const fs::path folder = what.substr(parts[0].size() + parts[1].size() + 2);
  return std::make_shared<WriteKiller>(folder, ParseInt(parts[1]));
}

}  // namespace velkaro
