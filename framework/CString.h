#pragma once
// Reference-counted single-byte string. Copies share one buffer until one of
// them changes (copy on write); a buffer handed out by GetBuffer belongs to
// its string alone until ReleaseBuffer. A bad index throws std::out_of_range
// and exhausted memory std::bad_alloc. Case operations change ASCII letters
// only. Needs no Windows call except LoadString.
#ifdef _WIN32
#include <windows.h>  // so LoadString is spelled as everywhere else
#endif

#include <atomic>
#include <cstdarg>
#include <type_traits>

#if defined(__MINGW_PRINTF_FORMAT)
#define GLIMMOX_PRINTF_FORMAT(fmt, args) __attribute__((format(__MINGW_PRINTF_FORMAT, fmt, args)))
#elif defined(__GNUC__)
#define GLIMMOX_PRINTF_FORMAT(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define GLIMMOX_PRINTF_FORMAT(fmt, args)
#endif

class CString {
public:
  CString() = default;
  CString(const CString& other);
  CString(CString&& other) noexcept : m_data(other.m_data) { other.m_data = nullptr; }
  CString(const char* text);  // null gives the empty string
  CString(const char* text, int length);
  explicit CString(char ch, int repeat = 1);
  ~CString() { Release(); }

  CString& operator=(const CString& other);
  CString& operator=(CString&& other) noexcept;
  CString& operator=(const char* text);
  CString& operator=(char ch);

  int GetLength() const { return m_data ? m_data->length : 0; }
  bool IsEmpty() const { return GetLength() == 0; }
  void Empty() { Release(); }
  const char* GetString() const { return m_data ? m_data->chars() : ""; }
  operator const char*() const { return GetString(); }

  char GetAt(int index) const;
  void SetAt(int index, char ch);
  template <typename Index, typename = std::enable_if_t<std::is_integral<Index>::value>>
  char operator[](Index index) const {
    return GetAt(CheckedIndex(index));
  }

  CString& operator+=(const CString& text);
  CString& operator+=(const char* text);
  CString& operator+=(char ch);

  // strcmp and an ASCII case-blind strcmp: below, at or above zero.
  int Compare(const char* text) const;
  int CompareNoCase(const char* text) const;

  // Parts, with counts and positions clamped to the string.
  CString Left(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Right(int count) const;

  // Index of the first match at or after start, -1 when there is none.
  int Find(char ch, int start = 0) const;
  int Find(const char* text, int start = 0) const;
  int ReverseFind(char ch) const;

  CString& MakeLower();
  CString& MakeUpper();
  // Remove spaces, tabs and line ends.
  CString& Trim();
  CString& TrimLeft();
  CString& TrimRight();
  // Number of replacements; an empty or null old text replaces nothing.
  int Replace(char oldChar, char newChar);
  int Replace(const char* oldText, const char* newText);

  // printf-style; the arguments may include this string itself.
  void Format(const char* format, ...) GLIMMOX_PRINTF_FORMAT(2, 3);
  void FormatV(const char* format, va_list args);

  // Writable buffer of at least minLength characters plus the terminator,
  // holding the current text; the string is unshared until ReleaseBuffer.
  char* GetBuffer(int minLength = 0);
  // Length: newLength, or up to the first NUL when -1 (clamped to the buffer).
  void ReleaseBuffer(int newLength = -1);
  char* GetBufferSetLength(int length);
  // Shrink the buffer to the text.
  void FreeExtra();

#ifdef _WIN32
  // String resource of this program's module; false (and empty) without one.
  bool LoadString(unsigned id);
#endif

private:
  struct Data {
    static constexpr int kLocked = -1;
    std::atomic<int> refs;  // owners; kLocked while a GetBuffer is outstanding
    int length;
    int capacity;  // characters, without the terminator
    char* chars() { return reinterpret_cast<char*>(this + 1); }
  };

  static Data* Allocate(int capacity);
  static void Free(Data* data);
  template <typename Index>
  static int CheckedIndex(Index index);
  void Release();
  // Sole owner of a buffer of at least capacity characters; the text is kept.
  void MakeUnique(int capacity);
  void Assign(const char* text, int length);
  void Append(const char* text, int length);

  Data* m_data = nullptr;
};

template <typename Index>
int CString::CheckedIndex(Index index) {
  // Larger than any length: GetAt rejects it.
  if (index < 0 || static_cast<unsigned long long>(index) > 0x7FFFFFFFull) return -1;
  return static_cast<int>(index);
}

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);

inline bool operator==(const CString& a, const CString& b) { return a.Compare(b) == 0; }
inline bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
inline bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return a.Compare(b) != 0; }
inline bool operator!=(const CString& a, const char* b) { return a.Compare(b) != 0; }
inline bool operator!=(const char* a, const CString& b) { return b.Compare(a) != 0; }
inline bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
inline bool operator<(const CString& a, const char* b) { return a.Compare(b) < 0; }
inline bool operator<(const char* a, const CString& b) { return b.Compare(a) > 0; }
inline bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
inline bool operator>(const CString& a, const char* b) { return a.Compare(b) > 0; }
inline bool operator>(const char* a, const CString& b) { return b.Compare(a) < 0; }
