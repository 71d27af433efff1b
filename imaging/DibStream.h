#pragma once
// Byte stream the image encoder writes to.
#include <cstddef>
#include <cstdint>

class DibStream {
public:
  virtual ~DibStream() = default;
  virtual bool Close() = 0;
  virtual size_t Read(void* buffer, size_t size, size_t count) = 0;
  virtual size_t Write(const void* buffer, size_t size, size_t count) = 0;
  virtual bool Seek(long offset, int origin) = 0;
  virtual long Tell() = 0;
  virtual long Size() = 0;
  virtual bool Flush() = 0;
  virtual bool Eof() = 0;
  virtual long Error() = 0;
  // One byte through Write; true when exactly one item was written.
  virtual bool PutC(uint8_t byte) { return Write(&byte, 1, 1) == 1; }
  virtual long GetC() = 0;
};
