// glimmox-read run as a child process: its command line, and what it prints of the reference
// game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChildProcess.h"
#include "screen/MouseInput.h"

namespace {

// The result of one glimmox-read run: ended comes from the wait, and output is whatever the child
// wrote to its file.
struct ReadRun {
  bool ended = false;
  DWORD exitCode = 0;
  std::string output;  // standard output and error
};

// The child's output goes to a fresh temporary file, which is read and then deleted. Kill is
// called after the 30-second wait in every case, so a child still running does not outlive the
// run. A failed start is only an expected failure, so the run goes on and may return empty output.
ReadRun RunRead(const std::vector<std::string>& args) {
  ReadRun run;
  const std::string out = TempFile("rd");
  ChildProcess read;
  EXPECT_TRUE(read.Start(WindowsPath(GLIMMOX_READ_EXE), args, out));
  run.ended = read.Wait(30000, &run.exitCode);
  read.Kill();
  run.output = ReadFileText(out);
  DeleteFileA(out.c_str());
  return run;
}

// Every bad argument must end the run with exit code 2 and the quoted message, before any screen
// is read. A read would show up as an "anchor:" line in the output.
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
    // Names the option and its value, if there is one, for the failure messages; the bare --repeat
    // case has no value.
    const std::string what = c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : "");
    ASSERT_TRUE(run.ended) << what;
    EXPECT_EQ(run.exitCode, 2u) << what << "\n" << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << what << "\n" << run.output;
    EXPECT_EQ(run.output.find("anchor:"), std::string::npos) << what << ": it read the screen";
  }
}

}  // namespace
