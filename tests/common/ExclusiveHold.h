#pragma once
// Another program holding a file open exclusively (share mode 0), as virus scanners and sync
// tools do, until releaseAfterMs have passed (from a thread of its own) or the hold ends.
#include <windows.h>

#include <string>
#include <thread>

class ExclusiveHold {
public:
  explicit ExclusiveHold(const std::string& path, int releaseAfterMs = -1);
  ~ExclusiveHold();
  ExclusiveHold(const ExclusiveHold&) = delete;
  ExclusiveHold& operator=(const ExclusiveHold&) = delete;

  bool Held() const { return m_file != INVALID_HANDLE_VALUE; }
  void Release();

private:
  HANDLE volatile m_file;
  std::thread m_release;
};
