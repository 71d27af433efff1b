#pragma once
// A length of time in days (fractions are the time of day), as the difference
// of two COleDateTime values gives it. A span made from an invalid date-time
// is invalid.

class COleDateTimeSpan {
public:
  enum DateTimeSpanStatus { valid = 0, invalid = 1 };

  COleDateTimeSpan() = default;
  explicit COleDateTimeSpan(double days) : m_span(days) {}
  COleDateTimeSpan(long days, int hours, int minutes, int seconds)
      : m_span(days + (hours + (minutes + seconds / 60.0) / 60.0) / 24.0) {}

  double GetTotalDays() const { return m_span; }
  double GetTotalHours() const { return m_span * 24.0; }
  double GetTotalMinutes() const { return m_span * 24.0 * 60.0; }
  double GetTotalSeconds() const { return m_span * 24.0 * 60.0 * 60.0; }

  DateTimeSpanStatus GetStatus() const { return m_status; }
  void SetStatus(DateTimeSpanStatus status) { m_status = status; }

private:
  double m_span = 0.0;
  DateTimeSpanStatus m_status = valid;
};
