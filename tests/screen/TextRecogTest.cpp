// The digit recogniser on pictures drawn with the game's own fonts.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "resources/DigitFontData.h"
#include "screen/InputHelpers.h"
#include "screen/TextRecog.h"
#include "tests/common/TestPicture.h"
#include "tests/screen/FakeCapture.h"

namespace {

// Any window but the desktop: the reader then crops g_windowCapture.
HWND GameWindowStandIn() { return reinterpret_cast<HWND>(static_cast<intptr_t>(0x1234)); }

NumberColours ColoursOf(int fontId) {
  switch (fontId) {
    case 2001: return kTokensWonColours;
    case 2002: return kSmallCountColours;
    case 2003: return kYellowScoreColours;
    default: return kGameScoreColours;
  }
}

const int kFonts[] = {2001, 2002, 2003, 2004};

class TextRecogTest : public ::testing::Test {
protected:
  void TearDown() override { ClearWindowCapture(); }

  // Reads the whole picture (or the given region) as a number of the font would be read.
  std::string Read(FakeCapture& capture, int fontId, RECT region) {
    capture.Install();
    NumberColours colours = ColoursOf(fontId);
    recog.Init(GameWindowStandIn(), 0, 0, fontId);
    return recog.ReadText(region, colours.text, colours.background, false, colours.tolerance, 1,
                          true);
  }
  std::string Read(FakeCapture& capture, int fontId) {
    RECT all = {0, 0, capture.width() - 1, capture.height() - 1};
    return Read(capture, fontId, all);
  }

  TextRecog recog;
};

}  // namespace

TEST_F(TextRecogTest, EveryGlyphOfEveryFontReads) {
  for (int font : kFonts) {
    NumberColours colours = ColoursOf(font);
    for (int i = 0; i < GlyphCount(font); ++i) {
      FakeCapture capture(40, 30, colours.background);
      capture.DrawRows(GlyphRows(font, i), 5, 4, colours.text);
      EXPECT_EQ(std::string(1, GlyphChar(font, i)), Read(capture, font))
          << "font " << font << " glyph " << i;
    }
  }
}

TEST_F(TextRecogTest, NumbersReadAtEveryPhase) {
  for (int font : kFonts) {
    NumberColours colours = ColoursOf(font);
    const DigitFontInfo* info = FindDigitFont(font);
    ASSERT_NE(nullptr, info);
    for (const char* text : {"1234567890", "0", "808", "9513", "11", "70"}) {
      std::string expected;  // the digits the font can draw
      for (const char* c = text; *c; ++c)
        if (info->drawn[*c - '0'] >= 0) expected += *c;
      for (int phase = 0; phase < 3; ++phase) {
        FakeCapture capture(200, 40, colours.background);
        capture.DrawDigits(font, text, 4, 30, colours.text, phase);
        EXPECT_EQ(expected, Read(capture, font))
            << "font " << font << " " << text << " phase " << phase;
      }
    }
  }
}

TEST_F(TextRecogTest, TextWithinTheToleranceReads) {
  NumberColours colours = ColoursOf(2003);
  FakeCapture capture(100, 30, colours.background);
  // 0x36DCFD with every channel 40 off.
  capture.DrawDigits(2003, "42", 3, 25, RGB(0xFD - 40, 0xDC - 40, 0x36 + 40));
  EXPECT_EQ("42", Read(capture, 2003));
}

TEST_F(TextRecogTest, EmptyRegionsAndRegionsOutsideTheCapture) {
  FakeCapture capture(60, 30, ColoursOf(2001).background);
  EXPECT_EQ("", Read(capture, 2001));
  capture.DrawDigits(2001, "5", 3, 20, ColoursOf(2001).text);
  RECT outside = {-200, -300, -150, -280};  // a pop-up's mode-1 read above its capture
  EXPECT_EQ("", Read(capture, 2001, outside));
  RECT straddling = {-10, -10, 59, 29};
  EXPECT_EQ("5", Read(capture, 2001, straddling));
}

TEST_F(TextRecogTest, GlyphsTouchingTheRegionEdges) {
  NumberColours colours = ColoursOf(2004);
  FakeCapture capture(120, 30, colours.background);
  int width = capture.DrawDigits(2004, "352", 10, 20, colours.text);
  ASSERT_GT(width, 0);
  // Text starts at column 11 (10 is the border column) and ends at 10 + width - 2.
  const int firstText = 11;
  const int lastText = 10 + width - 2;
  RECT whole = {9, 0, lastText + 2, 29};
  EXPECT_EQ("352", Read(capture, 2004, whole));
  RECT cutLeft = {firstText, 0, lastText + 2, 29};  // the 3 has no empty column before it
  EXPECT_EQ("52", Read(capture, 2004, cutLeft));
  RECT cutRight = {9, 0, lastText, 29};  // the 2 has no empty column after it
  EXPECT_EQ("35", Read(capture, 2004, cutRight));
}

namespace {

// Index of the first drawing of the digit in the font.
int GlyphIndexOf(int font, char digit) {
  for (int i = 0; i < GlyphCount(font); ++i)
    if (GlyphChar(font, i) == digit) return i;
  return -1;
}

// Widens the first text run of a row by one column to the right (the background run
// after it shrinks by one: each run off by one) or, with bothSides, by one column on each
// side (the text run off by two, the background runs by one).
void WidenFirstRun(std::vector<std::string>* rows, size_t row, bool bothSides) {
  std::string& line = (*rows)[row];
  size_t start = line.find('#');
  size_t end = line.find('.', start);
  line[end] = '#';
  if (bothSides) line[start - 1] = '#';
}

}  // namespace

TEST_F(TextRecogTest, HardGlyphs) {
  const int font = 2001;
  NumberColours colours = ColoursOf(font);
  int two = GlyphIndexOf(font, '2');
  int five = GlyphIndexOf(font, '5');
  ASSERT_GE(two, 0);
  ASSERT_GE(five, 0);
  auto readRows = [&](const std::vector<std::string>& rows) {
    FakeCapture capture(60, 30, colours.background);
    capture.DrawRows(rows, 5, 3, colours.text);
    return Read(capture, font);
  };

  std::vector<std::string> rows = GlyphRows(font, two);
  EXPECT_EQ("2", readRows(rows));

  std::vector<std::string> moreRows = rows;
  moreRows.insert(moreRows.begin() + 4, moreRows[4]);
  EXPECT_EQ(".", readRows(moreRows)) << "a row more";

  std::vector<std::string> offByOne = rows;
  WidenFirstRun(&offByOne, 3, false);
  WidenFirstRun(&offByOne, 5, false);
  WidenFirstRun(&offByOne, 7, false);
  EXPECT_EQ("2", readRows(offByOne)) << "three runs off by one";

  std::vector<std::string> offByTwo = rows;
  WidenFirstRun(&offByTwo, 4, true);
  WidenFirstRun(&offByTwo, 5, true);
  EXPECT_EQ("2", readRows(offByTwo)) << "two runs off by two";
  WidenFirstRun(&offByTwo, 6, true);
  EXPECT_EQ(".", readRows(offByTwo)) << "three runs off by two";

  // Two glyphs with no empty column between them read as one glyph.
  std::vector<std::string> left = GlyphRows(font, two);
  std::vector<std::string> right = GlyphRows(font, five);
  ASSERT_EQ(left.size(), right.size());
  std::vector<std::string> joined;
  for (size_t r = 0; r < left.size(); ++r)
    joined.push_back(left[r].substr(0, left[r].size() - 1) + right[r].substr(1));
  EXPECT_EQ(".", readRows(joined)) << "no gap";
}

TEST_F(TextRecogTest, LearningSavesEachNewGlyphOnce) {
  // The learned glyphs go under the program's path cut before its first capital R, or
  // under the working folder when the path has none.
  char module[MAX_PATH] = {0};
  GetModuleFileNameA(nullptr, module, MAX_PATH);
  if (strchr(module, 'R')) GTEST_SKIP() << "the learning folder lies elsewhere here";
  CreateDirectoryA("unknown", nullptr);
  DeleteFileA("unknown\\new_lett_1.bmp");
  DeleteFileA("unknown\\new_lett_2.bmp");

  NumberColours colours = ColoursOf(2001);
  FakeCapture capture(60, 30, colours.background);
  std::vector<std::string> blob = {".....", ".###.", ".#.#.", ".###.", "....."};
  capture.DrawRows(blob, 3, 3, colours.text);
  capture.DrawRows(blob, 20, 3, colours.text);  // the same glyph again
  capture.Install();
  recog.Init(GameWindowStandIn(), 0, 0, 2001);
  RECT all = {0, 0, 59, 29};
  EXPECT_EQ("..", recog.ReadText(all, colours.text, colours.background, true, colours.tolerance, 1,
                                 true));
  EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("unknown\\new_lett_1.bmp"));
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("unknown\\new_lett_2.bmp"));

  std::ifstream log(DebugLogPath());
  std::string line, learned;
  while (std::getline(log, line))
    if (line.find("return 'new lett 1'") != std::string::npos) learned = line;
  // The glyph with its border columns: rows 1,3,1 / 1,1,1,1,1 / 1,3,1.
  EXPECT_NE(std::string::npos, learned.find("; ,1,3,1,0,1,1,1,1,1,0,1,3,1,0,-1")) << learned;
  DeleteFileA("unknown\\new_lett_1.bmp");
  RemoveDirectoryA("unknown");
}

TEST_F(TextRecogTest, GlyphsWithAColourTableReadAsTheirDigit) {
  // A glyph image of 8 bits per pixel, as a screen of 8 bits or fewer gives: its pixels are
  // palette indices, and the two-colour glyph made of it holds the colours themselves.
  // The 1 of font 2001, drawn in the text colour on black.
  NumberColours colours = ColoursOf(2001);
  std::vector<std::string> rows = GlyphRows(2001, GlyphIndexOf(2001, '1'));
  ASSERT_EQ(10u, rows.size());
  Picture picture = Filled(5, 10, RGB(0, 0, 0));
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 5; ++x)
      if (rows[y][x] == '#') picture[y][x] = colours.text;
  HBITMAP glyph = MakeBitmap8(picture, {RGB(0, 0, 0), colours.text});
  ASSERT_NE(nullptr, glyph);
  recog.Init(GameWindowStandIn(), 0, 0, 2001);
  EXPECT_EQ('1', recog.RecognizeGlyph(glyph, colours.text, colours.background, colours.tolerance));
  // Its own rows are a third as wide as 24-bit rows: no code is read from them directly.
  EXPECT_TRUE(TextRecog::EncodeGlyph(glyph, colours.background).empty());
  DeleteObject(glyph);
}

TEST_F(TextRecogTest, ReadingLeavesNoDeviceContextBehind) {
  // Each read scans columns through memory contexts; a context left behind per scan
  // would use up the process's GDI handles (about 50000 under Wine) within these reads.
  NumberColours colours = ColoursOf(2004);
  FakeCapture capture(40, 20, colours.background);
  capture.DrawDigits(2004, "5", 3, 15, colours.text);
  capture.Install();
  recog.Init(GameWindowStandIn(), 0, 0, 2004);
  RECT all = {0, 0, 39, 19};
  int wrong = 0;
  for (int i = 0; i < 17000 && wrong == 0; ++i) {
    if (recog.ReadText(all, colours.text, colours.background, false, colours.tolerance, 1, true) !=
        "5")
      wrong = i + 1;
  }
  EXPECT_EQ(0, wrong) << "read " << wrong << " went wrong";
}

TEST(ParseNumber, DigitsOnlyAndALeadingMinus) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {
      {"", 0},
      {"0", 0},
      {"123", 123},
      {"1.5", 15},
      {"...", 0},
      {"-42", -42},
      {"4-2", 42},
      {"-", 0},
      {"12a3", 123},
      {"007", 7},
      {"2147483647", INT_MAX},
      {"2147483648", INT_MIN},
      {"4294967296", 0},
      {"4294967297", 1},
      {"-2147483648", INT_MIN},
      {"99999999999999999999", 1661992959},
  };
  TextRecog recog;
  for (const Case& c : cases) EXPECT_EQ(c.value, recog.ParseNumber(c.text)) << c.text;
}
