/*
 * Forwards each stream call to stdio and treats a null stream as closed: Read, Write and Tell give
 * 0, Size, Error and GetC give -1, and Eof gives true.
 */
#include "imaging/DibStdioFile.h"

DibStdioFile::~DibStdioFile() {
  if (m_stream != nullptr && m_closeOnDestroy) std::fclose(m_stream);
}

bool DibStdioFile::Close() {
  // A stream handed in stays the caller's, so Close reports success without closing it.
  if (m_stream == nullptr || !m_closeOnDestroy) return true;
  int result = std::fclose(m_stream);
  // Cleared so that the destructor and later calls never touch the closed stream.
  m_stream = nullptr;
  return result == 0;
}

size_t DibStdioFile::Read(void* buffer, size_t size, size_t count) {
  return m_stream != nullptr ? std::fread(buffer, size, count, m_stream) : 0;
}

size_t DibStdioFile::Write(const void* buffer, size_t size, size_t count) {
  return m_stream != nullptr ? std::fwrite(buffer, size, count, m_stream) : 0;
}

bool DibStdioFile::Seek(long offset, int origin) {
  return m_stream != nullptr && std::fseek(m_stream, offset, origin) == 0;
}

long DibStdioFile::Tell() { return m_stream != nullptr ? std::ftell(m_stream) : 0; }

// Seeks to the end to learn the length, then returns to the caller's position; a failed ftell
// passes through as -1.
long DibStdioFile::Size() {
  if (m_stream == nullptr) return -1;
  long position = std::ftell(m_stream);
  std::fseek(m_stream, 0, SEEK_END);
  long size = std::ftell(m_stream);
  std::fseek(m_stream, position, SEEK_SET);
  return size;
}

bool DibStdioFile::Flush() { return m_stream != nullptr && std::fflush(m_stream) == 0; }

bool DibStdioFile::Eof() { return m_stream == nullptr || std::feof(m_stream) != 0; }

long DibStdioFile::Error() { return m_stream != nullptr ? std::ferror(m_stream) : -1; }

bool DibStdioFile::PutC(uint8_t byte) {
  // fputc returns the written byte as an unsigned char, so the comparison tells a written byte
  // from EOF.
  return m_stream != nullptr && std::fputc(byte, m_stream) == byte;
}

long DibStdioFile::GetC() { return m_stream != nullptr ? std::fgetc(m_stream) : -1; }
