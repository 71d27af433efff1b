/*
 * Checks CTransBmp, which draws an attached bitmap onto a device context and leaves out its pure
 * white pixels. Each test draws onto a Canvas, a memory DC over a one-colour 32-bit bitmap, and
 * reads the result back. The result is compared with a picture built by pasting the source and
 * putting the ground back where white was. Other tests cover the 1-bit mask, stretched drawing,
 * and drawing with nothing attached or onto a null context.
 */
#include <gtest/gtest.h>

#include "imaging/CTransBmp.h"
#include "tests/imaging/TestBitmaps.h"

namespace {

// A memory context over a 32-bit destination of one colour.
class Canvas {
public:
  Canvas(int width, int height, COLORREF color)
      : m_bitmap(MakeBitmap32(Filled(width, height, color))) {
    m_dc.CreateCompatibleDC(nullptr);
    m_old = m_dc.SelectObject(m_bitmap.bitmap());
  }
  // Puts the original object back so the bitmap is no longer selected when the members are
  // destroyed.
  ~Canvas() { m_dc.SelectObject(m_old); }
  CDC* dc() { return &m_dc; }
  Picture Read() {
    // The bitmap is taken out of the DC while it is read, then selected again so later drawing
    // still lands on it.
    m_dc.SelectObject(m_old);
    Picture p = ReadPicture(m_bitmap.bitmap());
    m_dc.SelectObject(m_bitmap.bitmap());
    return p;
  }

private:
  GdiHolder m_bitmap;
  CDC m_dc;
  HGDIOBJ m_old = nullptr;
};

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kGround = RGB(10, 90, 30);

TEST(CTransBmp, OnlyExactWhiteIsTransparent) {
  Picture picture = Filled(4, 3, RGB(200, 0, 0));
  picture[0][0] = kWhite;
  picture[1][1] = 0xFEFFFF;  // almost white: drawn
  picture[2][3] = RGB(0, 0, 0);
  CTransBmp bmp;
  ASSERT_TRUE(bmp.Attach(MakeBitmap32(picture)));
  int w = 0, h = 0;
  bmp.GetSize(&w, &h);
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 3);

  Canvas canvas(8, 6, kGround);
  bmp.Draw(canvas.dc(), 2, 1);
  Picture expected = Filled(8, 6, kGround);
  Paste(&expected, picture, 2, 1);
  // Source pixel (0, 0) is white, so the canvas pixel at (2, 1) keeps the ground colour.
  expected[1][2] = kGround;
  EXPECT_EQ(canvas.Read(), expected);
}

TEST(CTransBmp, OpaqueAndAllWhitePictures) {
  CTransBmp opaque;
  const Picture picture = Filled(3, 3, RGB(1, 2, 3));
  opaque.Attach(MakeBitmap32(picture));
  CTransBmp clear;
  clear.Attach(MakeBitmap32(Filled(3, 3, kWhite)));
  Canvas canvas(5, 5, kGround);
  opaque.Draw(canvas.dc()->GetSafeHdc(), 0, 0);
  // An all-white picture draws nothing, so only the opaque square changes the canvas.
  clear.Draw(canvas.dc(), 2, 2);
  Picture expected = Filled(5, 5, kGround);
  Paste(&expected, picture, 0, 0);
  EXPECT_EQ(canvas.Read(), expected);
}

TEST(CTransBmp, MaskMarksWhitePixels) {
  Picture picture = Filled(3, 1, RGB(0, 0, 0));
  picture[0][1] = kWhite;
  CTransBmp bmp;
  bmp.Attach(MakeBitmap32(picture));
  HDC screen = ::GetDC(nullptr);
  GdiHolder mask(bmp.CreateMask(screen));
  ::ReleaseDC(nullptr, screen);
  BITMAP bm = {};
  ASSERT_NE(::GetObjectA(mask.bitmap(), sizeof(bm), &bm), 0);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  const Picture read = ReadPicture(mask.bitmap());
  EXPECT_EQ(read[0][0], RGB(0, 0, 0));
  EXPECT_EQ(read[0][1], kWhite);
  EXPECT_EQ(read[0][2], RGB(0, 0, 0));
}

TEST(CTransBmp, StretchedDrawDoublesThePicture) {
  // Left half red, right half white. HALFTONE may blend across the edge, so
  // only pixels away from it are exact: red inside, the ground under the white.
  Picture picture = Filled(20, 10, kWhite);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) picture[y][x] = RGB(220, 0, 0);
  CTransBmp bmp;
  bmp.Attach(MakeBitmap32(picture));
  Canvas canvas(50, 30, kGround);
  bmp.DrawStretched(canvas.dc(), 5, 5, 40, 20);
  const Picture p = canvas.Read();
  for (int y = 5; y < 25; ++y) {
    // The 20-pixel width doubles to x 5..44, with red on 5..24 and white on 25..44. Columns
    // 22..27, around the edge at 25, are left unchecked so blending there cannot fail the test.
    for (int x = 5; x < 22; ++x) ASSERT_EQ(p[y][x], RGB(220, 0, 0)) << x << "," << y;
    for (int x = 28; x < 45; ++x) ASSERT_EQ(p[y][x], kGround) << x << "," << y;
  }
  for (int x = 0; x < 50; ++x) {  // outside the drawn box
    ASSERT_EQ(p[2][x], kGround);
    ASSERT_EQ(p[27][x], kGround);
  }
  // Columns 3 and 46 lie just left and right of the drawn box.
  EXPECT_EQ(p[15][3], kGround);
  EXPECT_EQ(p[15][46], kGround);
}

TEST(CTransBmp, NothingToDrawOrNowhereToDraw) {
  CTransBmp empty;
  int w = -1, h = -1;
  // GetSize overwrites the -1 starting values with 0 when nothing is attached.
  empty.GetSize(&w, &h);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
  Canvas canvas(4, 4, kGround);
  empty.Draw(canvas.dc(), 0, 0);
  EXPECT_EQ(canvas.Read(), Filled(4, 4, kGround));

  CTransBmp bmp;
  bmp.Attach(MakeBitmap32(Filled(2, 2, RGB(0, 0, 0))));
  // Passing no context must return without drawing or crashing.
  bmp.Draw(static_cast<CDC*>(nullptr), 0, 0);
  bmp.DrawStretched(static_cast<CDC*>(nullptr), 0, 0, 4, 4);
}

}  // namespace
