// glimmox-read run as a child process: its command line, and what it prints of the reference
// game.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/drive/ChildProcess.h"
#include "screen/MouseInput.h"

namespace {

struct ReadRun {
  bool ended = false;
  DWORD exitCode = 0;
  std::string output;  // standard output and error
};

ReadRun RunRead(const std::vector<std::string>& args) {
  ReadRun run;
  const std::string out = TempFile("rd");
  ChildProcess read;
  EXPECT_TRUE(read.Start(WindowsPath(GLIMMOX_READ_EXE), args, out)) << read.StartError();
  run.ended = read.Wait(30000, &run.exitCode);
  read.Kill();
  run.output = ReadFileText(out);
  DeleteFileA(out.c_str());
  return run;
}

TEST(GlimmoxRead, RefusesABadCommandLineWithExitCodeTwo) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--repeat", "abc"}, "--repeat needs a whole number from 0 to 1000000, not 'abc'"},
      {{"--tries", "99999999999999"}, "--tries needs a whole number"},
      {{"--tries", "4294967297"}, "--tries needs a whole number"},  // wraps to 1 in 32 bits
      {{"--tries", "-1"}, "--tries needs a whole number"},
      {{"--repeat", "3x"}, "--repeat needs a whole number"},
      {{"--repeat", ""}, "--repeat needs a whole number"},
      {{"--repeat"}, "--repeat needs a whole number"},
      {{"--loud"}, "unknown option '--loud'"},
  };
  for (const Case& c : cases) {
    ReadRun run = RunRead(c.args);
    const std::string what = c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : "");
    ASSERT_TRUE(run.ended) << what;
    EXPECT_EQ(run.exitCode, 2u) << what << "\n" << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << what << "\n" << run.output;
    EXPECT_EQ(run.output.find("anchor:"), std::string::npos) << what << ": it read the screen";
  }
}

// The value of each "name: value" line of glimmox-read's output.
std::map<std::string, std::string> Items(const std::string& output) {
  std::map<std::string, std::string> items;
  std::istringstream in(output);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t colon = line.find(": ");
    if (colon != std::string::npos) items[line.substr(0, colon)] = line.substr(colon + 2);
  }
  return items;
}

// A number is printed only where the screen shows it; "none" where the read did not take it
// from there (a pop-up read as the game window, a screen that does not show it).
TEST(GlimmoxRead, PrintsOnlyTheNumbersTheScreenShows) {
  const std::vector<std::string> numbers = {"small count", "yellow score", "green score",
                                            "tokens won", "game score"};
  struct Case {
    const char* what;
    std::vector<std::string> gameArgs;
    const char* window;
    std::vector<std::string> values;  // of `numbers`; "" where the line is not printed
  };
  const Case cases[] = {
      {"board",
       {"--count", "5", "--yellow-score", "12", "--green-score", "34"},
       "Glimmox - Vorlo Games",
       {"5", "12", "34", "", ""}},
      {"results",
       {"--screen", "results", "--tokens", "12", "--score", "345"},
       "Glimmox - Vorlo Games",
       {"none", "none", "none", "12", "345"}},
      // The reader answers the pop-up: nothing of the results panel beside it is read.
      {"play again pop-up",
       {"--screen", "play-again", "--tokens", "12", "--score", "345"},
       "Play Again?",
       {"none", "none", "none", "none", "none"}},
  };
  for (const Case& c : cases) {
    const std::string gameLog = TempFile("ref");
    std::vector<std::string> gameArgs = c.gameArgs;
    gameArgs.insert(gameArgs.end(), {"--log", gameLog});
    ChildProcess game;
    ASSERT_TRUE(game.Start(WindowsPath(GLIMMOX_REFGAME_EXE), gameArgs))
        << c.what << ": " << game.StartError();
    bool ready = false;
    for (DWORD start = GetTickCount(); !ready && GetTickCount() - start < 20000;) {
      for (const std::string& line : ReadLines(gameLog))
        ready = ready || line.find("event=ready") != std::string::npos;
      if (!ready) WaitWithMessages(50);
    }
    ASSERT_TRUE(ready) << c.what;
    ReadRun run = RunRead({});
    game.Kill();
    DeleteFileA(gameLog.c_str());
    ASSERT_TRUE(run.ended) << c.what;
    EXPECT_EQ(run.exitCode, 0u) << c.what << "\n" << run.output;
    std::map<std::string, std::string> items = Items(run.output);
    EXPECT_EQ(items["window"], c.window) << c.what << "\n" << run.output;
    for (size_t i = 0; i < numbers.size(); ++i) {
      auto it = items.find(numbers[i]);
      EXPECT_EQ(it == items.end() ? "" : it->second, c.values[i])
          << c.what << ": " << numbers[i] << "\n"
          << run.output;
    }
  }
}

}  // namespace
