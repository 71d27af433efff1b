// The resources linked into a program load under their ids with the sizes the program
// relies on, as 24-bit pictures.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "resources/resource.h"

namespace {

// One bitmap resource and the pixel size it must load at; width and height are compared with both
// loaded forms below.
struct ExpectedBitmap {
  int id;
  int width, height;
};

// Every bitmap the test checks; each entry is loaded twice, so a size change in any picture fails
// under its own id.
const ExpectedBitmap kBitmaps[] = {
    {IDB_COLLAPSE_NORMAL, 86, 29},
    {IDB_COLLAPSE_HOVER, 86, 29},
    {IDB_COLLAPSE_PRESSED, 86, 29},
    {IDB_EXPAND_NORMAL, 86, 29},
    {IDB_EXPAND_HOVER, 86, 29},
    {IDB_EXPAND_PRESSED, 86, 29},
    {IDB_PLAYHINT_NORMAL, 86, 29},
    {IDB_PLAYHINT_HOVER, 86, 29},
    {IDB_PLAYHINT_PRESSED, 86, 29},
    {IDB_SHOWHINT_NORMAL, 86, 29},
    {IDB_SHOWHINT_HOVER, 86, 29},
    {IDB_SHOWHINT_PRESSED, 86, 29},
    {IDB_AUTOPLAY_NORMAL, 86, 29},
    {IDB_AUTOPLAY_HOVER, 86, 29},
    {IDB_AUTOPLAY_PRESSED, 86, 29},
    {IDB_STOP_NORMAL, 86, 29},
    {IDB_STOP_HOVER, 86, 29},
    {IDB_STOP_PRESSED, 86, 29},
    {IDB_SKIN, 227, 328},
    {IDB_ANCHOR, 12, 12},
    {IDB_ARROW_MARKER, 23, 23},
    {IDB_STOP_DISABLED, 86, 29},
    {IDB_COLLAPSE_DISABLED, 86, 29},
    {IDB_EXPAND_DISABLED, 86, 29},
    {IDB_PLAYHINT_DISABLED, 86, 29},
    {IDB_SHOWHINT_DISABLED, 86, 29},
    {IDB_AUTOPLAY_DISABLED, 86, 29},
    {IDB_FRAME_MARKER, 20, 20},
    {IDB_START_GAME, 60, 9},
    {IDB_YES, 20, 9},
    {IDB_PLAY_AGAIN, 55, 10},
    {IDB_NO, 14, 9},
    {IDB_REGION8_MARK, 9, 9},
    {IDB_REGION9_MARK, 11, 11},
    {IDB_REGION1_MARK, 15, 13},
    {IDB_REGION10_MARK, 7, 7},
    {IDB_RESULTS_STRIP_996, 7, 25},
    {IDB_RESULTS_STRIP_997, 6, 25},
    {IDB_RESULTS_STRIP_998, 7, 23},
};

TEST(Resources, BitmapsLoadAt24BitsWithTheirSizes) {
  // Pins some numeric ids at compile time, so renumbering in resource.h breaks the build instead
  // of changing what other code looks up.
  static_assert(IDB_ANCHOR == 157 && IDB_SKIN == 156 && IDB_RESULTS_STRIP_998 == 998,
                "ids the screen reader and the dialogs use");
  static_assert(IDD_MAIN == 102 && IDC_DISPLAY == 1009 && IDC_PLAYTIME == 1041,
                "the hand-written ids come with resource.h");
  for (const ExpectedBitmap& e : kBitmaps) {
    // Tags each failure with the resource id, since every pass through the loop reports from the
    // same lines.
    SCOPED_TRACE(e.id);
    // LR_CREATEDIBSECTION keeps the stored format, so the DIBSECTION header below reports the bit
    // depth the resource was compiled with, not that of the display.
    HBITMAP dib = static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(e.id),
                                                  IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(dib, nullptr);
    DIBSECTION ds = {};
    // GetObjectW fills the whole DIBSECTION only for a DIB section; any other return size means
    // the header fields would not be filled.
    ASSERT_EQ(GetObjectW(dib, sizeof ds, &ds), int(sizeof ds));
    EXPECT_EQ(ds.dsBm.bmWidth, e.width);
    EXPECT_EQ(ds.dsBm.bmHeight, e.height);
    EXPECT_EQ(ds.dsBmih.biBitCount, 24);
    DeleteObject(dib);
    // The program loads them this way.
    HBITMAP plain = LoadBitmapW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(e.id));
    ASSERT_NE(plain, nullptr);
    BITMAP bm = {};
    // LoadBitmapW gives a device-dependent bitmap whose depth follows the display, so only its
    // width and height are checked.
    GetObjectW(plain, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, e.width);
    EXPECT_EQ(bm.bmHeight, e.height);
    DeleteObject(plain);
  }
}

TEST(Resources, IconsLoadAtTheSizesTheProgramAsksFor) {
  struct ExpectedIcon {
    int id, size;
  } const icons[] = {
      {IDR_MAINFRAME, 32}, {IDR_MAINFRAME, 16}, {IDI_PLAY, 16}, {IDI_OPEN_FOLDER, 16}};
  for (const ExpectedIcon& e : icons) {
    SCOPED_TRACE(e.id);
    // With an explicit size LoadImageW picks the nearest image and scales it if needed; the checks
    // confirm the colour bitmap ends up exactly size by size, and IDR_MAINFRAME is checked at both
    // 32 and 16.
    HICON icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(e.id),
                                               IMAGE_ICON, e.size, e.size, 0));
    ASSERT_NE(icon, nullptr);
    ICONINFO info = {};
    // GetIconInfo returns new colour and mask bitmaps; the two DeleteObject calls below release
    // them before the icon itself is destroyed.
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP bm = {};
    GetObjectW(info.hbmColor, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, e.size);
    EXPECT_EQ(bm.bmHeight, e.size);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
}

// The anchor patch is the 12 x 12 picture the game draws: spot-check the pixels the reader
// compares, through the DIB bits (bottom-up rows, blue green red).
TEST(Resources, AnchorPixelsSurviveTheResourceCompiler) {
  // Loaded as a DIB section so its pixels can be read directly through dsBm.bmBits.
  HBITMAP dib =
      static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_ANCHOR),
                                      IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  ASSERT_NE(dib, nullptr);
  DIBSECTION ds = {};
  ASSERT_EQ(GetObjectW(dib, sizeof ds, &ds), int(sizeof ds));
  const auto* bits = static_cast<const BYTE*>(ds.dsBm.bmBits);
  auto colour = [&](int x, int y) {
    // Rows are stored bottom-up, each bmWidthBytes long, so row y lies at height - 1 - y; for (5,
    // 6) in the 12-pixel-high anchor with 36-byte rows, the pixel starts at 5 * 36 + 15 = 195.
    const BYTE* p = bits + (ds.dsBm.bmHeight - 1 - y) * ds.dsBm.bmWidthBytes + 3 * x;
    // The bytes run blue, green, red, so they are reversed into RGB order.
    return RGB(p[2], p[1], p[0]);
  };
  EXPECT_EQ(colour(0, 0), RGB(0x5A, 0x00, 0x14));  // rim
  EXPECT_EQ(colour(2, 2), RGB(0xE6, 0x14, 0x3C));  // crimson
  EXPECT_EQ(colour(4, 4), RGB(0xFF, 0xC8, 0xD2));  // pink
  EXPECT_EQ(colour(5, 6), RGB(0x5A, 0x00, 0x14));  // centre
  DeleteObject(dib);
}

// One control of an extended dialog template, as the resource compiler wrote it.
struct TemplateItem {
  DWORD style = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  int id = 0;
  // Set from the ordinal for predefined classes, otherwise the name as stored in the template;
  // empty for any other ordinal.
  std::string windowClass;  // a predefined class by its name
  std::string text;
};

// A name or ordinal field: 0xFFFF then the ordinal, or a zero-terminated UTF-16 string.
const WORD* ReadNameOrOrdinal(const WORD* p, std::string* name, WORD* ordinal) {
  // A leading 0xFFFF marks an ordinal taking two words; otherwise *ordinal is zeroed so the caller
  // can tell a name from an ordinal.
  if (*p == 0xFFFF) {
    *ordinal = p[1];
    return p + 2;
  }
  *ordinal = 0;
  // Appends to *name, cutting each UTF-16 unit to one char, so only ASCII names come through
  // unchanged; an empty field is the lone terminator and takes one word.
  for (; *p != 0; ++p) *name += static_cast<char>(*p);
  return p + 1;
}

// Rounds p up to the next multiple of four bytes from the template start, because each control
// entry begins on a DWORD boundary: offset 26 becomes 28, and 28 stays 28.
const WORD* AlignToDword(const WORD* p, const BYTE* start) {
  const size_t offset = reinterpret_cast<const BYTE*>(p) - start;
  return reinterpret_cast<const WORD*>(start + ((offset + 3) & ~size_t(3)));
}

// The controls of an extended (DIALOGEX) template of this program.
std::vector<TemplateItem> DialogTemplateItems(int id) {
  // Stays empty when the resource is missing or not extended, which the caller's count check then
  // reports.
  std::vector<TemplateItem> items;
  HRSRC found = FindResourceA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), RT_DIALOG);
  if (found == nullptr) return items;
  // LoadResource with a null module uses the module that created the process, the same one
  // FindResourceA searched.
  const BYTE* start = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, found)));
  const WORD* p = reinterpret_cast<const WORD*>(start);
  // An extended template starts with version 1 and signature 0xFFFF; a plain DIALOG template has
  // another layout and yields no controls here.
  if (p[0] != 1 || p[1] != 0xFFFF) return items;  // not DIALOGEX
  DWORD style;
  // The style DWORD sits at word 6, after version, signature, help id and extended style; memcpy
  // reads it without assuming alignment.
  memcpy(&style, p + 6, sizeof style);
  const WORD count = p[8];
  p += 13;  // version, signature, help id, extended style, style, count, x, y, cx, cy
  std::string ignored;
  WORD ordinal;
  p = ReadNameOrOrdinal(p, &ignored, &ordinal);  // menu
  p = ReadNameOrOrdinal(p, &ignored, &ordinal);  // window class
  p = ReadNameOrOrdinal(p, &ignored, &ordinal);  // title
  // The font block exists only when the style asks for a font; it is skipped together with its
  // typeface name.
  if (style & (DS_SETFONT | DS_SHELLFONT)) {
    p += 3;  // point size, weight, italic and character set
    p = ReadNameOrOrdinal(p, &ignored, &ordinal);
  }
  for (WORD i = 0; i < count; ++i) {
    p = AlignToDword(p, start);
    TemplateItem item;
    // Each control holds help id and extended style in words 0 to 3, style in 4 and 5, x, y, cx,
    // cy in 6 to 9 and a 32-bit id in 10 and 11, twelve words before the class field.
    memcpy(&item.style, p + 4, sizeof item.style);
    item.x = static_cast<short>(p[6]);
    item.y = static_cast<short>(p[7]);
    item.cx = static_cast<short>(p[8]);
    item.cy = static_cast<short>(p[9]);
    int32_t itemId;
    // Read as signed 32 bits, so a control stored with id -1 compares equal to the -1 entries of
    // the expected table.
    memcpy(&itemId, p + 10, sizeof itemId);
    item.id = itemId;
    p += 12;
    p = ReadNameOrOrdinal(p, &item.windowClass, &ordinal);
    const char* predefined[] = {"Button", "Edit", "Static", "ListBox", "ScrollBar", "ComboBox"};
    // Ordinals 0x80 to 0x85 name the predefined classes in this order.
    if (ordinal >= 0x80 && ordinal <= 0x85) item.windowClass = predefined[ordinal - 0x80];
    p = ReadNameOrOrdinal(p, &item.text, &ordinal);
    // A word counts the creation-data bytes that follow; skipping them places the next control's
    // alignment at the right offset.
    const WORD extra = *p++;
    p = reinterpret_cast<const WORD*>(reinterpret_cast<const BYTE*>(p) + extra);
    items.push_back(item);
  }
  return items;
}

// The options dialog's controls in template order, with the tab stops and group marks the
// dialog manager steps by: the radio buttons take no tab stop, and the group marks split
// them into two pairs.
TEST(Resources, OptionsTemplateControlsAndTheirStyles) {
  const DWORD kTab = WS_TABSTOP, kGroup = WS_GROUP;
  const struct {
    int id;
    const char* windowClass;
    const char* text;
    DWORD kind;   // button type or static alignment
    DWORD marks;  // which of WS_TABSTOP and WS_GROUP are set
    short x, y, cx, cy;
  } expected[] = {
      {1, "Button", "OK", BS_DEFPUSHBUTTON, kTab, 23, 194, 50, 14},
      {2, "Button", "Cancel", BS_PUSHBUTTON, kTab, 143, 194, 50, 14},
      {1036, "Button", "", BS_PUSHBUTTON, kTab, 162, 74, 15, 13},
      {1037, "Button", "", BS_PUSHBUTTON, kTab, 182, 74, 15, 13},
      {1045, "msctls_trackbar32", "Slider1", 0, kTab, 37, 104, 140, 14},
      {1001, "Button", "Play Speed", BS_GROUPBOX, 0, 7, 95, 198, 28},
      {1040, "Edit", "", 0, kTab, 17, 74, 138, 12},
      {1044, "Button", "Always hint", BS_AUTOCHECKBOX, kTab, 13, 27, 66, 10},
      {1043, "Button", "Always on top", BS_AUTOCHECKBOX, kTab, 13, 16, 66, 10},
      {-1, "Button", "Auto play", BS_GROUPBOX, 0, 93, 7, 112, 43},
      {-1, "Button", "General", BS_GROUPBOX, 0, 7, 7, 83, 43},
      {-1, "Button", "Sound", BS_GROUPBOX, 0, 7, 52, 198, 39},
      {1041, "ComboBox", "", 0, kTab, 139, 31, 57, 60},
      {-1, "Static", "Play Time", SS_LEFT, kGroup, 100, 33, 33, 10},
      {1042, "Button", "Always play again", BS_AUTOCHECKBOX, kTab, 99, 18, 79, 10},
      {1047, "Button", "Play sound on startup", BS_AUTOCHECKBOX, kTab, 18, 61, 88, 10},
      {1161, "Button", "Default", BS_PUSHBUTTON, kTab, 83, 194, 50, 14},
      {1263, "Button", "Minimize to tray", BS_AUTOCHECKBOX, kTab, 13, 38, 71, 8},
      {-1, "Static", "slow", SS_LEFT, kGroup, 177, 108, 14, 8},
      {-1, "Static", "fast", SS_LEFT, kGroup, 21, 108, 14, 8},
      {1014, "Button", "Allow", BS_AUTORADIOBUTTON, 0, 13, 136, 33, 10},
      {1015, "Button", "Deny", BS_AUTORADIOBUTTON, 0, 65, 136, 33, 10},
      {1016, "Button", "Play Robot", BS_AUTORADIOBUTTON, kGroup, 112, 136, 51, 10},
      {1017, "Button", "Wait", BS_AUTORADIOBUTTON, 0, 171, 136, 31, 10},
      {-1, "Button", "Joining Player", BS_GROUPBOX, 0, 7, 124, 98, 28},
      {-1, "Button", "Missing Players", BS_GROUPBOX, 0, 107, 124, 100, 28},
  };
  const std::vector<TemplateItem> items = DialogTemplateItems(130);
  // The count is checked first so the loop can pair both arrays by index.
  ASSERT_EQ(items.size(), std::size(expected));
  for (size_t i = 0; i < items.size(); ++i) {
    const TemplateItem& item = items[i];
    const auto& e = expected[i];
    SCOPED_TRACE("control " + std::to_string(i + 1) + " \"" + e.text + "\"");
    EXPECT_EQ(item.id, e.id);
    // Window class names are case-insensitive, so the comparison ignores case.
    EXPECT_EQ(lstrcmpiA(item.windowClass.c_str(), e.windowClass), 0) << item.windowClass;
    EXPECT_EQ(item.text, e.text);
    // Only the two marks are compared, so other style bits cannot affect this check; 0 means
    // neither is set.
    EXPECT_EQ(item.style & (WS_TABSTOP | WS_GROUP), e.marks);
    // Kind is compared only for buttons and statics, each through its own type mask; the expected
    // kind of the edit, trackbar and combo box is not used.
    if (item.windowClass == "Button") {
      EXPECT_EQ(item.style & BS_TYPEMASK, e.kind);
    } else if (item.windowClass == "Static") {
      EXPECT_EQ(item.style & SS_TYPEMASK, e.kind);
    }
    EXPECT_NE(item.style & WS_VISIBLE, 0u);
    // One check over all four fields, streaming the actual values so a mismatch shows the whole
    // rectangle.
    EXPECT_TRUE(item.x == e.x && item.y == e.y && item.cx == e.cx && item.cy == e.cy)
        << item.x << ", " << item.y << ", " << item.cx << ", " << item.cy;
  }
}

}  // namespace
