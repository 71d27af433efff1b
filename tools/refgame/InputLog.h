#pragma once
// The reference game's input log: one line per input it receives, plus lines for what the game
// does, so that tests can see what their clicks did. Format (README.md): milliseconds since the
// start, a kind, then space-separated key=value fields whose values hold no spaces.
#include <cstdio>
#include <string>

namespace refgame {

class InputLog {
public:
  InputLog() = default;
  InputLog(const InputLog&) = delete;
  InputLog& operator=(const InputLog&) = delete;
  ~InputLog();

  // An empty path keeps the log off. The file is created anew.
  bool Open(const std::string& path, unsigned startTick);
  // Writes "<ms> <kind> <fields>" and flushes, so a reader sees each line at once.
  void Write(unsigned tick, const char* kind, const std::string& fields);

private:
  std::FILE* m_file = nullptr;
  unsigned m_startTick = 0;
};

}  // namespace refgame
