#pragma once
// DibStream over a stdio stream. A stream handed in stays the caller's; one
// built without a stream has nothing to do and closes nothing.
#include <cstdio>

#include "imaging/DibStream.h"

class DibStdioFile : public DibStream {
public:
  explicit DibStdioFile(FILE* stream = nullptr)
      : m_stream(stream), m_closeOnDestroy(stream == nullptr) {}
  ~DibStdioFile() override;
  DibStdioFile(const DibStdioFile&) = delete;
  DibStdioFile& operator=(const DibStdioFile&) = delete;

  bool Close() override;
  size_t Read(void* buffer, size_t size, size_t count) override;
  size_t Write(const void* buffer, size_t size, size_t count) override;
  bool Seek(long offset, int origin) override;
  long Tell() override;
  long Size() override;
  bool Flush() override;
  bool Eof() override;
  long Error() override;
  bool PutC(uint8_t byte) override;
  long GetC() override;

private:
  FILE* m_stream;
  bool m_closeOnDestroy;
};
