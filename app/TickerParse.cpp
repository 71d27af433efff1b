/*
 * Turns the downloaded bytes into ticker records and picks the text to scroll. ParseTickerFile
 * groups the non-empty lines five at a time (start, end, seconds, key, text). ComposeTickerText
 * filters those records by key, date window and tick. TickerLineToDraw cuts one paint's line from
 * the result. Numbers are read by hand so that long or malformed ones cannot overflow.
 */
#include "app/TickerParse.h"

#include <climits>

namespace {

// Numbers beyond this are no dates; refusing them keeps the date arithmetic in range.
constexpr int64_t kMaxDateNumber = 1000000;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads an integer as scanf's %d does (leading blanks, a sign, at least one digit) from
// text[pos]; false when there is none or it is too large for a date.
bool ReadNumber(const std::string& text, std::size_t& pos, int& value) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  bool negative = false;
  // The sign must touch the digits: "- 5" fails at the digit check below.
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  if (pos >= text.size() || !IsDigit(text[pos])) return false;
  int64_t magnitude = 0;
  for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
    // Past kMaxDateNumber the value stops growing, so it cannot overflow, yet the loop still steps
    // over the remaining digits.
    if (magnitude <= kMaxDateNumber) magnitude = magnitude * 10 + (text[pos] - '0');
  }
  if (magnitude > kMaxDateNumber) return false;
  value = static_cast<int>(negative ? -magnitude : magnitude);
  return true;
}

bool ReadChar(const std::string& text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

// atoi without its undefined overflow: blanks, a sign, digits up to the first other
// character, 0 when there is no number; saturates at the int range.
int ReadSeconds(const std::string& line) {
  std::size_t pos = 0;
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  bool negative = false;
  if (pos < line.size() && (line[pos] == '+' || line[pos] == '-')) negative = line[pos++] == '-';
  int64_t magnitude = 0;
  // The negative limit is 2147483648, one above INT_MAX, so "-2147483648" reads exactly while
  // "-9999999999" saturates to INT_MIN.
  const int64_t limit = negative ? -static_cast<int64_t>(INT_MIN) : INT_MAX;
  for (; pos < line.size() && IsDigit(line[pos]); ++pos) {
    magnitude = magnitude * 10 + (line[pos] - '0');
    if (magnitude > limit) magnitude = limit;
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}

enum class DateLine { kRead, kUnread, kNoSeparator };

// "month/day/year", a space or "-" (more may follow), "hour:minute", optionally AM or PM.
DateLine ParseDateLine(const std::string& line, struct tm& moment) {
  std::size_t pos = 0;
  int month = 0, day = 0, year = 0;
  // The date is judged only after the separator search, so a line with no space or "-" reports
  // kNoSeparator even when its date is bad.
  const bool dateRead = ReadNumber(line, pos, month) && ReadChar(line, pos, '/') &&
                        ReadNumber(line, pos, day) && ReadChar(line, pos, '/') &&
                        ReadNumber(line, pos, year);

  // The time starts after the first space, or after the first "-" only when there is no space;
  // with "1/2/2024 - 3:04" the whole " - " run is skipped.
  std::size_t timeStart = line.find(' ');
  if (timeStart == std::string::npos) timeStart = line.find('-');
  if (timeStart == std::string::npos) return DateLine::kNoSeparator;
  while (timeStart < line.size() && (line[timeStart] == ' ' || line[timeStart] == '-')) {
    ++timeStart;
  }
  pos = timeStart;
  int hour = 0, minute = 0;
  const bool timeRead =
      ReadNumber(line, pos, hour) && ReadChar(line, pos, ':') && ReadNumber(line, pos, minute);
  if (!dateRead || !timeRead) return DateLine::kUnread;

  // 12 PM is noon and 12 AM midnight; other PM hours move to the afternoon.
  const std::size_t m = line.find('M', timeStart);
  if (m != std::string::npos && m > 0) {
    if (line[m - 1] == 'P' && hour != 12) hour += 12;
    if (line[m - 1] == 'A' && hour == 12) hour = 0;
  }

  // Fields are stored unchecked; a month of 13 or a minute of 75 is carried over later by mktime.
  moment = {};
  moment.tm_sec = 0;
  moment.tm_min = minute;
  moment.tm_hour = hour;
  moment.tm_mday = day;
  moment.tm_mon = month - 1;
  moment.tm_year = year - 1900;
  moment.tm_wday = 0;
  moment.tm_yday = 0;
  moment.tm_isdst = 0;
  return DateLine::kRead;
}

}  // namespace

bool ParseTickerFile(const std::string& text, std::vector<TickerRecord>& records) {
  records.clear();
  TickerRecord record;
  int lineNumber = 0;
  // It is reset only at a record's first line, so an unreadable date drops that whole record but
  // not the next.
  bool usable = true;  // false once a date line of this record lacked its numbers
  std::size_t pos = 0;
  while (pos < text.size()) {
    // The following run of CR and LF is consumed whole, so blank lines between records never shift
    // the five-line count.
    const std::size_t lineEnd = text.find_first_of("\r\n", pos);
    const std::size_t length = (lineEnd == std::string::npos ? text.size() : lineEnd) - pos;
    const std::string line = text.substr(pos, length);
    pos += length;
    while (pos < text.size() && (text[pos] == '\r' || text[pos] == '\n')) ++pos;
    if (line.empty()) continue;

    switch (++lineNumber) {
      case 1:
      case 2: {
        if (lineNumber == 1) usable = true;
        const DateLine read = ParseDateLine(line, lineNumber == 1 ? record.start : record.end);
        // The records completed so far stay in records; the partly read one is dropped.
        if (read == DateLine::kNoSeparator) return false;
        if (read == DateLine::kUnread) usable = false;
        break;
      }
      case 3: record.seconds = ReadSeconds(line); break;
      case 4: record.key = line; break;
      default:
        record.text = line;
        if (usable) records.push_back(record);
        // A trailing record of fewer than five lines is never pushed.
        lineNumber = 0;
        break;
    }
  }
  return true;
}

TickerTime TickerNow() {
#ifdef _WIN32
  return _time64(nullptr);
#else
  return static_cast<TickerTime>(time(nullptr));
#endif
}

TickerTime TickerLocalTime(const struct tm& moment) {
  // Copied because mktime normalises the struct it is given.
  struct tm local = moment;
  local.tm_isdst = 0;
#ifdef _WIN32
  return _mktime64(&local);
#else
  return static_cast<TickerTime>(mktime(&local));
#endif
}

namespace {

double SecondsBetween(TickerTime later, TickerTime earlier) {
#ifdef _WIN32
  return _difftime64(later, earlier);
#else
  return difftime(static_cast<time_t>(later), static_cast<time_t>(earlier));
#endif
}

bool Accepted(const std::vector<std::string>& keys, const std::string& key) {
  for (const std::string& accepted : keys) {
    if (accepted == key) return true;
  }
  return false;
}

}  // namespace

void ComposeTickerText(const std::vector<TickerRecord>& records,
                       const std::vector<std::string>& keys, int tick, TickerTime now,
                       std::string& out) {
  for (const TickerRecord& record : records) {
    const TickerTime start = TickerLocalTime(record.start);
    const TickerTime end = TickerLocalTime(record.end);
    if (!Accepted(keys, record.key)) continue;
    if (SecondsBetween(now, start) < 0 || SecondsBetween(end, now) < 0) continue;
    // With seconds 30 the text shows for ticks 0 to 29; 0 or less never shows.
    if (tick >= record.seconds) continue;
    if (!out.empty()) out += " ... ";
    out += record.text;
  }
}

std::string TickerLineToDraw(const std::string& text, std::size_t fitCount,
                             std::size_t& scrollOffset) {
  if (fitCount >= text.size()) return text;
  // The text may have become shorter since the last paint.
  if (scrollOffset >= text.size()) scrollOffset = 0;
  std::string tail = text.substr(scrollOffset);
  // A short rest is followed by the text again, so the window stays filled: "ABCDEFGH" with
  // fitCount 4 and offset 6 gives "GH ... ABCDEFGH".
  if (tail.size() < fitCount) tail += " ... " + text;
  if (++scrollOffset >= text.size()) scrollOffset = 0;
  return tail;
}

bool AppendTickerBytes(const char* data, std::size_t size, std::string& bytes) {
  // The first test keeps the subtraction from wrapping; comparing size with the room left avoids
  // overflowing bytes.size() + size.
  if (bytes.size() > kMaxTickerFileSize || size > kMaxTickerFileSize - bytes.size()) return false;
  bytes.append(data, size);
  return true;
}

// Without a NUL, find gives npos and substr takes the whole string.
std::string TickerTextOf(const std::string& bytes) { return bytes.substr(0, bytes.find('\0')); }
