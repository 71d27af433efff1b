/*
 * Table-driven checks of CString. Each case builds a string through a lambda and is compared on
 * both its text and GetLength, so a stored length that disagrees with the text fails even when the
 * characters match. Further tests cover searching and ordering, out-of-range indexes throwing
 * std::out_of_range, and copies sharing one buffer until one of them changes. The buffer tests
 * fill the string through GetBuffer and then fix its length with ReleaseBuffer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "framework/CString.h"

namespace {

struct StringCase {
  const char* name;
  // Builds the string under test; name labels any failure.
  std::function<CString()> run;
  const char* expected;
};

CString Formatted(const char* format, int value) {
  CString s;
  s.Format(format, value);
  return s;
}

// Lets a case that mutates a string through member calls be written as a single expression
// returning the result.
CString Edited(const char* text, const std::function<void(CString&)>& edit) {
  CString s(text);
  edit(s);
  return s;
}

TEST(CString, Operations) {
  // Edge cases include: a null pointer gives empty text; Left(-1) and Mid with a start past the
  // end give empty; counts running past the end are clamped. Replacing "\\\\" with "\\" in a, two
  // backslashes, b, three backslashes, c works left to right without overlap: the pair becomes
  // one, and three become one plus one left over.
  const StringCase cases[] = {
      {"null text", [] { return CString(static_cast<const char*>(nullptr)); }, ""},
      {"counted text", [] { return CString("abcdef", 3); }, "abc"},
      {"repeated char", [] { return CString('.', 4); }, "...."},
      {"append string, text, char",
       [] {
         return Edited("ab", [](CString& s) {
           s += CString("cd");
           s += "ef";
           s += 'g';
         });
       },
       "abcdefg"},
      {"append to itself",
       [] {
         return Edited("ab", [](CString& s) {
           // Appending a string to itself reads the source while it grows: "ab" becomes "abab",
           // then "abababab".
           s += s;
           s += s;
         });
       },
       "abababab"},
      {"concatenations", [] { return CString("a") + "b" + CString("c") + 'd'; }, "abcd"},
      {"text plus string", [] { return "x" + CString("y"); }, "xy"},
      {"char plus string", [] { return 'x' + CString("y"); }, "xy"},
      {"twelve dots one by one",
       [] {
         return Edited("", [](CString& s) {
           // Twelve single-character appends, so the storage has to grow step by step.
           for (int i = 0; i < 12; ++i) s += '.';
         });
       },
       "............"},
      {"format", [] { return Formatted("Games: %d", 42); }, "Games: 42"},
      {"format with padding", [] { return Formatted("Play Speed        %d  ", 7); },
       "Play Speed        7  "},
      {"format using itself",
       [] {
         // Both arguments point into the buffer that Format overwrites, so the arguments must be
         // read before the old text is replaced.
         return Edited("abc",
                       [](CString& s) { s.Format("[%s|%s]", s.GetString(), s.GetString()); });
       },
       "[abc|abc]"},
      {"format longer than any small buffer",
       [] { return Edited("", [](CString& s) { s.Format("%0300d", 5); }).Right(3); }, "005"},
      {"left", [] { return CString("abcdef").Left(2); }, "ab"},
      {"left past the end", [] { return CString("abc").Left(10); }, "abc"},
      {"left negative", [] { return CString("abc").Left(-1); }, ""},
      {"mid", [] { return CString("abcdef").Mid(2, 3); }, "cde"},
      {"mid to the end", [] { return CString("abcdef").Mid(4); }, "ef"},
      {"mid past the end", [] { return CString("abc").Mid(5, 2); }, ""},
      {"mid count clamped", [] { return CString("abcdef").Mid(4, 9); }, "ef"},
      {"right", [] { return CString("abcdef").Right(2); }, "ef"},
      {"right past the start", [] { return CString("ab").Right(5); }, "ab"},
      {"lower", [] { return Edited("AbC-1\xC4", [](CString& s) { s.MakeLower(); }); }, "abc-1\xC4"},
      {"upper", [] { return Edited("aBc-1", [](CString& s) { s.MakeUpper(); }); }, "ABC-1"},
      {"trim", [] { return Edited(" \t a b \r\n", [](CString& s) { s.Trim(); }); }, "a b"},
      {"trim left", [] { return Edited("  a ", [](CString& s) { s.TrimLeft(); }); }, "a "},
      {"trim right", [] { return Edited("  a ", [](CString& s) { s.TrimRight(); }); }, "  a"},
      {"trim all space", [] { return Edited(" \t ", [](CString& s) { s.Trim(); }); }, ""},
      {"replace chars",
       [] { return Edited("E:/Games/Tool", [](CString& s) { s.Replace('/', '\\'); }); },
       "E:\\Games\\Tool"},
      {"replace text",
       [] { return Edited("a\\\\b\\\\\\c", [](CString& s) { s.Replace("\\\\", "\\"); }); },
       "a\\b\\\\c"},
      {"replace with longer text",
       [] { return Edited("a.b.", [](CString& s) { s.Replace(".", "--"); }); }, "a--b--"},
      {"empty", [] { return Edited("abc", [](CString& s) { s.Empty(); }); }, ""},
      {"set a char", [] { return Edited("abc", [](CString& s) { s.SetAt(1, 'X'); }); }, "aXc"},
      {"assign a char", [] { return Edited("abc", [](CString& s) { s = 'z'; }); }, "z"},
      {"assign its own tail",
       [] { return Edited("abcdef", [](CString& s) { s = s.GetString() + 3; }); }, "def"},
  };
  for (const StringCase& c : cases) {
    CString result = c.run();
    EXPECT_STREQ(result, c.expected) << c.name;
    // The length check catches a stored length that drifts from the terminated text.
    EXPECT_EQ(result.GetLength(), int(std::string(c.expected).size())) << c.name;
  }
}

TEST(CString, SearchesAndComparisons) {
  // Index positions: the backslashes are at 2, 8 and 13; "Tool" starts at 9 and "tool" at 14.
  CString path("E:\\Games\\Tool\\tool.exe");
  EXPECT_EQ(path.Find('\\'), 2);
  // The start index is inclusive, so searching from 3 finds the backslash at 8.
  EXPECT_EQ(path.Find('\\', 3), 8);
  EXPECT_EQ(path.Find('#'), -1);
  EXPECT_EQ(path.Find("Tool"), 9);
  EXPECT_EQ(path.Find("tool", 10), 14);
  // A start index past the end finds nothing and returns -1 instead of failing.
  EXPECT_EQ(path.Find("Tool", 40), -1);
  EXPECT_EQ(path.ReverseFind('\\'), 13);
  EXPECT_EQ(CString("abc").ReverseFind('x'), -1);
  EXPECT_EQ(CString().Find('a'), -1);

  struct Order {
    const char* a;
    const char* b;
    int compare;  // sign
    int compareNoCase;
  };
  const Order orders[] = {
      {"abc", "abc", 0, 0},  {"abc", "ABC", 1, 0}, {"abc", "abd", -1, -1},
      {"ab", "abc", -1, -1}, {"", "", 0, 0},       {"Play Again?", "play again?", -1, 0},
  };
  // Compare may return any magnitude, so only the sign of the result is checked.
  auto sign = [](int v) { return (v > 0) - (v < 0); };
  for (const Order& o : orders) {
    CString a(o.a), b(o.b);
    EXPECT_EQ(sign(a.Compare(o.b)), o.compare) << o.a << " " << o.b;
    // Swapping the operands must flip the sign.
    EXPECT_EQ(sign(b.Compare(o.a)), -o.compare) << o.a << " " << o.b;
    EXPECT_EQ(sign(a.CompareNoCase(o.b)), o.compareNoCase) << o.a << " " << o.b;
    EXPECT_EQ(a == b, o.compare == 0);
    EXPECT_EQ(a != o.b, o.compare != 0);
    EXPECT_EQ(o.a == b, o.compare == 0);
    EXPECT_EQ(a < b, o.compare < 0);
    EXPECT_EQ(b<a, o.compare> 0);
  }
  EXPECT_TRUE(CString().IsEmpty());
  EXPECT_EQ(CString("xyz")[1], 'y');
  // The size_t overload of operator[] reads the same character as the int index.
  EXPECT_EQ(CString("xyz")[size_t(2)], 'z');
}

TEST(CString, BadIndexThrows) {
  CString s("ab");
  // An index equal to the length throws rather than reading the terminator.
  EXPECT_THROW(s.GetAt(2), std::out_of_range);
  EXPECT_THROW(s.GetAt(-1), std::out_of_range);
  EXPECT_THROW(s[5], std::out_of_range);
  // size_t(-1) is the largest size_t value, far past the end.
  EXPECT_THROW(s[size_t(-1)], std::out_of_range);
  EXPECT_THROW(s.SetAt(2, 'x'), std::out_of_range);
  EXPECT_THROW(CString().GetAt(0), std::out_of_range);
}

// Copies share one buffer until one of them changes; every change leaves the others alone.
TEST(CString, CopiesShareTheTextUntilOneChanges) {
  CString a("shared text");
  CString b(a);
  CString c;
  c = b;
  // Equal pointers show that the copy and the assignment share one buffer.
  EXPECT_EQ(a.GetString(), b.GetString());
  EXPECT_EQ(a.GetString(), c.GetString());

  // Each change goes through a different mutating path, and each path must make its own copy of
  // the text before writing.
  const std::function<void(CString&)> changes[] = {
      [](CString& s) { s.SetAt(0, 'S'); },
      [](CString& s) { s += "!"; },
      [](CString& s) { s.MakeUpper(); },
      [](CString& s) { s.Replace('t', 'T'); },
      [](CString& s) { s.Replace("text", "x"); },
      [](CString& s) {
        s.Trim();
        s.TrimLeft();
        s.Empty();
      },
      [](CString& s) { s.Format("%d", 1); },
      [](CString& s) {
        s.GetBuffer(0)[0] = 'X';
        s.ReleaseBuffer();
      },
      [](CString& s) {
        s.GetBufferSetLength(3);
        s.ReleaseBuffer();
      },
      [](CString& s) { s = "other"; },
      [](CString& s) { s.ReleaseBuffer(2); },
      [](CString& s) {
        s.FreeExtra();
        s.MakeLower();
      },
  };
  // A new original and copy are made for each change, so one change's effect cannot carry into the
  // next.
  for (const auto& change : changes) {
    CString original("shared text");
    CString copy(original);
    change(copy);
    EXPECT_STREQ(original, "shared text");
    EXPECT_EQ(original.GetLength(), 11);
  }

  // A part that is the whole string is the same text, not a copy.
  CString whole = a.Mid(0);
  // Equal pointers show that the substring shares the buffer instead of copying it.
  EXPECT_EQ(whole.GetString(), a.GetString());

  CString moved(std::move(b));
  EXPECT_STREQ(moved, "shared text");
  EXPECT_TRUE(b.IsEmpty());  // NOLINT: a moved-from string is empty
}

TEST(CString, BufferIsUnsharedUntilReleased) {
  CString s("abc");
  CString before(s);
  // GetBuffer(10) gives room for ten characters plus the terminator, which is why snprintf below
  // gets 11.
  char* buffer = s.GetBuffer(10);
  CString during(s);  // taken while the buffer is out: its own text
  std::snprintf(buffer, 11, "%s", "0123456789");
  // With no length given, ReleaseBuffer measures the text up to its terminator.
  s.ReleaseBuffer();
  EXPECT_STREQ(s, "0123456789");
  EXPECT_STREQ(before, "abc");
  EXPECT_STREQ(during, "abc");

  // The way a profile read fills a large buffer and gives back the spare room.
  CString value;
  // 32767 characters plus the terminator, hence the 32768 passed to snprintf.
  char* big = value.GetBuffer(32767);
  std::snprintf(big, 32768, "%s", "Kelzor.wav");
  value.ReleaseBuffer();
  // FreeExtra shrinks the storage to fit; the text and its length of 10 stay the same.
  value.FreeExtra();
  EXPECT_STREQ(value, "Kelzor.wav");
  EXPECT_EQ(value.GetLength(), 10);

  CString cut("abcdef");
  cut.GetBuffer(0);
  cut.ReleaseBuffer(99);  // clamped to the buffer
  EXPECT_STREQ(cut, "abcdef");
  cut.GetBuffer(0);
  // An explicit length cuts the text to that many characters.
  cut.ReleaseBuffer(2);
  EXPECT_STREQ(cut, "ab");

  CString set;
  // The buffer already has length 3; the three characters are written without a terminator, and
  // ReleaseBuffer(3) gives the length explicitly.
  char* fixed = set.GetBufferSetLength(3);
  fixed[0] = 'x';
  fixed[1] = 'y';
  fixed[2] = 'z';
  set.ReleaseBuffer(3);
  EXPECT_STREQ(set, "xyz");
}

}  // namespace
