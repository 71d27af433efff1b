/*
 * Reads a line of text from a box of the source window. The box is captured and made two-colour,
 * and columns with no text pixel split it into glyphs. Each glyph is captured again, encoded as
 * run lengths and matched against the font's templates. Init must run first. In learning mode an
 * unmatched glyph is saved once per distinct hash, and its code is logged.
 */
#include "screen/TextRecog.h"

#include <cstdio>
#include <cstring>

#include "framework/CMemoryDC.h"
#include "imaging/BitmapFile.h"
#include "imaging/Capture.h"
#include "imaging/DibImage.h"
#include "imaging/ImageSearch.h"
#include "screen/GlyphMatch.h"
#include "screen/GlyphTemplateTable.h"
#include "screen/InputHelpers.h"

namespace {

// Learning mode: glyphs saved so far and the hashes of their two-colour images.
int s_learnedCount = 0;
// A function-local static built on first use that lives for the whole process, so a glyph that was
// saved once is never saved again.
std::vector<uint32_t>& SeenHashes() {
  static std::vector<uint32_t> hashes;
  return hashes;
}

// A column holds text when one of its pixels is exactly the text colour.
bool ColumnIsEmpty(HDC dc, int column, int height, COLORREF textColor) {
  for (int y = 0; y < height; ++y) {
    if (GetPixel(dc, column, y) == textColor) return false;
  }
  return true;
}

std::string LearningPrefix() {
  char module[260] = {0};
  DWORD n = GetModuleFileNameA(nullptr, module, sizeof(module));
  std::string path(module, n < sizeof(module) ? n : 0);
  size_t cut = path.find('R');
  path = cut == std::string::npos ? std::string() : path.substr(0, cut);
  return path + "unknown\\" + "new_lett_";
}

}  // namespace

// Must run before ReadText, because the capture uses this window and the matching uses this font
// id.
void TextRecog::Init(HWND sourceWindow, int anchorX, int anchorY, int fontId) {
  m_sourceWindow = sourceWindow;
  m_anchorX = anchorX;
  m_anchorY = anchorY;
  m_fontId = fontId;
}

int TextRecog::NextGlyphStart(HBITMAP twoColor, const RECT& region, int firstColumn,
                              COLORREF textColor) {
  int width = region.right - region.left + 1;
  int height = region.bottom - region.top + 1;
  CMemoryDC selected(nullptr, twoColor);
  if (!selected.GetSafeHdc()) return -1;
  // A glyph starts only after an empty column has been seen, and the result is the last empty
  // column before its text. Example: the columns empty, empty, text, text, empty give 1.
  bool armed = false;
  for (int column = firstColumn < 0 ? 0 : firstColumn; column < width; ++column) {
    bool empty = ColumnIsEmpty(selected.GetSafeHdc(), column, height, textColor);
    if (!armed) {
      armed = empty;
    } else if (!empty) {
      return column - 1;
    }
  }
  return -1;
}

int TextRecog::NextEmptyColumn(HBITMAP twoColor, const RECT& region, int firstColumn,
                               COLORREF textColor) {
  int width = region.right - region.left + 1;
  int height = region.bottom - region.top + 1;
  CMemoryDC selected(nullptr, twoColor);
  if (!selected.GetSafeHdc()) return -1;
  for (int column = firstColumn < 0 ? 0 : firstColumn; column < width; ++column) {
    if (ColumnIsEmpty(selected.GetSafeHdc(), column, height, textColor)) return column;
  }
  return -1;
}

std::string TextRecog::ReadText(const RECT& region, COLORREF textColor, COLORREF backgroundColor,
                                bool learn, int tolerance, int gap, bool trim) {
  std::string result;
  std::string prefix = LearningPrefix();
  HBITMAP regionImage = nullptr;
  CaptureRegion(m_sourceWindow, region.left, region.top, region.right, region.bottom, &regionImage,
                false);
  HBITMAP twoColor = nullptr;
  BinarizeBitmap(regionImage, textColor, backgroundColor, &twoColor, tolerance);
  if (regionImage) DeleteObject(regionImage);
  if (!twoColor) return result;

  int height = region.bottom - region.top + 1;
  int searchColumn = 0;
  for (;;) {
    int start = NextGlyphStart(twoColor, region, searchColumn, textColor);
    // Called with start + 1, this returns the glyph's right border; in the example above it is 4.
    int end = NextEmptyColumn(twoColor, region, start + 1, textColor);
    // When no empty column follows a start, the glyph still running at the right edge is not read.
    if (end == -1 || start == -1) break;

    int topRow = 0;
    int bottomRow = height - 1;
    if (trim) {
      // The region's last row does not count; when no row above it holds text,
      // nothing is cut (the glyph keeps the whole region height).
      POINT first = {-1, -1};
      POINT last = {-1, -1};
      bool foundFirst =
          FindColorPixel(twoColor, textColor, &first, start, 0, end, height - 1, 1, 0, false);
      bool foundLast =
          FindColorPixel(twoColor, textColor, &last, start, 0, end, height - 1, 1, 1, false);
      if (foundFirst && foundLast && first.y >= 0 && last.y >= first.y) {
        topRow = first.y;
        bottomRow = last.y;
      }
    }

    HBITMAP glyph = nullptr;
    // Captured again from the window over the trimmed rows. Both border columns are included, so
    // the glyph is end - start + 1 columns wide.
    CaptureRegion(m_sourceWindow, region.left + start, region.top + topRow, region.left + end,
                  region.top + bottomRow, &glyph, false);
    char c = RecognizeGlyph(glyph, textColor, backgroundColor, tolerance);
    if (c == '.' && learn) LearnGlyph(glyph, textColor, backgroundColor, tolerance, prefix);
    result += c;
    if (glyph) DeleteObject(glyph);

    // Example: start 1, end 4 and gap 1 give 4, the trailing empty column. That column arms the
    // next search at once, so a following glyph can use it as its left border. The search column
    // always passes start, so the loop ends.
    int next = end + gap - 1;
    searchColumn = next > start ? next : start + 1;  // always move on
  }
  DeleteObject(twoColor);
  return result;
}

std::vector<int32_t> TextRecog::EncodeGlyph(HBITMAP twoColor, COLORREF backgroundColor) {
  DibImage image(0);
  if (!image.CreateFromHBITMAP(twoColor, nullptr)) return {};
  // Only 24-bit pixels can be encoded; an image with a colour table reads as nothing.
  if (image.IsIndexed() || !image.GetBits(0)) return {};
  const int height = image.GetHeight();
  const uint8_t blue = GetBValue(backgroundColor);
  const uint8_t green = GetGValue(backgroundColor);
  const uint8_t red = GetRValue(backgroundColor);
  return ::EncodeGlyph(image.GetWidth(), height, [&](int x, int y) {
    // Row y from the top is read from image row height - 1 - y, with its bytes in the order blue,
    // green, red. Any pixel that is not exactly the background counts as text.
    const uint8_t* pixel = image.GetBits(static_cast<uint32_t>(height - 1 - y)) + 3 * x;
    return !(pixel[0] == blue && pixel[1] == green && pixel[2] == red);
  });
}

char TextRecog::RecognizeGlyph(HBITMAP glyph, COLORREF textColor, COLORREF backgroundColor,
                               int tolerance) {
  HBITMAP twoColor = nullptr;
  bool kept = BinarizeBitmap(glyph, textColor, backgroundColor, &twoColor, tolerance);
  if (!kept) {
    if (twoColor) DeleteObject(twoColor);
    return '.';
  }
  std::vector<int32_t> code = EncodeGlyph(twoColor, backgroundColor);
  DeleteObject(twoColor);
  if (code.empty()) return '.';
  return MatchGlyph(GlyphTemplateTable, kGlyphTemplateTableSize, m_fontId, code);
}

void TextRecog::LearnGlyph(HBITMAP glyph, COLORREF textColor, COLORREF backgroundColor,
                           int tolerance, const std::string& prefix) {
  HBITMAP twoColor = nullptr;
  if (!BinarizeBitmap(glyph, textColor, backgroundColor, &twoColor, tolerance)) {
    if (twoColor) DeleteObject(twoColor);
    return;
  }
  // The count goes up before the duplicate check and comes back down on a duplicate, so saved
  // files are numbered 1, 2, 3 with no gaps.
  ++s_learnedCount;
  std::string fileName = prefix + std::to_string(s_learnedCount) + ".bmp";
  uint32_t hash = 0;
  HashBitmap(twoColor, &hash);
  std::vector<uint32_t>& seen = SeenHashes();
  for (uint32_t known : seen) {
    if (known == hash) {
      --s_learnedCount;
      DeleteObject(twoColor);
      return;
    }
  }
  seen.push_back(hash);
  SaveBitmapToFile(twoColor, fileName.c_str());

  std::vector<int32_t> code = EncodeGlyph(twoColor, backgroundColor);
  // The log line is written as a case line for the template table: code 3, 0, -1 gives runs
  // ,3,0,-1.
  std::string runs = ",";
  for (size_t i = 0; i + 1 < code.size(); ++i) {
    runs += std::to_string(code[i]);
    runs += (code[i] == 0 && code[i + 1] == -1) ? ",-1" : ",";
  }
  DebugLog("case 0x%x: return 'new lett %d' ; %s", static_cast<unsigned>(hash), s_learnedCount,
           runs.c_str());
  DeleteObject(twoColor);
}

int32_t TextRecog::ParseNumber(const std::string& text) {
  static const char* const digits = "0123456789";
  uint32_t value = 0;  // unsigned: an overflow wraps instead of being undefined
  for (char c : text) {
    // For '\0', strchr would find the string's own terminator and add a digit of 10, so that
    // character is skipped first. Other non-digits are ignored, so a7b3 gives 73.
    if (c == '\0') continue;
    const char* digit = strchr(digits, c);
    if (!digit) continue;
    value = value * 10u + static_cast<uint32_t>(digit - digits);
  }
  // Only a leading minus negates: -42 gives -42, while 4-2 gives 42.
  if (!text.empty() && text[0] == '-') value = 0u - value;
  return static_cast<int32_t>(value);
}
