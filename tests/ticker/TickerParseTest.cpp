// The ticker file's parser, reader and the composition and scrolling of its text.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/TickerParse.h"
#include "app/WebAddresses.h"

namespace {

// Formats month/day/year hour:minute from struct tm's counts: tm_mon 11, tm_mday 24, tm_year 119,
// 21:30 gives "12/24/2019 21:30".
std::string Moment(const struct tm& t) {
  char text[64];
  std::snprintf(text, sizeof(text), "%d/%d/%d %02d:%02d", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900,
                t.tm_hour, t.tm_min);
  return text;
}

// One record as "start > end | seconds | key | text".
std::string Describe(const TickerRecord& r) {
  return Moment(r.start) + " > " + Moment(r.end) + " | " + std::to_string(r.seconds) + " | " +
         r.key + " | " + r.text;
}

// One input file with the expected return value and the expected records as Describe writes them,
// in order.
struct ParseCase {
  const char* name;
  std::string file;
  bool result;
  std::vector<std::string> records;
};

// One record is five lines: start, end, seconds, key, text. kA is how it reads back, 9:30 PM
// becoming 21:30.
const std::string kRecordA = "12/24/2019 9:30 PM\n12/31/2019 11:00 PM\n5\nALL\nFirst news\n";
const std::string kA = "12/24/2019 21:30 > 12/31/2019 23:00 | 5 | ALL | First news";
const std::string kB = "1/2/2020 08:05 > 1/3/2020 09:00 | 30 | VORLO | Second & more";

// Line ends may be LF, CR LF or CR, and blank lines are skipped, while a line of spaces counts. An
// unreadable date or time drops that record only, but a date line with neither space nor '-' stops
// parsing with false and keeps the records before it.
const ParseCase kParseCases[] = {
    {"empty file", "", true, {}},
    {"only line breaks", "\r\n\n\r\r\n", true, {}},
    {"LF ends",
     kRecordA + "1/2/2020 8:05\n1/3/2020 9:00\n30\nVORLO\nSecond & more\n",
     true,
     {kA, kB}},
    {"CR LF ends",
     "12/24/2019 9:30 PM\r\n12/31/2019 11:00 PM\r\n5\r\nALL\r\nFirst news\r\n"
     "1/2/2020 8:05\r\n1/3/2020 9:00\r\n30\r\nVORLO\r\nSecond & more\r\n",
     true,
     {kA, kB}},
    {"CR ends, mixed and blank lines between records",
     "\n\r\n12/24/2019 9:30 PM\r12/31/2019 11:00 PM\n\n5\r\n\r\nALL\nFirst news\r\n\r\n\n"
     "1/2/2020 8:05\r\n1/3/2020 9:00\n30\rVORLO\r\n\nSecond & more",
     true,
     {kA, kB}},
    {"no break after the last text", kRecordA.substr(0, kRecordA.size() - 1), true, {kA}},
    {"seven lines: the last two are no record",
     kRecordA + "1/2/2020 8:05\n1/3/2020 9:00\n",
     true,
     {kA}},
    {"a line of spaces is a line",
     "1/1/2020 0:00\n1/2/2020 0:00\n1\n \n   \n",
     true,
     {"1/1/2020 00:00 > 1/2/2020 00:00 | 1 | " + std::string(" ") + " |    "}},
    {"AM, PM and '-' separators",
     "12/24/2019-9:30AM\n12/24/2019 - -9:30 PM\n1\nALL\nx\n"
     "12/24/2019 -- 12:30 PM\n12/24/2019 12:15 AM\n1\nALL\ny\n"
     "12/24/2019 0:10PM\n12/24/2019 24:00\n1\nALL\nz\n",
     true,
     {"12/24/2019 09:30 > 12/24/2019 21:30 | 1 | ALL | x",
      "12/24/2019 12:30 > 12/24/2019 00:15 | 1 | ALL | y",
      "12/24/2019 12:10 > 12/24/2019 24:00 | 1 | ALL | z"}},
    {"a date line with neither space nor '-' ends parsing",
     kRecordA + "12/24/2019\n1/1/2030 0:00\n1\nALL\nlost\n" + kRecordA,
     false,
     {kA}},
    {"a date or time without its numbers skips that record only",
     "soon 9:30\n1/1/2030 0:00\n1\nALL\nno date\n"
     "1/1/2020 noon\n1/1/2030 0:00\n1\nALL\nno time\n"
     "1/1/2020 0:00\n1/1/2030 0:\n1\nALL\nno end minute\n"
     "99999999999/1/2020 0:00\n1/1/2030 0:00\n1\nALL\ntoo large\n" +
         kRecordA,
     true,
     {kA}},
    {"seconds read as atoi does",
     "1/1/2020 0:00\n1/1/2030 0:00\n  -3x\nK\na\n"
     "1/1/2020 0:00\n1/1/2030 0:00\nabc\nK\nb\n"
     "1/1/2020 0:00\n1/1/2030 0:00\n+7 s\nK\nc\n"
     "1/1/2020 0:00\n1/1/2030 0:00\n99999999999\nK\nd\n"
     "1/1/2020 0:00\n1/1/2030 0:00\n-99999999999\nK\ne\n",
     true,
     {"1/1/2020 00:00 > 1/1/2030 00:00 | -3 | K | a", "1/1/2020 00:00 > 1/1/2030 00:00 | 0 | K | b",
      "1/1/2020 00:00 > 1/1/2030 00:00 | 7 | K | c",
      "1/1/2020 00:00 > 1/1/2030 00:00 | 2147483647 | K | d",
      "1/1/2020 00:00 > 1/1/2030 00:00 | -2147483648 | K | e"}},
};

TEST(ParseTickerFile, Cases) {
  for (const ParseCase& c : kParseCases) {
    SCOPED_TRACE(c.name);
    // Three records to begin with: any left over would show up in got.
    std::vector<TickerRecord> records(3);  // emptied first
    EXPECT_EQ(ParseTickerFile(c.file, records), c.result);
    std::vector<std::string> got;
    for (const TickerRecord& r : records) got.push_back(Describe(r));
    EXPECT_EQ(got, c.records);
  }
}

// Fields the file does not give stay zero; month and year are stored as struct tm counts them, 11
// for December and 119 for 2019.
TEST(ParseTickerFile, FillsTheWholeTime) {
  std::vector<TickerRecord> records;
  ASSERT_TRUE(ParseTickerFile(kRecordA, records));
  ASSERT_EQ(records.size(), 1u);
  const struct tm& start = records[0].start;
  EXPECT_EQ(start.tm_sec, 0);
  EXPECT_EQ(start.tm_wday, 0);
  EXPECT_EQ(start.tm_yday, 0);
  EXPECT_EQ(start.tm_isdst, 0);
  EXPECT_EQ(start.tm_mon, 11);
  EXPECT_EQ(start.tm_year, 119);
}

// A struct tm from calendar numbers with every other field zero; an hour of 24 is kept as given.
struct tm At(int year, int month, int day, int hour, int minute) {
  struct tm t = {};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  return t;
}

TickerRecord Record(struct tm start, struct tm end, int seconds, const char* key,
                    const char* text) {
  TickerRecord r;
  r.start = start;
  r.end = end;
  r.seconds = seconds;
  r.key = key;
  r.text = text;
  return r;
}

// A record is shown only when its key equals one of these exactly.
const std::vector<std::string> kKeys = {"ALL", "GLIMMOX", "BOARD", "VORLO"};

// A record is shown when its start is not after now and its end is not before it, and its key is
// accepted; shown texts are joined with " ... ".
TEST(ComposeTickerText, KeysAndTimesWithBothEndsIncluded) {
  const struct tm noon = At(2019, 12, 24, 12, 0);
  const struct tm before = At(2019, 12, 24, 11, 59);
  const struct tm after = At(2019, 12, 24, 12, 1);
  const TickerTime now = TickerLocalTime(noon);
  struct Case {
    const char* name;
    std::vector<TickerRecord> records;
    std::string out;  // before and after composing
    std::string expected;
  };
  const Case cases[] = {
      {"two accepted keys, one not",
       {Record(before, after, 5, "ALL", "A"), Record(before, after, 5, "OTHER", "C"),
        Record(before, after, 5, "VORLO", "B")},
       "",
       "A ... B"},
      {"keys are whole and case-sensitive",
       {Record(before, after, 5, "all", "a"), Record(before, after, 5, "ALL ", "b"),
        Record(before, after, 5, "ALLX", "c")},
       "",
       ""},
      {"start and end equal to now are shown",
       {Record(noon, after, 5, "ALL", "starts"), Record(before, noon, 5, "BOARD", "ends")},
       "",
       "starts ... ends"},
      {"not started yet, already over",
       {Record(after, after, 5, "ALL", "later"), Record(before, before, 5, "ALL", "earlier")},
       "",
       ""},
      {"an hour of 24 is midnight of the next day",
       {Record(At(2019, 12, 23, 24, 0), At(2019, 12, 24, 24, 0), 5, "ALL", "day")},
       "",
       "day"},
      {"appended behind what is there", {Record(before, after, 5, "GLIMMOX", "G")}, "X", "X ... G"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string out = c.out;
    // Tick 0 here, so the seconds of each record play no part.
    ComposeTickerText(c.records, kKeys, 0, now, out);
    EXPECT_EQ(out, c.expected);
  }
}

// A record with seconds s is shown only while tick < s: at tick 2 "two" is gone, at tick 5 "five"
// as well, and 0 or -1 is never shown.
TEST(ComposeTickerText, SecondsCountedInTicks) {
  const TickerTime now = TickerLocalTime(At(2019, 12, 24, 12, 0));
  const std::vector<TickerRecord> records = {
      Record(At(2019, 1, 1, 0, 0), At(2020, 1, 1, 0, 0), 0, "ALL", "never"),
      Record(At(2019, 1, 1, 0, 0), At(2020, 1, 1, 0, 0), -1, "ALL", "never either"),
      Record(At(2019, 1, 1, 0, 0), At(2020, 1, 1, 0, 0), 5, "ALL", "five"),
      Record(At(2019, 1, 1, 0, 0), At(2020, 1, 1, 0, 0), 2, "ALL", "two")};
  const char* const expected[] = {"five ... two", "five ... two", "five", "five", "five", "", ""};
  for (int tick = 0; tick < 7; ++tick) {
    SCOPED_TRACE(tick);
    std::string out;
    ComposeTickerText(records, kKeys, tick, now, out);
    EXPECT_EQ(out, expected[tick]);
  }
}

// Each call draws from offset on and moves offset one further.
TEST(TickerLineToDraw, ScrollsOneCharacterPerPaint) {
  const std::string text = "ABCDEFGHIJ";
  std::size_t offset = 0;
  // Four characters fit: from offset 7 on the tail is shorter and the text follows it.
  const char* const lines[] = {
      "ABCDEFGHIJ", "BCDEFGHIJ", "CDEFGHIJ",           "DEFGHIJ",           "EFGHIJ",
      "FGHIJ",      "GHIJ",      "HIJ ... ABCDEFGHIJ", "IJ ... ABCDEFGHIJ", "J ... ABCDEFGHIJ",
      "ABCDEFGHIJ"};
  for (const char* line : lines) EXPECT_EQ(TickerLineToDraw(text, 4, offset), line);
  // The eleventh call found offset 10 at the text's end, drew the whole text and set offset to 1.
  EXPECT_EQ(offset, 1u);
}

TEST(TickerLineToDraw, FittingAndShortenedTexts) {
  std::size_t offset = 3;
  // A text no longer than the width is drawn whole and does not scroll.
  EXPECT_EQ(TickerLineToDraw("short", 5, offset), "short");
  EXPECT_EQ(TickerLineToDraw("short", 9, offset), "short");
  EXPECT_EQ(offset, 3u);  // a fitting text leaves the offset alone
  EXPECT_EQ(TickerLineToDraw("", 0, offset), "");

  offset = 8;  // the text became shorter than the offset: start over
  EXPECT_EQ(TickerLineToDraw("abcdef", 3, offset), "abcdef");
  EXPECT_EQ(offset, 1u);
}

// The downloaded bytes are taken as they are, line ends included, and cut at the first NUL; the
// length 6 keeps the NUL in the input.
TEST(TickerDownload, RawBytesUpToTheFirstNul) {
  EXPECT_EQ(TickerTextOf(std::string("a\r\nb\0c", 6)), "a\r\nb");
  EXPECT_EQ(TickerTextOf("a\rb\n"), "a\rb\n");
  EXPECT_EQ(TickerTextOf(""), "");
}

// A file of up to 1 MiB is taken whole, in pieces of any size; a byte more and it is refused.
TEST(TickerDownload, TakesUpToOneMebibyte) {
  const std::size_t kMebibyte = 1024 * 1024;
  const std::string piece(1000, 'x');
  std::string bytes;
  // 1000-byte pieces while the total stays within 1 MiB: 1048 pieces make 1,048,000 bytes, leaving
  // rest = 576.
  while (bytes.size() + piece.size() <= kMebibyte) {
    ASSERT_TRUE(AppendTickerBytes(piece.data(), piece.size(), bytes));
  }
  const std::size_t rest = kMebibyte - bytes.size();
  // 577 bytes would pass the limit by one, so the piece is refused whole.
  EXPECT_FALSE(AppendTickerBytes(piece.data(), rest + 1, bytes));
  EXPECT_EQ(bytes.size(), kMebibyte - rest);  // a refused piece adds nothing
  EXPECT_TRUE(AppendTickerBytes(piece.data(), rest, bytes));
  EXPECT_EQ(bytes.size(), kMebibyte);
  // At the limit an empty piece is still accepted, but not one more byte.
  EXPECT_TRUE(AppendTickerBytes(piece.data(), 0, bytes));
  EXPECT_FALSE(AppendTickerBytes(piece.data(), 1, bytes));
  EXPECT_EQ(bytes.size(), kMebibyte);
}

// Sets the time zone the C runtime's local time uses, for one test.
class ScopedTimeZone {
public:
  explicit ScopedTimeZone(const char* zone) {
    // The value is copied into old_, since the pointer getenv returns may not stay valid once TZ
    // is changed.
    const char* old = std::getenv("TZ");
    hadOld_ = old != nullptr;
    if (hadOld_) old_ = old;
    Set(zone);
  }
  // Puts the saved TZ back, or removes it when there was none.
  ~ScopedTimeZone() { Set(hadOld_ ? old_.c_str() : nullptr); }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
  static void Set(const char* zone) {
#ifdef _WIN32
    // On Windows an empty value removes TZ; _tzset then makes the runtime read it again.
    _putenv_s("TZ", zone ? zone : "");
    _tzset();
#else
    if (zone) {
      setenv("TZ", zone, 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
#endif
  }
  bool hadOld_ = false;
  std::string old_;
};

// Record times are local time with daylight saving taken as not in effect, also on a summer
// date in a zone that has summer time.
TEST(ComposeTickerText, TimesAreStandardTimeAlsoInSummer) {
  ScopedTimeZone zone("CET-1CEST");  // UTC+1, summer time UTC+2
  const struct tm noon = At(2019, 7, 15, 12, 0);
  const TickerTime elevenUtc = 1563188400;  // 15 July 2019 11:00 UTC: 12:00 at UTC+1
  // Noon counts as UTC+1, although summer time would be in effect on this date.
  EXPECT_EQ(TickerLocalTime(noon), elevenUtc);
  const std::vector<TickerRecord> records = {Record(noon, noon, 5, "ALL", "noon")};
  std::string out;
  ComposeTickerText(records, kKeys, 0, elevenUtc, out);
  EXPECT_EQ(out, "noon");
  out.clear();
  // One hour earlier lies before the record's start, so nothing is shown.
  ComposeTickerText(records, kKeys, 0, elevenUtc - 3600, out);  // 12:00 summer time
  EXPECT_EQ(out, "");
}

// The ticker file's address: https on the maker's server, path as the maker's server has it.
TEST(TickerAddress, HttpsWithTheMakersPath) {
  const std::string url = kTickerUrl;
  const std::string scheme = "https://";
  ASSERT_EQ(url.compare(0, scheme.size(), scheme), 0) << url;
  // The path starts at the first '/' after the scheme, and a host must stand between them.
  const std::size_t path = url.find('/', scheme.size());
  ASSERT_NE(path, std::string::npos) << url;
  EXPECT_GT(path, scheme.size()) << "no host: " << url;
  EXPECT_EQ(url.substr(path), "/tickertext/ticker.txt");
}

}  // namespace
