// Installs the game into a prefix of its own and starts it from there, as a player's copy is started: from
// another folder, with none of the build beside it.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "driver/temp_folder.h"
#include "engine/io/files.h"
#include "support/fresh_test.h"

namespace velkaro {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

// Where the test programs are, the build's own programs are too.
fs::path BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

int Shell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Installed once for all the tests of a program.
const fs::path& Prefix() {
  static const TempFolder prefix;
  static const int installed = Shell(fmt::format("cmake --install '{}' --prefix '{}' >/dev/null",
                                                 BuildFolder().string(), prefix.Path().string()));
  EXPECT_EQ(installed, 0);
  return prefix.Path();
}

class InstalledGameTest : public FreshTest {
 protected:
  fs::path Scratch(std::string_view name) const { return _scratch.Path() / name; }

 private:
  TempFolder _scratch;
};

TEST_F(InstalledGameTest, TheMenuEntryStartsTheInstalledProgramAndShowsItsIcon) {
  const std::string entry = ReadFile(Prefix() / "share/applications/velkaro.desktop");
  EXPECT_THAT(entry, StartsWith("[Desktop Entry]\n"));
  EXPECT_THAT(entry, HasSubstr(fmt::format("\nExec=\"{}\"\n", (Prefix() / "bin/velkaro").string())));
  EXPECT_THAT(entry, HasSubstr("\nIcon=velkaro\n"));
  // What a desktop reads of the entry, it reads by the freedesktop rules.
  EXPECT_EQ(Shell(fmt::format("desktop-file-validate '{}'",
                              (Prefix() / "share/applications/velkaro.desktop").string())),
            0);
  const fs::path icons = Prefix() / "share/icons/hicolor";
  EXPECT_THAT(ReadFile(icons / "scalable/apps/velkaro.svg"), StartsWith("<svg"));
  for (const char* size : {"48x48", "128x128", "256x256"})
    EXPECT_THAT(ReadFile(icons / size / "apps/velkaro.png"), StartsWith("\x89PNG")) << size;
  EXPECT_EQ(Shell(fmt::format("'{}' --version >/dev/null", (Prefix() / "bin/velkaro").string())), 0);
}

// The game passes over a sound or picture that is missing, so what is left out is found here. The tables and
// texts are installed as the build generates them, not as the sheets they are made from.
TEST_F(InstalledGameTest, EveryFileOfTheContentIsInstalledButTheSheetsOfTheTables) {
  const fs::path content = Prefix() / "share/velkaro";
  int files = 0;
  for (const char* folder : {"assets", "generated"}) {
    for (const auto& file : fs::recursive_directory_iterator(BuildFolder() / folder)) {
      if (!file.is_regular_file() || file.path().extension() == ".csv") continue;
      const fs::path relative = file.path().lexically_relative(BuildFolder());
      EXPECT_TRUE(fs::is_regular_file(content / relative)) << relative;
      ++files;
    }
  }
  EXPECT_GT(files, 1000);
}

TEST_F(InstalledGameTest, TheInstalledProgramOpensItsWindowAndBootsOnItsOwnContent) {
  const fs::path program = Prefix() / "bin/velkaro";
  const pid_t game = fork();
  if (game == 0) {
    setenv("XDG_DATA_HOME", Scratch("").c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    // Under the sanitizers, what the video drivers keep at exit is not the game's to free.
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
    if (chdir("/") == 0) execl(program.c_str(), program.c_str(), nullptr);
    _exit(127);
  }
  // The player is logged in after the logos and the tables, on the way to the title.
  const fs::path loggedIn = Scratch("velkaro/profile.txt");
  int status = 0;
  bool exited = false;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (!fs::exists(loggedIn) && !exited && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    exited = waitpid(game, &status, WNOHANG) == game;
  }
  EXPECT_FALSE(exited) << "The game quit by itself";
  EXPECT_TRUE(fs::exists(loggedIn));
  if (!exited) {
    // As when the window is closed.
    kill(game, SIGTERM);
    waitpid(game, &status, 0);
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const fs::path errors = Scratch("velkaro/Debug/Error");
  if (fs::exists(errors)) {
    for (const auto& file : fs::directory_iterator(errors)) ADD_FAILURE() << ReadFile(file.path());
  }
}

TEST_F(InstalledGameTest, TheInstalledContentCarriesTheGameToTheTitle) {
  // The headless player, put where the game is, finds only what the install put there.
  const fs::path player = Prefix() / "bin/playtest";
  fs::copy_file(BuildFolder() / "playtest", player, fs::copy_options::overwrite_existing);
  WriteFileAtomically(Scratch("walk.txt"),
                      fmt::format("wait-for EnterPanel\nshot {}\n", Scratch("title.png").string()));
  // Under the sanitizers the leak check at the exit of a game that quits seconds after it starts has crashed
  // the checker itself ("Tracer caught signal 11"); the tests that play longer check for leaks.
  const int exitCode =
      Shell(fmt::format("cd / && LSAN_OPTIONS=detect_leaks=0 '{}' --size 640x360 script '{}' >'{}' 2>&1",
                        player.string(), Scratch("walk.txt").string(), Scratch("out").string()));
  EXPECT_EQ(exitCode, 0) << ReadFile(Scratch("out"));
  EXPECT_THAT(ReadFile(Scratch("title.png")), StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace velkaro
