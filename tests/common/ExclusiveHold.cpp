/*
 * Holds an existing file open with share mode 0 until Release, the destructor or, when
 * releaseAfterMs >= 0, a timer thread closes it. The atomic swap in Release lets only the first of
 * these close the handle.
 */
#include "tests/common/ExclusiveHold.h"

ExclusiveHold::ExclusiveHold(const std::string& path, int releaseAfterMs) {
  m_file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  if (releaseAfterMs >= 0)
    m_release = std::thread([this, releaseAfterMs] {
      Sleep(static_cast<DWORD>(releaseAfterMs));
      Release();
    });
}

ExclusiveHold::~ExclusiveHold() {
  if (m_release.joinable()) m_release.join();
  Release();
}

void ExclusiveHold::Release() {
  HANDLE file = InterlockedExchangePointer(&m_file, INVALID_HANDLE_VALUE);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
}
