#pragma once

// Runs `playtest` as a program, as a developer does.

#include <sys/wait.h>

#include <gmock/gmock.h>

#include <cstdlib>
#include <span>
#include <utility>

#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "support/fresh_test.h"

namespace velkaro {

namespace fs = std::filesystem;

// Runs a shell command whose errors go to `errors`, and gives its exit code. Under the sanitizers the leak
// checker's own tracer now and then crashes as a busy machine winds a process's threads down, which says
// nothing of the game: such a run is made once more.
inline int RunCommand(const std::string& command, const fs::path& errors) {
  int status = std::system(command.c_str());
  const auto code = [&status] { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; };
  if (code() != 0 &&
      ReadFile(errors).find("LeakSanitizer has encountered a fatal error") != std::string::npos)
    status = std::system(command.c_str());
  return code();
}

class PlaytestTest : public FreshTest {
 protected:
  struct Outcome {
    int exitCode;
    std::string out;
    std::string errors;
  };

  // In the scratch folder, with `input` as the standard input.
  Outcome Playtest(std::string_view arguments, std::string_view input = {}) const {
    WriteFileAtomically(Scratch("in"), input);
    const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("playtest");
    const std::string command = fmt::format("cd '{}' && '{}' {} <in >out 2>errors", Scratch("").string(),
                                            program.string(), arguments);
    const int exitCode = RunCommand(command, Scratch("errors"));
    return {exitCode, ReadFile(Scratch("out")), ReadFile(Scratch("errors"))};
  }
  fs::path Scratch(std::string_view name) const { return _scratch.Path() / name; }

  // The lines of JSON that a run of the program printed, one a run; the run must succeed.
  std::vector<Json> JsonLines(std::string_view arguments) const {
    const Outcome run = Playtest(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    std::vector<Json> lines;
    for (const std::string& line : Split(run.out, '\n')) {
      if (!line.empty()) lines.push_back(Json::Parse(line));
    }
    return lines;
  }

  // Each set of arguments fails, saying why in words that hold the reason given beside it.
  void ExpectRefused(std::span<const std::pair<std::string, std::string>> cases) const {
    for (const auto& [arguments, reason] : cases) {
      const Outcome run = Playtest(arguments);
      EXPECT_EQ(run.exitCode, 1) << arguments;
      EXPECT_THAT(run.errors, testing::HasSubstr(reason)) << arguments;
    }
  }

 private:
  TempFolder _scratch;
};

}  // namespace velkaro
