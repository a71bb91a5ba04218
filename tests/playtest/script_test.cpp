// The commands of `playtest` other than auto.

#include "engine/io/preferences.h"
#include "playtest/playtest_fixture.h"

namespace velkaro {
namespace {

using testing::HasSubstr;

TEST_F(PlaytestTest, AScriptFileReachesTheTitleAndReportsWhatItFinds) {
  // The run is given DataFolder() by --data-dir and its two pref commands print these values, so
  // they are saved before it starts.
  Prefs().SetString("motto", "Hold the fence");
  Prefs().SetInt("nights", 12);
  Prefs().Save();
  WriteFileAtomically(Scratch("walk.txt"), R"(# Notes and blank lines are skipped.

      wait 0.1
      tree Splash
      tap-at 5 5
      key a
      wait-for EnterPanel
      pref motto
      pref nights
      shot pictures/title.png)");

  const Outcome run =
      Playtest(fmt::format("--seed 7 --size 320x180 --data-dir '{}' script walk.txt", DataFolder().string()));
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  // The tree of Splash prints first and the two preferences last. What stands between them is left
  // open.
  EXPECT_THAT(run.out, testing::StartsWith("Splash\n"));
  EXPECT_THAT(run.out, testing::EndsWith("Hold the fence\n12\n"));
  // A PNG file begins with the byte 0x89 and the letters PNG, so this tells a picture from an
  // empty or broken file.
  EXPECT_THAT(ReadFile(Scratch("pictures/title.png")), testing::StartsWith("\x89PNG"));
}

TEST_F(PlaytestTest, AFailedLineEndsTheScriptWithItsNumberAndReason) {
  // Each pair holds a script line that must fail and the start of the reason given for it.
  const std::pair<std::string, std::string> cases[] = {
      {"tap Nowhere", "'Nowhere' is missing"},
      {"text Nowhere", "'Nowhere' is missing"},
      {"tap SelAdShowModal", "'SelAdShowModal' is hidden"},
      {"tap-at 5", "Two numbers are needed"},
      {"wait soon", "\"soon\" is not a number"},
      {"type hello", "No text field has the keyboard"},
      {"dance", "There is no such command"},
      {"open Prefabs/Nowhere", "Cannot read"},
  };
  for (const auto& [line, reason] : cases) {
    // The bad line is the second of three. The tree after it would print if the script went on, so
    // the empty output below shows that it stopped there.
    const Outcome run = Playtest("script", fmt::format("wait-for EnterPanel\n{}\ntree\n", line));
    EXPECT_EQ(run.exitCode, 1) << line;
    EXPECT_THAT(run.errors, HasSubstr(fmt::format("Line 2 ({}): {}", line, reason)));
    EXPECT_EQ(run.out, "") << line;
  }
}

// The player leaves from the settings: what the script waits for never comes.
TEST_F(PlaytestTest, AWaitEndsAsTheGameQuits) {
  const Outcome run = Playtest("script", R"(wait-for EnterPanel
      tap EnterPanel/Screen/Setup
      tap SetupMobileModal/Content/ExitBtn
      tap Dialog/Content/OkBtn
      wait-for Nowhere
      tree)");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.errors, HasSubstr("Line 5 (wait-for Nowhere): The game has quit\n"));
  EXPECT_EQ(run.out, "");
}

TEST_F(PlaytestTest, AScriptOpensTheDialogsThatTheGameNeverOpens) {
  // The dialog is opened by its prefab path but addressed afterwards by its object name, the last
  // part of that path.
  const Outcome run = Playtest("script", R"(wait-for EnterPanel
      open Prefabs/Enter/ChangeConfigModal
      tap ChangeConfigModal/TableList/Viewport/Content/TbRole
      text ChangeConfigModal/ConfigList/Viewport/Content/#1/Id)");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.out, "1\n");
}

TEST_F(PlaytestTest, TheGameSpeaksTheLanguageAndPlaysByTheTablesThatAreGiven) {
  // The text stands in the Japanese column of a table in the given folder, so showing it takes
  // both options: --tables to read the file and --language to choose the column.
  WriteFileAtomically(Scratch("tables/common_tblanguage.csv"), "Id,Japanese\nloading.title,ちょっと待って\n");
  const Outcome run =
      Playtest("--language Japanese --tables tables script", "wait-for LoadPanel\ntext LoadPanel\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_THAT(run.out, HasSubstr("ちょっと待って"));
}

TEST_F(PlaytestTest, BadArgumentsAreRefusedWithTheReason) {
  WriteFileAtomically(Scratch("tables/common_tbzombie.csv"), "Id,Health\n7,lots\n");
  const std::pair<std::string, std::string> cases[] = {
      {"--size big script", "is not a size"},
      {"--language Latin script", "does not speak 'Latin'"},
      {"--tables tables script", "common_tbzombie.csv:2: column Health"},
      {"--loud script", "no option --loud"},
      {"script absent.txt", "absent.txt cannot be read"},
      {"gallery pictures no-such-tour", "No tour has"},
      {"juggle", "no command 'juggle'"},
  };
  ExpectRefused(cases);
}

}  // namespace
}  // namespace velkaro
