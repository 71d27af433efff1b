// glimmox-bench [--side 1|2] [--seed N] [--no-time-limit] [--reference] FILE...
// Runs one whole search per board and prints its move, best value, compared samples and time.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/BoardText.h"
#include "engine/Engine.h"
#include "tools/glimmox-bench/BuiltinPositions.h"

namespace {

// A board to search: its file path or built-in name, and its text with the note lines removed.
struct Position {
  std::string name;
  std::string text;
};

int Usage() {
  std::fprintf(stderr,
               "usage: glimmox-bench [--side 1|2] [--seed N] [--no-time-limit] [--reference] "
               "FILE...\n"
               "  FILE: 10 lines of 10 characters, '.' empty, 'G' green, 'Y' yellow, "
               "'M' marker\n"
               "  (blank lines and lines starting with '#' are skipped; at most 4096 bytes).\n"
               "  Without FILE a built-in set of positions is searched.\n");
  // Exit status 2 marks bad usage, and the unreadable or malformed files below use it too.
  return 2;
}

// A board is ten lines of ten characters; a few notes may stand round it. Anything larger is
// not a board file and is refused before it is read whole.
const size_t kMaxBoardFileBytes = 4096;

// Digits only: no sign, no spaces, nothing after them, no more than max.
bool ParseNumber(const char* text, unsigned long long max, unsigned long long* out) {
  // Null covers an option given as the last argument, with no value after it.
  if (!text || !*text) return false;
  unsigned long long v = 0;
  for (const char* p = text; *p; p++) {
    if (*p < '0' || *p > '9') return false;
    unsigned digit = static_cast<unsigned>(*p - '0');
    // Overflow is checked before multiplying. With max 4294967295, "4294967295" passes but
    // "4294967296" fails at its last digit, since 429496729 > (4294967295 - 6) / 10. Testing digit
    // > max first keeps max - digit from wrapping round.
    if (digit > max || v > (max - digit) / 10) return false;
    v = v * 10 + digit;
  }
  *out = v;
  return true;
}

// The board's lines; blank lines and lines starting with '#' are notes and are skipped, as
// the reference game's board files have them. Lines end in "\n" or "\r\n". False with the
// reason in *error.
bool ReadFile(const std::string& path, std::string* text, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot read";
    return false;
  }
  // Reading one byte more than the limit detects an oversized file without reading the rest: a
  // 5000-byte file yields 4097 bytes and is refused.
  std::string bytes(kMaxBoardFileBytes + 1, '\0');
  in.read(&bytes[0], static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(in.gcount()));
  if (bytes.size() > kMaxBoardFileBytes) {
    *error = "larger than " + std::to_string(kMaxBoardFileBytes) + " bytes: not a board file";
    return false;
  }
  text->clear();
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t end = bytes.find('\n', pos);
    // A last line without a newline is still taken.
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(pos, end - pos);
    pos = end + 1;
    // Only a final '\r' is removed; one anywhere else in the line refuses the file.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find('\r') != std::string::npos) {
      *error = "a line holds a stray carriage return: not a board file";
      return false;
    }
    // Kept lines are joined again, each ended by a single '\n'.
    if (line.empty() || line[0] == '#') continue;
    *text += line + "\n";
  }
  return true;
}

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

int main(int argc, char** argv) {
  int side = 1;
  uint32_t seed = 1;
  bool timeLimit = true;
  bool reference = false;
  std::vector<std::string> files;
  for (int i = 1; i < argc; i++) {
    unsigned long long v = 0;
    const char* name = argv[i];
    if (!std::strcmp(name, "--side") || !std::strcmp(name, "--seed")) {
      const bool isSide = !std::strcmp(name, "--side");
      // The option consumes the next argument. When none is left, value stays null and ParseNumber
      // rejects it.
      const char* value = i + 1 < argc ? argv[++i] : nullptr;
      // --side allows only 1 or 2: ParseNumber caps it at 2, and 0 is refused here.
      if (!ParseNumber(value, isSide ? 2 : 0xffffffffull, &v) || (isSide && v < 1)) {
        std::fprintf(stderr, "glimmox-bench: %s needs %s, not '%s'\n", name,
                     isSide ? "1 or 2" : "a whole number from 0 to 4294967295", value ? value : "");
        return Usage();
      }
      if (isSide)
        side = static_cast<int>(v);
      else
        seed = static_cast<uint32_t>(v);
    } else if (!std::strcmp(name, "--no-time-limit")) {
      timeLimit = false;
    } else if (!std::strcmp(name, "--reference")) {
      reference = true;
    } else if (name[0] == '-' && name[1] != '\0') {
      std::fprintf(stderr, "glimmox-bench: unknown option '%s'\n", name);
      return Usage();
    } else {
      files.push_back(name);
    }
  }

  std::vector<Position> positions;
  // Built-in positions are used only when no file is named.
  if (files.empty()) {
    for (int i = 0; i < kBuiltinPositionCount; i++)
      positions.push_back({kBuiltinPositions[i].name, kBuiltinPositions[i].text});
  }
  // Every file is checked before any search runs.
  bool badFile = false;
  for (const std::string& file : files) {
    Position p{file, ""};
    std::string error;
    Board board;
    // Every file is both read and parsed so that all problems are printed before the program
    // exits.
    if (!ReadFile(file, &p.text, &error)) {
      std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
      badFile = true;
    } else if (!ParseBoardText(p.text, 0, 400, &board)) {
      std::fprintf(stderr, "%s: not a board of 10 lines of 10 characters .GYM\n", file.c_str());
      badFile = true;
    }
    // A position is kept even when its file is bad, but badFile then stops the run before any
    // search.
    positions.push_back(p);
  }
  if (badFile) return 2;

  // Own side is a global read by the search, set once before the first search.
  g_ownSide = side;
  SearchOptions options;
  // The seed is always used: 1 unless --seed gives another.
  options.useSeed = true;
  options.seed = seed;
  options.timeLimit = timeLimit;
  double totalMs = 0;
  long long totalSamples = 0;
  int searches = 0;
  int failures = 0;
  for (const Position& p : positions) {
    Board board;
    // Files were already parsed above, so only a built-in board can fail here; it is counted and
    // skipped.
    if (!ParseBoardText(p.text, 0, 400, &board)) {
      std::fprintf(stderr, "%s: not a board of 10 lines of 10 characters .GYM\n", p.name.c_str());
      failures++;
      continue;
    }
    SearchReport report;
    auto start = std::chrono::steady_clock::now();
    // --reference runs ReferenceSearch instead of Engine::Search, with the same options.
    Move move = reference ? ReferenceSearch(board, options, &report)
                          : Engine::Search(board, options, &report);
    double ms = MsSince(start);
    std::printf("%s move=%d x=%d y=%d value=%d samples=%d ms=%.3f\n", p.name.c_str(),
                report.bestCell, move.x, move.y, report.bestValue, report.samples, ms);
    totalMs += ms;
    totalSamples += report.samples;
    searches++;
  }
  // The rates fall back to 0 when no time passed, as when every board failed, so nothing is
  // divided by zero.
  double seconds = totalMs / 1000.0;
  std::printf("total searches=%d samples=%lld ms=%.3f samples/s=%.0f searches/s=%.1f\n", searches,
              totalSamples, totalMs, seconds > 0 ? totalSamples / seconds : 0.0,
              seconds > 0 ? searches / seconds : 0.0);
  // 1 when any board was skipped, otherwise 0.
  return failures ? 1 : 0;
}
