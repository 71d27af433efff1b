#include <gtest/gtest.h>

#include "framework/CBitmap.h"
#include "framework/CDC.h"

namespace {

bool IsLive(HGDIOBJ object) {
  return ::GetObjectType(object) != 0;
}

TEST(CGdiObject, OwnsItsHandleUntilDetached) {
  HGDIOBJ kept = nullptr;
  HGDIOBJ deleted = nullptr;
  {
    CGdiObject pen;
    EXPECT_FALSE(pen.DeleteObject());  // nothing held
    ASSERT_TRUE(pen.Attach(::CreatePen(PS_SOLID, 1, 0)));
    deleted = pen.GetSafeHandle();
    EXPECT_FALSE(pen.Attach(::GetStockObject(BLACK_PEN)));  // already holds one
    LOGPEN logPen = {};
    EXPECT_EQ(pen.GetObject(sizeof(logPen), &logPen), int(sizeof(logPen)));

    CGdiObject brush;
    brush.Attach(::CreateSolidBrush(0));
    kept = brush.Detach();
    EXPECT_EQ(brush.GetSafeHandle(), nullptr);
  }
  EXPECT_FALSE(IsLive(deleted));
  EXPECT_TRUE(IsLive(kept));
  ::DeleteObject(kept);
}

TEST(CBitmap, CreatesLoadsAndReportsItsSize) {
  CBitmap bitmap;
  EXPECT_FALSE(bitmap.LoadBitmap(6u));  // this program has no bitmap resource
  EXPECT_EQ(bitmap.GetSafeHandle(), nullptr);
  BITMAP bm = {};
  EXPECT_EQ(bitmap.GetBitmap(&bm), 0);

  ASSERT_TRUE(bitmap.CreateBitmap(9, 4, 1, 1, nullptr));
  ASSERT_NE(bitmap.GetBitmap(&bm), 0);
  EXPECT_EQ(bm.bmWidth, 9);
  EXPECT_EQ(bm.bmHeight, 4);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  HBITMAP handle = bitmap;
  EXPECT_TRUE(bitmap.DeleteObject());
  EXPECT_FALSE(IsLive(handle));

  CDC screenCompatible;
  ASSERT_TRUE(screenCompatible.CreateCompatibleDC(nullptr));
  CBitmap colour;
  HDC screen = ::GetDC(nullptr);
  CDC screenDc;
  screenDc.Attach(screen);
  EXPECT_TRUE(colour.CreateCompatibleBitmap(&screenDc, 3, 2));
  ::ReleaseDC(nullptr, screenDc.Detach());  // borrowed: released, not deleted
  ASSERT_NE(colour.GetBitmap(&bm), 0);
  EXPECT_GT(bm.bmBitsPixel, 1);
}

TEST(CDC, MemoryContextDrawsAndIsDeletedWithTheObject) {
  HDC handle = nullptr;
  CBitmap bitmap;
  {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    handle = dc;
    HDC screen = ::GetDC(nullptr);
    bitmap.Attach(::CreateCompatibleBitmap(screen, 4, 4));
    ::ReleaseDC(nullptr, screen);
    HBITMAP old = dc.SelectObject(&bitmap);
    EXPECT_NE(old, nullptr);
    dc.FillSolidRect(0, 0, 4, 4, RGB(10, 20, 30));
    EXPECT_EQ(dc.GetPixel(2, 2), RGB(10, 20, 30));

    CDC source;
    source.CreateCompatibleDC(&dc);
    CBitmap other;
    other.Attach(::CreateCompatibleBitmap(dc, 4, 4));
    HBITMAP oldOther = source.SelectObject(&other);
    source.FillSolidRect(0, 0, 4, 4, RGB(200, 100, 50));
    EXPECT_TRUE(dc.BitBlt(1, 1, 2, 2, &source, 0, 0, SRCCOPY));
    EXPECT_EQ(dc.GetPixel(1, 1), RGB(200, 100, 50));
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(10, 20, 30));
    EXPECT_TRUE(dc.StretchBlt(0, 0, 4, 4, &source, 0, 0, 1, 1, SRCCOPY));
    EXPECT_EQ(dc.GetPixel(3, 3), RGB(200, 100, 50));
    source.SelectObject(reinterpret_cast<HGDIOBJ>(oldOther));
    dc.SelectObject(reinterpret_cast<HGDIOBJ>(old));
  }
  EXPECT_FALSE(IsLive(handle));
  EXPECT_TRUE(IsLive(bitmap));
}

}  // namespace
