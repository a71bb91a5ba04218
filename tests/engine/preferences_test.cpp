/*
 * Checks that saved preferences survive a killed writer, a damaged file, a full disk and a folder
 * in the way. Store saves a round number with a long string made from it, so that a reader can
 * tell whether both come from the same save. A newly made Preferences reads what is on disk, apart
 * from the one that Prefs() returns.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/core/random.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/io/sha1.h"
#include "support/fresh_test.h"

namespace velkaro {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public FreshTest {
 protected:
  static void Store(Preferences& prefs, int round) {
    prefs.SetInt("round", round);
    // Round 27 gives 20000 times the letter b, as round 1 does.
    prefs.SetString("run", std::string(20000, static_cast<char>('a' + round % 26)));
    prefs.Save();
  }

  // A process that saves round after round. It is well under way on return, however busy the machine is.
  static pid_t StartWriter(int firstRound) {
    std::array<int, 2> underWay{};
    EXPECT_EQ(pipe(underWay.data()), 0);
    const pid_t writer = fork();
    // The child must never leave this block, or it would go on running the test as a second
    // process. It saves until it is killed.
    if (writer == 0) {
      Preferences prefs;
      Store(prefs, firstRound);
      // Closing the last write end is the signal: the parent's read then returns 0, once the first
      // save is done.
      close(underWay[1]);
      for (int round = firstRound + 1;; ++round) Store(prefs, round);
    }
    // With the parent's own copy still open, the read below would never come to an end.
    close(underWay[1]);
    char nothing = 0;
    EXPECT_EQ(read(underWay[0], &nothing, 1), 0);
    close(underWay[0]);
    return writer;
  }
};

TEST_F(PreferencesTest, AWriterKilledAtAnyMomentLeavesOneWholeVersion) {
  RandomStream random(1);
  Store(Prefs(), 0);
  int reached = 0;
  for (int kills = 0; kills < 200; ++kills) {
    const pid_t writer = StartWriter(reached + 1);
    // A different pause each time, up to 15 milliseconds, lets the kill fall at different points
    // of a save.
    usleep(static_cast<useconds_t>(random.Range(0, 15000)));
    kill(writer, SIGKILL);
    // The writer has to be gone before the file is read.
    waitpid(writer, nullptr, 0);

    const Preferences prefs;
    const int round = prefs.GetInt("round", -1);
    // Greater, not equal: the writer began one round higher and had saved that before the kill.
    ASSERT_GT(round, reached);
    reached = round;
    ASSERT_EQ(prefs.GetString("run"), std::string(20000, static_cast<char>('a' + round % 26)));
  }
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndThePreviousCopyUsed) {
  Store(Prefs(), 1);
  // The second save leaves the first as the previous copy, which is what the damaged file falls
  // back to.
  Store(Prefs(), 2);
  const fs::path file = DataFolder() / "preferences.json";
  std::string damaged = ReadFile(file);
  // The middle falls in the long string, where this turns a c into a b. The file still parses, so
  // only the checksum can tell.
  damaged[damaged.size() / 2] ^= 1;
  std::ofstream(file) << damaged;

  Restart();
  EXPECT_EQ(Prefs().GetInt("round"), 1);
  Store(Prefs(), 3);
  EXPECT_TRUE(std::ranges::any_of(fs::directory_iterator(DataFolder()),
                                  [&](const auto& kept) { return ReadFile(kept) == damaged; }));
  EXPECT_EQ(Preferences().GetInt("round"), 3);
}

// A file that holds no values, or none that its checksum vouches for, counts as damaged too, even when the
// checksum is that of an empty store.
TEST_F(PreferencesTest, AFileWithoutItsValuesIsSetAsideAndThePreviousCopyUsed) {
  const fs::path file = DataFolder() / "preferences.json";
  // The checksum that would be right for a store without values, so the cases that carry it must
  // fail for their missing or null values. The last case has the right checksum for a list, which
  // is no store either.
  const std::string emptyStore = Sha1Hex("{}");
  for (const std::string& text :
       {std::string("[1]"), std::string(R"({"values":{}})"), std::string(R"({"checksum":5,"values":{}})"),
        fmt::format(R"({{"checksum":"{}"}})", emptyStore),
        fmt::format(R"({{"checksum":"{}","values":null}})", emptyStore),
        fmt::format(R"({{"checksum":"{}","values":[]}})", Sha1Hex("[]"))}) {
    Store(Prefs(), 1);
    Store(Prefs(), 2);
    std::ofstream(file) << text;
    Restart();
    EXPECT_EQ(Prefs().GetInt("round"), 1) << text;
    EXPECT_EQ(ReadFile(Prefs().SetAsideOnOpening()), text);
  }
}

TEST_F(PreferencesTest, AFullDiskLeavesTheOldFileWholeAndSaysSo) {
  Store(Prefs(), 1);
  rlimit unlimited{};
  getrlimit(RLIMIT_FSIZE, &unlimited);
  // Only the soft limit drops, so that it can be raised again. At 1000 bytes the long string
  // cannot be written.
  const rlimit full{1000, unlimited.rlim_max};
  // By default this signal ends the process; ignored, it lets the write fail with an error.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  Prefs().SetInt("round", 2);
  const bool saved = Prefs().Save();
  // Put back before any check, since the limit holds for every file this process writes.
  setrlimit(RLIMIT_FSIZE, &unlimited);

  EXPECT_FALSE(saved);
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(Preferences().GetInt("round"), 1);
  EXPECT_FALSE(std::ranges::any_of(fs::directory_iterator(DataFolder()),
                                   [](const auto& left) { return left.path().extension() == ".new"; }));
  // The failed save loses nothing in memory: round 2 is still there to be saved.
  EXPECT_TRUE(Prefs().Save());
  EXPECT_EQ(Preferences().GetInt("round"), 2);
}

// The draft is written whole, and then it cannot take the file's place.
TEST_F(PreferencesTest, AFileWhoseNameAFolderTookLeavesNoDraftBehind) {
  const fs::path file = DataFolder() / "taken.json";
  // A file cannot be renamed over a folder, so the last step of the write is the one that fails.
  fs::create_directories(file / "inside");
  EXPECT_THROW(WriteFileAtomically(file, "text"), std::exception);
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_FALSE(fs::exists(file.string() + ".new"));
}

}  // namespace
}  // namespace velkaro
