#pragma once
// A local date and time as a count of days since 30 December 1899, midnight;
// the fraction is the time of day. Before that day the whole part counts back
// and the fraction still counts forward (-1.25 is 29 December 1899, 06:00).
// Valid from the year 100 to 9999. The default value is zero and valid.
// Needs no Windows call.
#ifdef _WIN32
#include <windows.h>
#undef GetCurrentTime  // the platform's macro for GetTickCount
#endif

#include "framework/COleDateTimeSpan.h"
#include "framework/CString.h"

class COleDateTime {
public:
  enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

  COleDateTime() = default;
  explicit COleDateTime(double date);
  // The date-time whose value is the span's number of days.
  explicit COleDateTime(const COleDateTimeSpan& span);
  COleDateTime(int year, int month, int day, int hour, int minute, int second);

  // The local date and time now, to the second.
  static COleDateTime GetCurrentTime();

  // 0 and valid when the parts form a date and time; otherwise 1 and invalid.
  int SetDateTime(int year, int month, int day, int hour, int minute, int second);
  double GetDate() const { return m_dt; }
  DateTimeStatus GetStatus() const { return m_status; }
  void SetStatus(DateTimeStatus status) { m_status = status; }

  // Parts, rounded to the nearest second; -1 when not valid.
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;

  // This date-time minus another, in days; invalid when either is.
  COleDateTimeSpan operator-(const COleDateTime& other) const;

  // %H %M %S (two digits), %d %m (two digits), %Y (four), %y (two), %%; any
  // other character, or % with another letter, is copied as it stands.
  // Empty when not valid.
  CString Format(const char* pattern) const;

private:
  struct Parts {
    int year, month, day, hour, minute, second;
  };
  bool GetParts(Parts* parts) const;

  double m_dt = 0.0;
  DateTimeStatus m_status = valid;
};
