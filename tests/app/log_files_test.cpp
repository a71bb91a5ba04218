/*
 * Checks the daily text files that receive warnings, errors and diagnostic lines, each sort in its
 * own folder. Tests write through the logging functions or directly through Logs(), then read the
 * day's file back with Day, which turns a missing file into empty text. The clock is moved by hand
 * to reach the next day's file.
 */
#include "app/log_files.h"

#include <fstream>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "support/fresh_test.h"

namespace velkaro {
namespace {

class LogFilesTest : public FreshTest {
 protected:
  // The fixed clock starts on 28 May 2026, at 20:27.
  LogFilesTest() { Logs(); }

  static std::string Day(std::string_view folder, std::string_view date = "2026-05-28") {
    return TryReadFile(DataFolder() / fmt::format("Debug/{}/{}.txt", folder, date)).value_or("");
  }
};

TEST_F(LogFilesTest, WarningsAndErrorsGoToTheFileOfTheirDay) {
  LogInfo("chatter");
  // An info line must not even create the folder.
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / "Debug"));

  LogWarning("a \"first\"\nwarning");
  EXPECT_EQ(Day("Error"),
            R"({"condition":"a \"first\"\nwarning","stackTrace":"","type":2,"time":"2026-05-28 20:27",)"
            R"("ver":"","deviceUniqueIdentifier":"","deviceName":"","operatingSystem":"",)"
            R"("systemMemorySize":0,"deviceModel":""})"
            "\n\n");

  Logs().SetDevice({"1.2", "shed", "Linux", 512, "PC"});
  // Four hours after 20:27 it is 00:27 on 29 May, so the next record goes to a new file.
  Clock().Advance(4 * 3600);
  // The \xff byte is not valid UTF-8, yet the record has to parse as JSON.
  LogException(std::runtime_error("broken \xff byte"));
  TakeErrors();
  const Json record = Json::Parse(Day("Error", "2026-05-29"));
  EXPECT_EQ(record.At("type").AsInt(), 4);
  EXPECT_EQ(record.At("ver").AsString(), "1.2");
  EXPECT_EQ(record.At("deviceName").AsString(), "shed");
  EXPECT_EQ(record.At("systemMemorySize").AsInt(), 512);
}

TEST_F(LogFilesTest, LinesFromManyThreadsStayWhole) {
  constexpr size_t kLength = 20'000;  // longer than a stream's buffer
  {
    std::vector<std::jthread> writers;
    for (const char letter : {'a', 'b', 'c', 'd'}) {
      writers.emplace_back([&logs = Logs(), letter] {
        for (int i = 0; i < 25; ++i) logs.WriteDiagnostic(std::string(kLength, letter));
      });
    }
  }
  // The writers were joined at the end of the block above, so the file is complete: 4 threads
  // times 25 lines. No line contains a space, so splitting into words yields whole lines.
  const std::vector<std::string> lines = SplitWords(Day("Log"));
  EXPECT_EQ(lines.size(), 100);
  EXPECT_TRUE(
      std::ranges::all_of(lines, [](const auto& line) { return line == std::string(kLength, line[0]); }));
}

TEST_F(LogFilesTest, WhatCannotBeWrittenIsDroppedQuietly) {
  // A plain file with the folder's name keeps the folder from being created.
  std::ofstream(DataFolder() / "Debug") << "a file where the folder should be";
  EXPECT_NO_THROW(Logs().WriteDiagnostic("lost"));
}

}  // namespace
}  // namespace velkaro
