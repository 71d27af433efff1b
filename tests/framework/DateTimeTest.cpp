/*
 * Checks COleDateTime as a day count from 1899-12-30: construction from parts and back, rejection
 * of impossible parts, spans shown as a time of day, Format patterns and the current local time.
 * Invalid values carry an invalid status and format to an empty string. Spans taken from an
 * invalid date stay invalid through conversion.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "framework/COleDateTime.h"

namespace {

TEST(COleDateTime, DefaultIsZeroAndValid) {
  COleDateTime zero;
  EXPECT_EQ(zero.GetDate(), 0.0);
  EXPECT_EQ(zero.GetStatus(), COleDateTime::valid);
  EXPECT_STREQ(zero.Format("%Y-%m-%d %H:%M:%S"), "1899-12-30 00:00:00");
}

TEST(COleDateTime, DatesAndTheirDayNumbers) {
  struct Case {
    int year, month, day, hour, minute, second;
    double date;
  };
  const Case cases[] = {
      {1899, 12, 30, 0, 0, 0, 0.0},       {1900, 1, 1, 0, 0, 0, 2.0},
      {1899, 12, 29, 6, 0, 0, -1.25},     {1899, 12, 29, 18, 0, 0, -1.75},
      {2000, 2, 29, 12, 0, 0, 36585.5},   {2024, 3, 1, 18, 0, 0, 45352.75},
      {9999, 12, 31, 0, 0, 0, 2958465.0}, {100, 1, 1, 0, 0, 0, -657434.0},
  };
  for (const Case& c : cases) {
    COleDateTime t(c.year, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(t.GetStatus(), COleDateTime::valid);
    EXPECT_NEAR(t.GetDate(), c.date, 1e-9) << c.year << "-" << c.month << "-" << c.day;
    // Each day number must convert back to the exact parts, seconds included.
    COleDateTime back(c.date);
    EXPECT_EQ(back.GetYear(), c.year);
    EXPECT_EQ(back.GetMonth(), c.month);
    EXPECT_EQ(back.GetDay(), c.day);
    EXPECT_EQ(back.GetHour(), c.hour);
    EXPECT_EQ(back.GetMinute(), c.minute);
    EXPECT_EQ(back.GetSecond(), c.second);
  }
  // Out-of-range parts: 29 February in a non-leap year, month 13, hour 24, year 99, 31 April and
  // minute 60.
  const int invalid[][6] = {{2023, 2, 29, 0, 0, 0}, {2024, 13, 1, 0, 0, 0}, {2024, 1, 1, 24, 0, 0},
                            {99, 12, 31, 0, 0, 0},  {2024, 4, 31, 0, 0, 0}, {2024, 1, 1, 0, 60, 0}};
  for (const auto& p : invalid) {
    COleDateTime t(p[0], p[1], p[2], p[3], p[4], p[5]);
    EXPECT_EQ(t.GetStatus(), COleDateTime::invalid) << p[0] << "-" << p[1] << "-" << p[2];
    EXPECT_STREQ(t.Format("%H:%M:%S"), "");
  }
}

// The elapsed auto-play time: a span turned into a date-time and shown as %H:%M:%S.
TEST(COleDateTime, SpanShownAsTimeOfDay) {
  struct Case {
    COleDateTime start, now;
    const char* shown;
  };
  // The last case crosses zero: 1899-12-29 23:00 is -1.958 and 1899-12-30 01:00 is 0.042. Their
  // raw difference would be 2.0 days and show 00:00:00, so the expected 02:00:00 requires the
  // subtraction to measure elapsed time.
  const Case cases[] = {
      {COleDateTime(2024, 5, 1, 10, 0, 0), COleDateTime(2024, 5, 1, 10, 0, 0), "00:00:00"},
      {COleDateTime(2024, 5, 1, 10, 0, 0), COleDateTime(2024, 5, 1, 11, 2, 3), "01:02:03"},
      {COleDateTime(2024, 5, 1, 23, 59, 30), COleDateTime(2024, 5, 2, 0, 0, 15), "00:00:45"},
      // whole days are dropped
      {COleDateTime(2024, 5, 1, 10, 0, 0), COleDateTime(2024, 5, 3, 13, 0, 1), "03:00:01"},
      // from the zero date, as before the first switch-on
      {COleDateTime(), COleDateTime(1899, 12, 30, 7, 8, 9), "07:08:09"},
      // across the day the numbering turns back
      {COleDateTime(1899, 12, 29, 23, 0, 0), COleDateTime(1899, 12, 30, 1, 0, 0), "02:00:00"},
  };
  // The span becomes a date-time that many days from zero, so only its fraction shows: 2 days 3 h
  // 0 min 1 s shows 03:00:01.
  for (const Case& c : cases) {
    COleDateTimeSpan span = c.now - c.start;
    EXPECT_STREQ(COleDateTime(span).Format("%H:%M:%S"), c.shown);
  }
  COleDateTimeSpan hour = COleDateTime(2024, 5, 1, 11, 0, 0) - COleDateTime(2024, 5, 1, 10, 0, 0);
  EXPECT_NEAR(hour.GetTotalDays(), 1.0 / 24, 1e-9);
  EXPECT_NEAR(hour.GetTotalSeconds(), 3600.0, 1e-4);
  // COleDateTimeSpan(1, 2, 3, 4) is 1 day, 2 h, 3 min and 4 s: 86400 + 7200 + 180 + 4.
  EXPECT_NEAR(COleDateTimeSpan(1, 2, 3, 4).GetTotalSeconds(), 86400 + 7384, 1e-4);

  // 30 February makes an invalid date; a span from it and a date-time made from that span both
  // stay invalid.
  COleDateTime bad(2023, 2, 30, 0, 0, 0);
  COleDateTimeSpan fromBad = COleDateTime() - bad;
  EXPECT_EQ(fromBad.GetStatus(), COleDateTimeSpan::invalid);
  EXPECT_EQ(COleDateTime(fromBad).GetStatus(), COleDateTime::invalid);
}

TEST(COleDateTime, FormatPatterns) {
  COleDateTime t(2007, 3, 4, 5, 6, 7);
  // The unknown %q is copied as written, and %% gives a single %.
  EXPECT_STREQ(t.Format("%d.%m.%Y %y %H-%M-%S %% %q"), "04.03.2007 07 05-06-07 % %q");
  // A lone % at the end is kept.
  EXPECT_STREQ(t.Format("ends with %"), "ends with %");
}

TEST(COleDateTime, CurrentTimeIsLocalTime) {
  std::time_t before = std::time(nullptr);
  COleDateTime now = COleDateTime::GetCurrentTime();
  std::time_t after = std::time(nullptr);
  ASSERT_EQ(now.GetStatus(), COleDateTime::valid);
  bool matches = false;
  // The clock is read between two time() calls. Any second in that range whose local parts all
  // match passes, so a second boundary during the call cannot fail the test.
  for (std::time_t t = before; t <= after && !matches; ++t) {
    std::tm local = *std::localtime(&t);
    matches = now.GetYear() == local.tm_year + 1900 && now.GetMonth() == local.tm_mon + 1 &&
              now.GetDay() == local.tm_mday && now.GetHour() == local.tm_hour &&
              now.GetMinute() == local.tm_min && now.GetSecond() == local.tm_sec;
  }
  EXPECT_TRUE(matches);
}

}  // namespace
