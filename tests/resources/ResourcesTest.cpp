// The resources linked into a program load under their ids with the sizes the program
// relies on, as 24-bit pictures.
#include <gtest/gtest.h>

#include <windows.h>

#include "resources/resource.h"

namespace {

struct ExpectedBitmap {
  int id;
  int width, height;
};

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
  static_assert(IDB_ANCHOR == 157 && IDB_SKIN == 156 && IDB_RESULTS_STRIP_998 == 998,
                "ids the screen reader and the dialogs use");
  static_assert(IDD_MAIN == 102 && IDC_DISPLAY == 1009 && IDC_PLAYTIME == 1041,
                "the hand-written ids come with resource.h");
  for (const ExpectedBitmap& e : kBitmaps) {
    SCOPED_TRACE(e.id);
    HBITMAP dib = static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(e.id),
                                                  IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(dib, nullptr);
    DIBSECTION ds = {};
    ASSERT_EQ(GetObjectW(dib, sizeof ds, &ds), int(sizeof ds));
    EXPECT_EQ(ds.dsBm.bmWidth, e.width);
    EXPECT_EQ(ds.dsBm.bmHeight, e.height);
    EXPECT_EQ(ds.dsBmih.biBitCount, 24);
    DeleteObject(dib);
    // The program loads them this way.
    HBITMAP plain = LoadBitmapW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(e.id));
    ASSERT_NE(plain, nullptr);
    BITMAP bm = {};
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
    HICON icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(e.id),
                                               IMAGE_ICON, e.size, e.size, 0));
    ASSERT_NE(icon, nullptr);
    ICONINFO info = {};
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
  HBITMAP dib =
      static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_ANCHOR),
                                      IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  ASSERT_NE(dib, nullptr);
  DIBSECTION ds = {};
  ASSERT_EQ(GetObjectW(dib, sizeof ds, &ds), int(sizeof ds));
  const auto* bits = static_cast<const BYTE*>(ds.dsBm.bmBits);
  auto colour = [&](int x, int y) {
    const BYTE* p = bits + (ds.dsBm.bmHeight - 1 - y) * ds.dsBm.bmWidthBytes + 3 * x;
    return RGB(p[2], p[1], p[0]);
  };
  EXPECT_EQ(colour(0, 0), RGB(0x5A, 0x00, 0x14));  // rim
  EXPECT_EQ(colour(2, 2), RGB(0xE6, 0x14, 0x3C));  // crimson
  EXPECT_EQ(colour(4, 4), RGB(0xFF, 0xC8, 0xD2));  // pink
  EXPECT_EQ(colour(5, 6), RGB(0x5A, 0x00, 0x14));  // centre
  DeleteObject(dib);
}

}  // namespace
