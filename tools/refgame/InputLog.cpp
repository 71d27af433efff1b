/*
 * Writes one flushed line per event to the file given to Open, with times taken relative to Open's
 * tick. With no file open, Write does nothing.
 */
#include "tools/refgame/InputLog.h"

namespace refgame {

InputLog::~InputLog() {
  if (m_file) std::fclose(m_file);
}

bool InputLog::Open(const std::string& path, unsigned startTick) {
  m_startTick = startTick;
  if (path.empty()) return true;
  m_file = std::fopen(path.c_str(), "w");
  return m_file != nullptr;
}

void InputLog::Write(unsigned tick, const char* kind, const std::string& fields) {
  if (!m_file) return;
  std::fprintf(m_file, "%u %s %s\n", tick - m_startTick, kind, fields.c_str());
  std::fflush(m_file);
}

}  // namespace refgame
