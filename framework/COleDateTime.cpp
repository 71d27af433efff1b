/*
 * Converts between the stored day value and calendar parts through a signed day count from 1
 * January 1970. SetDateTime turns parts into a linear value, where whole part and fraction both
 * count forward, then into the stored form with FromLinear. GetParts reverses this with ToLinear
 * and rounds to whole seconds. The part getters and Format all go through GetParts, so an invalid
 * or out-of-range value gives -1 or an empty string. Subtraction also uses linear values, so spans
 * across day zero come out continuous.
 */
#include "framework/COleDateTime.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace {

constexpr double kMinDate = -657434.0;            // 1 January 100
constexpr double kMaxDate = 2958465.99998842593;  // 31 December 9999, 23:59:59
constexpr int64_t kSecondsPerDay = 86400;

// Days from 1 January 1970 of a civil date (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // January and February count with the year before, so the counted year starts in March and a
  // leap day is its last day.
  y -= m <= 2;
  // era is the 400-year cycle, rounded down for negative years.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day of the counted year from 0 on 1 March: for 1 March, (0 + 2) / 5 + 1 - 1 = 0.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Inverse of DaysFromCivil: finds the 400-year cycle and the year within it, then a March-based
// month and day.
void CivilFromDays(int64_t z, int* year, int* month, int* day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // March-based months 10 and 11 are January and February, which belong to the following year;
  // hence the added 1 below.
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  *year = static_cast<int>(yoe + era * 400 + (m <= 2));
  *month = m;
  *day = d;
}

// Subtracting this turns a 1970-based day count into the day value used here.
const int64_t kEpochDay = DaysFromCivil(1899, 12, 30);

// The date on a straight line: whole part and fraction both count forward.
double ToLinear(double date) {
  // Example: -1.25 has whole part -1 and fraction 0.25, giving -0.75, a quarter day after -1.
  double whole = std::trunc(date);
  return whole + std::fabs(date - whole);
}

// Example: -0.75 floors to -1 with fraction 0.25 and becomes -1.25; values at or above zero, and
// whole negative days, are returned unchanged.
double FromLinear(double linear) {
  double whole = std::floor(linear);
  double fraction = linear - whole;
  return whole < 0 && fraction > 0 ? whole - fraction : linear;
}

bool InRange(double date) {
  return std::isfinite(date) && date > kMinDate - 1.0 && date <= kMaxDate;
}

void AppendNumber(CString* out, int value, int digits) {
  char text[16];
  // Zero-pads to the width, so 7 with two digits is written 07.
  std::snprintf(text, sizeof text, "%0*d", digits, value);
  *out += text;
}

}  // namespace

COleDateTime::COleDateTime(double date) : m_dt(date), m_status(InRange(date) ? valid : invalid) {}

COleDateTime::COleDateTime(const COleDateTimeSpan& span) : COleDateTime(span.GetTotalDays()) {
  // An invalid span gives an invalid date-time even when its day count lies in range.
  if (span.GetStatus() != COleDateTimeSpan::valid) m_status = invalid;
}

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second) {
  SetDateTime(year, month, day, hour, minute, second);
}

COleDateTime COleDateTime::GetCurrentTime() {
  std::time_t now = std::time(nullptr);
  std::tm local = {};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  // tm_year counts from 1900 and tm_mon from 0; std::time has whole seconds, so there is no
  // fraction of a second.
  return COleDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                      local.tm_min, local.tm_sec);
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
  static const int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool ok = year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && hour >= 0 &&
            hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
  if (ok) {
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // kDaysInMonth lists February with 28 days; the leap test adds the 29th.
    ok = day <= kDaysInMonth[month - 1] + (month == 2 && leap ? 1 : 0);
  }
  if (!ok) {
    // Failure also discards the previous value.
    m_dt = 0.0;
    m_status = invalid;
    return 1;
  }
  // Example: 31 December 1899 12:00 is day 1 plus 0.5, stored as 1.5.
  double days = double(DaysFromCivil(year, month, day) - kEpochDay);
  double time = double(hour * 3600 + minute * 60 + second) / double(kSecondsPerDay);
  // Example: 29 December 1899 06:00 is -1 + 0.25 = -0.75 on the line, stored as -1.25.
  m_dt = FromLinear(days + time);
  m_status = valid;
  return 0;
}

bool COleDateTime::GetParts(Parts* parts) const {
  if (m_status != valid || !InRange(m_dt)) return false;
  // Rounding here makes 23:59:59.6 read as 00:00:00 of the next day.
  int64_t seconds = std::llround(ToLinear(m_dt) * double(kSecondsPerDay));
  int64_t days = seconds / kSecondsPerDay;
  int64_t ofDay = seconds % kSecondsPerDay;
  // Division truncates toward zero, so a negative remainder moves back a day: -64800 seconds gives
  // day 0 with remainder -64800, corrected to day -1 at 21600, which is 06:00.
  if (ofDay < 0) {
    ofDay += kSecondsPerDay;
    days -= 1;
  }
  CivilFromDays(days + kEpochDay, &parts->year, &parts->month, &parts->day);
  parts->hour = static_cast<int>(ofDay / 3600);
  parts->minute = static_cast<int>(ofDay / 60 % 60);
  parts->second = static_cast<int>(ofDay % 60);
  return true;
}

int COleDateTime::GetYear() const {
  Parts p;
  return GetParts(&p) ? p.year : -1;
}

int COleDateTime::GetMonth() const {
  Parts p;
  return GetParts(&p) ? p.month : -1;
}

int COleDateTime::GetDay() const {
  Parts p;
  return GetParts(&p) ? p.day : -1;
}

int COleDateTime::GetHour() const {
  Parts p;
  return GetParts(&p) ? p.hour : -1;
}

int COleDateTime::GetMinute() const {
  Parts p;
  return GetParts(&p) ? p.minute : -1;
}

int COleDateTime::GetSecond() const {
  Parts p;
  return GetParts(&p) ? p.second : -1;
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& other) const {
  // Example: -1.25 minus 0 is the linear -0.75 minus 0, a span of -0.75 days.
  COleDateTimeSpan span(ToLinear(m_dt) - ToLinear(other.m_dt));
  if (m_status != valid || other.m_status != valid) span.SetStatus(COleDateTimeSpan::invalid);
  return span;
}

CString COleDateTime::Format(const char* pattern) const {
  CString out;
  Parts p;
  if (pattern == nullptr || !GetParts(&p)) return out;
  for (const char* c = pattern; *c != '\0'; ++c) {
    // A % as the final character is copied as it stands.
    if (*c != '%' || c[1] == '\0') {
      out += *c;
      continue;
    }
    switch (*++c) {
      case 'H': AppendNumber(&out, p.hour, 2); break;
      case 'M': AppendNumber(&out, p.minute, 2); break;
      case 'S': AppendNumber(&out, p.second, 2); break;
      case 'd': AppendNumber(&out, p.day, 2); break;
      case 'm': AppendNumber(&out, p.month, 2); break;
      case 'Y': AppendNumber(&out, p.year, 4); break;
      case 'y': AppendNumber(&out, p.year % 100, 2); break;
      case '%': out += '%'; break;
      // An unknown letter keeps both characters: %q stays %q.
      default:
        out += '%';
        out += *c;
        break;
    }
  }
  return out;
}
