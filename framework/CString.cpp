/*
 * Holds each non-empty string in one heap block, a Data header followed by its characters; the
 * empty string has no block. Copies share a block by counting owners. Most changes go through
 * MakeUnique, Assign or Append, which build a new block when the current one is shared or too
 * small and release the old one only after copying from it, so text from the string's own buffer
 * can be passed in. GetBuffer marks the block kLocked; Release, the copy constructor and
 * MakeUnique then treat it as having one owner until ReleaseBuffer stores a count of one again.
 */
#include "framework/CString.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <vector>

namespace {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The same six characters isspace accepts in the C locale.
bool IsTrimmed(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

int Clamp(int value, int low, int high) {
  return value < low ? low : (value > high ? high : value);
}

// The length must leave room for a terminator within int, so a text of INT_MAX or more characters
// throws.
int LengthOf(const char* text) {
  if (text == nullptr) return 0;
  size_t length = std::strlen(text);
  if (length > size_t(std::numeric_limits<int>::max()) - 1)
    throw std::length_error("CString: text too long");
  return static_cast<int>(length);
}

}  // namespace

CString::Data* CString::Allocate(int capacity) {
  if (capacity < 0 || capacity > std::numeric_limits<int>::max() - 1)
    throw std::length_error("CString: bad length");
  // One block holds the header, capacity characters and a terminator; chars() points just past the
  // header. Capacity 5 takes sizeof(Data) + 6 bytes.
  void* memory = ::operator new(sizeof(Data) + size_t(capacity) + 1);
  Data* data = static_cast<Data*>(memory);
  // The memory is raw, so the counter is constructed in place; Free destroys it explicitly.
  new (&data->refs) std::atomic<int>(1);
  data->length = 0;
  data->capacity = capacity;
  data->chars()[0] = '\0';
  return data;
}

void CString::Free(Data* data) {
  data->refs.~atomic<int>();
  ::operator delete(data);
}

void CString::Release() {
  if (m_data == nullptr) return;
  Data* data = m_data;
  m_data = nullptr;
  // A locked block has one owner and is freed at once; otherwise fetch_sub returns the count
  // before decrementing, and 1 means the last owner left.
  if (data->refs.load() == Data::kLocked || data->refs.fetch_sub(1) == 1) Free(data);
}

void CString::MakeUnique(int capacity) {
  if (m_data != nullptr && m_data->capacity >= capacity) {
    int refs = m_data->refs.load();
    // The block is reused only when large enough and owned by this string alone; a locked block
    // counts as owned.
    if (refs == 1 || refs == Data::kLocked) return;
  }
  int length = GetLength();
  // Never smaller than the text, so a copy of a shared "abc" made with capacity 0 still gets 3
  // characters.
  Data* data = Allocate(std::max(capacity, length));
  if (length > 0) std::memcpy(data->chars(), m_data->chars(), size_t(length));
  data->length = length;
  data->chars()[length] = '\0';
  // Released only after the copy, because m_data was read above.
  Release();
  m_data = data;
}

void CString::Assign(const char* text, int length) {
  // Zero or negative length leaves the string empty, with no block.
  if (length <= 0) {
    Release();
    return;
  }
  // The text may lie in this string's own buffer: copy before releasing it.
  Data* data = Allocate(length);
  std::memcpy(data->chars(), text, size_t(length));
  data->chars()[length] = '\0';
  data->length = length;
  Release();
  m_data = data;
}

void CString::Append(const char* text, int length) {
  if (length <= 0) return;
  int oldLength = GetLength();
  // Checked before adding, so the sum cannot overflow int.
  if (length > std::numeric_limits<int>::max() - 1 - oldLength)
    throw std::length_error("CString: text too long");
  int newLength = oldLength + length;
  // A shared block is never written, since other strings read it.
  bool shared =
      m_data == nullptr || (m_data->refs.load() != 1 && m_data->refs.load() != Data::kLocked);
  if (shared || m_data->capacity < newLength) {
    int capacity = newLength;
    // Growth doubles the old capacity, capped at the int limit, when that is more than needed:
    // capacity 10 and new length 12 give 20. A missing or shared but large enough block gets
    // exactly newLength.
    if (m_data != nullptr && m_data->capacity < newLength)
      capacity = std::max(newLength, int(std::min<long long>(2LL * m_data->capacity,
                                                             std::numeric_limits<int>::max() - 1)));
    Data* data = Allocate(capacity);
    if (oldLength > 0) std::memcpy(data->chars(), m_data->chars(), size_t(oldLength));
    std::memcpy(data->chars() + oldLength, text, size_t(length));
    data->length = newLength;
    data->chars()[newLength] = '\0';
    Release();
    m_data = data;
    return;
  }
  // In place: a text from this buffer lies before the end, so it is not overwritten.
  std::memmove(m_data->chars() + oldLength, text, size_t(length));
  m_data->length = newLength;
  m_data->chars()[newLength] = '\0';
}

CString::CString(const CString& other) {
  if (other.m_data == nullptr) return;
  // A locked buffer may still be written through its pointer, so the copy gets its own block.
  if (other.m_data->refs.load() == Data::kLocked) {
    Assign(other.m_data->chars(), other.m_data->length);
    return;
  }
  other.m_data->refs.fetch_add(1);
  m_data = other.m_data;
}

CString::CString(const char* text) { Assign(text, LengthOf(text)); }

// A null text gives the empty string whatever the length.
CString::CString(const char* text, int length) { Assign(text, text == nullptr ? 0 : length); }

CString::CString(char ch, int repeat) {
  if (repeat <= 0) return;
  m_data = Allocate(repeat);
  std::memset(m_data->chars(), ch, size_t(repeat));
  m_data->length = repeat;
  m_data->chars()[repeat] = '\0';
}

CString& CString::operator=(const CString& other) {
  // Self-assignment and strings already sharing a block change nothing; otherwise the temporary
  // takes the old block and releases it when it goes.
  if (this != &other && m_data != other.m_data) {
    CString copy(other);
    std::swap(m_data, copy.m_data);
  }
  return *this;
}

CString& CString::operator=(CString&& other) noexcept {
  if (this != &other) {
    Release();
    m_data = other.m_data;
    other.m_data = nullptr;
  }
  return *this;
}

CString& CString::operator=(const char* text) {
  Assign(text, LengthOf(text));
  return *this;
}

CString& CString::operator=(char ch) {
  Assign(&ch, 1);
  return *this;
}

char CString::GetAt(int index) const {
  if (index < 0 || index >= GetLength()) throw std::out_of_range("CString: bad index");
  return m_data->chars()[index];
}

void CString::SetAt(int index, char ch) {
  if (index < 0 || index >= GetLength()) throw std::out_of_range("CString: bad index");
  // Unsharing before the write leaves other copies unchanged.
  MakeUnique(GetLength());
  m_data->chars()[index] = ch;
}

CString& CString::operator+=(const CString& text) {
  // Appending a string to itself reads the shared buffer before it is replaced.
  Append(text.GetString(), text.GetLength());
  return *this;
}

CString& CString::operator+=(const char* text) {
  Append(text, LengthOf(text));
  return *this;
}

CString& CString::operator+=(char ch) {
  Append(&ch, 1);
  return *this;
}

int CString::Compare(const char* text) const { return std::strcmp(GetString(), text ? text : ""); }

int CString::CompareNoCase(const char* text) const {
  const unsigned char* a = reinterpret_cast<const unsigned char*>(GetString());
  const unsigned char* b = reinterpret_cast<const unsigned char*>(text ? text : "");
  for (;; ++a, ++b) {
    // Bytes compare as unsigned, so characters above 127 sort after ASCII.
    int ca = static_cast<unsigned char>(AsciiLower(static_cast<char>(*a)));
    int cb = static_cast<unsigned char>(AsciiLower(static_cast<char>(*b)));
    // Stops at the first difference or at the shared terminator; a prefix sorts first because its
    // terminator is 0.
    if (ca != cb || ca == 0) return ca - cb;
  }
}

CString CString::Left(int count) const {
  return CString(GetString(), Clamp(count, 0, GetLength()));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  int length = GetLength();
  first = Clamp(first, 0, length);
  // Example: Mid(2, 10) on "hello" clamps the count to 3 and gives "llo".
  count = Clamp(count, 0, length - first);
  // The whole string comes back as a shared copy with no new block.
  if (first == 0 && count == length) return *this;
  return CString(GetString() + first, count);
}

CString CString::Right(int count) const {
  int length = GetLength();
  count = Clamp(count, 0, length);
  // Example: Right(2) on "hello" starts at 5 - 2 = 3 and gives "lo".
  return CString(GetString() + length - count, count);
}

int CString::Find(char ch, int start) const {
  int length = GetLength();
  for (int i = start < 0 ? 0 : start; i < length; ++i)
    if (m_data->chars()[i] == ch) return i;
  return -1;
}

int CString::Find(const char* text, int start) const {
  int length = GetLength();
  // A start equal to the length still searches the empty tail, so an empty text is found at the
  // length.
  if (text == nullptr || start > length) return -1;
  if (start < 0) start = 0;
  // strstr stops at the first NUL, so nothing after an embedded NUL is searched.
  const char* found = std::strstr(GetString() + start, text);
  return found ? static_cast<int>(found - GetString()) : -1;
}

int CString::ReverseFind(char ch) const {
  for (int i = GetLength() - 1; i >= 0; --i)
    if (m_data->chars()[i] == ch) return i;
  return -1;
}

CString& CString::MakeLower() {
  if (!IsEmpty()) {
    MakeUnique(GetLength());
    for (int i = 0; i < m_data->length; ++i) m_data->chars()[i] = AsciiLower(m_data->chars()[i]);
  }
  return *this;
}

CString& CString::MakeUpper() {
  if (!IsEmpty()) {
    MakeUnique(GetLength());
    for (int i = 0; i < m_data->length; ++i) m_data->chars()[i] = AsciiUpper(m_data->chars()[i]);
  }
  return *this;
}

// Right first, so TrimLeft scans only what remains: "  ab " becomes "  ab", then "ab".
CString& CString::Trim() { return TrimRight().TrimLeft(); }

CString& CString::TrimLeft() {
  int length = GetLength();
  int first = 0;
  while (first < length && IsTrimmed(m_data->chars()[first])) ++first;
  // Mid builds a new string that replaces this one; all whitespace becomes empty.
  if (first > 0) *this = Mid(first);
  return *this;
}

CString& CString::TrimRight() {
  int length = GetLength();
  int end = length;
  while (end > 0 && IsTrimmed(m_data->chars()[end - 1])) --end;
  if (end < length) *this = Left(end);
  return *this;
}

int CString::Replace(char oldChar, char newChar) {
  int count = 0;
  for (int i = 0; i < GetLength(); ++i) {
    if (m_data->chars()[i] != oldChar) continue;
    // Unshares only at the first match, so a string without a match keeps sharing.
    if (count++ == 0) MakeUnique(GetLength());
    m_data->chars()[i] = newChar;
  }
  return count;
}

int CString::Replace(const char* oldText, const char* newText) {
  int oldLength = LengthOf(oldText);
  if (oldLength == 0 || Find(oldText) < 0) return 0;
  int newLength = LengthOf(newText);
  CString result;
  int count = 0;
  int from = 0;
  // The search resumes after each replaced text, so matches never overlap and the new text is
  // never searched: "aaa" with "aa" to "b" gives "ba" and count 1.
  for (int at = Find(oldText); at >= 0; at = Find(oldText, from)) {
    result.Append(GetString() + from, at - from);
    result.Append(newText, newLength);
    from = at + oldLength;
    ++count;
  }
  result.Append(GetString() + from, GetLength() - from);
  *this = std::move(result);
  return count;
}

void CString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CString::FormatV(const char* format, va_list args) {
  if (format == nullptr) {
    Empty();
    return;
  }
  va_list measure;
  // vsnprintf consumes its va_list, so the measuring pass uses a copy and the writing pass the
  // original.
  va_copy(measure, args);
  int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  // An empty result or a format error gives the empty string.
  if (length <= 0) {
    Empty();
    return;
  }
  // Into a new buffer first: an argument may be this string's own text.
  Data* data = Allocate(length);
  std::vsnprintf(data->chars(), size_t(length) + 1, format, args);
  data->length = length;
  Release();
  m_data = data;
}

char* CString::GetBuffer(int minLength) {
  // Always leaves a block, even for the empty string and minLength 0.
  MakeUnique(std::max(minLength, 0));
  // Until ReleaseBuffer, copies get their own block and Release frees this one directly.
  m_data->refs.store(Data::kLocked);
  return m_data->chars();
}

void CString::ReleaseBuffer(int newLength) {
  if (m_data == nullptr) return;
  if (m_data->refs.load() != Data::kLocked)
    MakeUnique(GetLength());  // no buffer was handed out: never write into a shared one
  if (newLength < 0)
    newLength = static_cast<int>(strnlen(m_data->chars(), size_t(m_data->capacity)));
  newLength = std::min(newLength, m_data->capacity);
  m_data->length = newLength;
  m_data->chars()[newLength] = '\0';
  // Unlocks the block, with this string as its single owner.
  m_data->refs.store(1);
}

char* CString::GetBufferSetLength(int length) {
  char* buffer = GetBuffer(length);
  length = std::max(length, 0);
  m_data->length = length;
  buffer[length] = '\0';
  return buffer;
}

void CString::FreeExtra() {
  if (m_data == nullptr || m_data->capacity == m_data->length) return;
  bool locked = m_data->refs.load() == Data::kLocked;
  // An empty unlocked string drops its block; an empty locked one gets a zero-capacity block.
  if (m_data->length == 0 && !locked) {
    Release();
    return;
  }
  Data* data = Allocate(m_data->length);
  std::memcpy(data->chars(), m_data->chars(), size_t(m_data->length) + 1);
  data->length = m_data->length;
  Release();
  m_data = data;
  // The new block stays locked when the old one was.
  if (locked) m_data->refs.store(Data::kLocked);
}

#ifdef _WIN32
bool CString::LoadString(unsigned id) {
  std::vector<char> buffer(256);
  for (;;) {
    int length = ::LoadStringA(::GetModuleHandleA(nullptr), id, buffer.data(), int(buffer.size()));
    if (length <= 0) {
      Empty();
      return false;
    }
    // A result that fills the buffer may be cut off, so the buffer doubles and the load repeats:
    // 255 characters in 256 bytes retries with 512.
    if (length < int(buffer.size()) - 1) {
      Assign(buffer.data(), length);
      return true;
    }
    buffer.resize(buffer.size() * 2);
  }
}
#endif

CString operator+(const CString& a, const CString& b) {
  // The copy shares a's block; += makes it unique before appending.
  CString result(a);
  result += b;
  return result;
}

CString operator+(const CString& a, const char* b) {
  CString result(a);
  result += b;
  return result;
}

CString operator+(const char* a, const CString& b) {
  CString result(a);
  result += b;
  return result;
}

CString operator+(const CString& a, char b) {
  CString result(a);
  result += b;
  return result;
}

CString operator+(char a, const CString& b) {
  // The explicit char constructor makes a one-character string.
  CString result(a);
  result += b;
  return result;
}
