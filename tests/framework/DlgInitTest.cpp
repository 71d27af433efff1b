/*
 * Checks ParseDlgInit against hand-built byte streams in which each record is a little-endian
 * header of control id, message and four-byte data length, followed by that many data bytes, with
 * two zero bytes marking the end. A table of cases gives the bytes, whether the parse should
 * report the stream as whole, and the texts it should return. Records read before a fault are
 * still expected back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/DlgInit.h"

namespace {

// Bytes of a record: control id, message, length, data.
std::string Record(WORD id, WORD message, const std::string& data) {
  std::string r;
  r += char(id & 0xFF);
  r += char(id >> 8);
  r += char(message & 0xFF);
  r += char(message >> 8);
  DWORD length = DWORD(data.size());
  // The length is written low byte first; for seven data bytes this gives 07 00 00 00.
  for (int i = 0; i < 4; ++i) r += char((length >> (8 * i)) & 0xFF);
  return r + data;
}

// The end mark: a stream of only these two bytes is whole and holds no records.
const std::string kEnd("\0\0", 2);

TEST(DlgInit, ParsesRecordsAndStopsSafelyAtFaults) {
  struct Case {
    const char* name;
    std::string bytes;
    bool whole;
    std::vector<std::string> texts;
  };
  // The seven bytes include the trailing zero, so the parsed text is just the six visible
  // characters.
  const std::string one = Record(1041, 0x0403, std::string("1 hour\0", 7));
  const std::string two = Record(1041, 0x0403, std::string("Never Stop\0", 11));
  // Each Record header is eight bytes. In "length past the end", substr(0, 10) keeps two of the
  // three declared data bytes. In "header cut short", substr(0, 5) keeps five of the eight header
  // bytes; both faults leave the earlier record in place.
  const Case cases[] = {
      {"two records", one + two + kEnd, true, {"1 hour", "Never Stop"}},
      {"no records", kEnd, true, {}},
      {"no end mark", one, false, {"1 hour"}},
      {"length past the end", one + Record(1041, 0x0403, "abc").substr(0, 10), false, {"1 hour"}},
      {"header cut short", one + two.substr(0, 5), false, {"1 hour"}},
      {"data without its zero", Record(7, 0x0403, "xy") + kEnd, true, {"xy"}},
      {"data past its zero", Record(7, 0x0403, std::string("a\0b", 3)) + kEnd, true, {"a"}},
      {"empty data", Record(7, 0x0403, "") + kEnd, true, {""}},
      {"odd length keeps the next record",
       Record(7, 0x0401, std::string("abc\0", 4)) + one + kEnd,
       true,
       {"abc", "1 hour"}},
      {"empty", std::string(), false, {}},
  };
  for (const Case& c : cases) {
    std::vector<DlgInitRecord> records;
    // The texts are compared even when the parse reports a fault, which checks that complete
    // records before the fault are kept.
    EXPECT_EQ(ParseDlgInit(c.bytes.data(), c.bytes.size(), &records), c.whole) << c.name;
    std::vector<std::string> texts;
    for (const DlgInitRecord& r : records) texts.push_back(r.text);
    EXPECT_EQ(texts, c.texts) << c.name;
  }
  // The id and message fields are checked on their own, since the table compares only texts.
  std::vector<DlgInitRecord> records;
  ParseDlgInit(one.data(), one.size(), &records);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].controlId, 1041);
  EXPECT_EQ(records[0].message, 0x0403);
}

}  // namespace
