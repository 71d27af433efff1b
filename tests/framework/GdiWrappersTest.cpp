/*
 * Exercises the GDI wrappers' ownership rules: a wrapper deletes the handle it holds when it goes
 * out of scope unless it was detached, and it refuses a second handle through Attach or any
 * Create/Load call. The memory-context and scoped-select helpers select an object and put the
 * previous one back. IsLive checks whether a handle still names a GDI object after its owner is
 * gone. A GDI counter compares created-object totals before and after, proving that refused calls
 * create nothing.
 */
#include <gtest/gtest.h>

#include "framework/CBitmap.h"
#include "framework/CDC.h"
#include "framework/CFont.h"
#include "framework/CMemoryDC.h"
#include "framework/CScopedSelect.h"
#include "framework/CString.h"
#include "tests/framework/TestDialogIds.h"
#include "tools/glimmox-drive/GdiCounter.h"

namespace {

// GetObjectType returns 0 once a handle no longer names a GDI object, which separates deleted
// handles from live ones.
bool IsLive(HGDIOBJ object) { return ::GetObjectType(object) != 0; }

TEST(CGdiObject, OwnsItsHandleUntilDetached) {
  HGDIOBJ kept = nullptr;
  HGDIOBJ deleted = nullptr;
  {
    CGdiObject pen;
    // DeleteObject on a wrapper that holds nothing reports false.
    EXPECT_FALSE(pen.DeleteObject());  // nothing held
    ASSERT_TRUE(pen.Attach(::CreatePen(PS_SOLID, 1, 0)));
    deleted = pen.GetSafeHandle();
    EXPECT_FALSE(pen.Attach(::GetStockObject(BLACK_PEN)));  // already holds one
    LOGPEN logPen = {};
    // For a pen, GetObject returns the number of bytes it filled, which is the size of LOGPEN.
    EXPECT_EQ(pen.GetObject(sizeof(logPen), &logPen), int(sizeof(logPen)));

    CGdiObject brush;
    brush.Attach(::CreateSolidBrush(0));
    // Detach hands the handle back to the caller, so the brush's destructor leaves it alive; the
    // test deletes it at the end.
    kept = brush.Detach();
    EXPECT_EQ(brush.GetSafeHandle(), nullptr);
  }
  EXPECT_FALSE(IsLive(deleted));
  EXPECT_TRUE(IsLive(kept));
  ::DeleteObject(kept);
}

TEST(CBitmap, CreatesLoadsAndReportsItsSize) {
  CBitmap bitmap;
  EXPECT_FALSE(bitmap.LoadBitmap(6u));  // no bitmap resource of that id
  EXPECT_EQ(bitmap.GetSafeHandle(), nullptr);
  BITMAP bm = {};
  // With no handle held, GetBitmap returns 0 and fills nothing.
  EXPECT_EQ(bitmap.GetBitmap(&bm), 0);

  // A 9 x 4 bitmap with one plane at one bit per pixel, i.e. monochrome.
  ASSERT_TRUE(bitmap.CreateBitmap(9, 4, 1, 1, nullptr));
  ASSERT_NE(bitmap.GetBitmap(&bm), 0);
  EXPECT_EQ(bm.bmWidth, 9);
  EXPECT_EQ(bm.bmHeight, 4);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  // The handle is copied out before DeleteObject so the test can confirm GDI no longer knows it
  // afterwards.
  HBITMAP handle = bitmap;
  EXPECT_TRUE(bitmap.DeleteObject());
  EXPECT_FALSE(IsLive(handle));

  CDC screenCompatible;
  // A null source makes the memory context compatible with the screen.
  ASSERT_TRUE(screenCompatible.CreateCompatibleDC(nullptr));
  CBitmap colour;
  HDC screen = ::GetDC(nullptr);
  CDC screenDc;
  screenDc.Attach(screen);
  EXPECT_TRUE(colour.CreateCompatibleBitmap(&screenDc, 3, 2));
  ::ReleaseDC(nullptr, screenDc.Detach());  // borrowed: released, not deleted
  ASSERT_NE(colour.GetBitmap(&bm), 0);
  // A bitmap compatible with the screen context takes the screen's colour depth, so it has more
  // than one bit per pixel.
  EXPECT_GT(bm.bmBitsPixel, 1);
}

TEST(CDC, MemoryContextDrawsAndIsDeletedWithTheObject) {
  HDC handle = nullptr;
  CBitmap bitmap;
  {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    // The handle is kept so the test can check that the context is deleted when dc leaves scope.
    handle = dc;
    HDC screen = ::GetDC(nullptr);
    // The bitmap is made from the screen context rather than from dc. A new memory context holds a
    // monochrome default bitmap, so a bitmap made from it would not keep the fill colour.
    bitmap.Attach(::CreateCompatibleBitmap(screen, 4, 4));
    ::ReleaseDC(nullptr, screen);
    // The previous bitmap is kept so it can be selected back before the context is deleted.
    HBITMAP old = dc.SelectObject(&bitmap);
    EXPECT_NE(old, nullptr);
    dc.FillSolidRect(0, 0, 4, 4, RGB(10, 20, 30));
    EXPECT_EQ(dc.GetPixel(2, 2), RGB(10, 20, 30));

    CDC source;
    source.CreateCompatibleDC(&dc);
    CBitmap other;
    // By now dc holds the colour bitmap, so this bitmap made from dc is in colour too.
    other.Attach(::CreateCompatibleBitmap(dc, 4, 4));
    HBITMAP oldOther = source.SelectObject(&other);
    source.FillSolidRect(0, 0, 4, 4, RGB(200, 100, 50));
    // Copies a 2 x 2 block from the source's origin to (1, 1); pixel (0, 0) keeps the first fill.
    EXPECT_TRUE(dc.BitBlt(1, 1, 2, 2, &source, 0, 0, SRCCOPY));
    EXPECT_EQ(dc.GetPixel(1, 1), RGB(200, 100, 50));
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(10, 20, 30));
    // Stretches the source's single pixel at (0, 0) over the whole 4 x 4 target.
    EXPECT_TRUE(dc.StretchBlt(0, 0, 4, 4, &source, 0, 0, 1, 1, SRCCOPY));
    EXPECT_EQ(dc.GetPixel(3, 3), RGB(200, 100, 50));
    // Locals are destroyed in reverse order, so other goes before source. It must be deselected
    // first so it is not deleted while still selected.
    source.SelectObject(reinterpret_cast<HGDIOBJ>(oldOther));
    dc.SelectObject(reinterpret_cast<HGDIOBJ>(old));
  }
  EXPECT_FALSE(IsLive(handle));
  // Deleting the context does not delete the bitmap selected into it; the bitmap's own wrapper
  // still owns it.
  EXPECT_TRUE(IsLive(bitmap));
}

// Attach and every Create/Load wrapper refuse a second handle and create nothing.
TEST(GdiObjects, HeldHandleIsNeverDropped) {
  // From here on, GDI object creation is counted so the refused calls below can be shown to create
  // nothing.
  ASSERT_TRUE(InstallGdiCounter());
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadBitmap(UINT(IDB_TEST_TINY)));
  HBITMAP held = bitmap;
  CFont font;
  LOGFONTA logFont = {};
  logFont.lfHeight = -13;
  ASSERT_TRUE(font.CreateFontIndirect(&logFont));
  HFONT heldFont = font;
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  HDC heldDc = dc;
  CDC screen;
  screen.Attach(::GetDC(nullptr));
  CBitmap other;
  ASSERT_TRUE(other.CreateBitmap(1, 1, 1, 1, nullptr));

  const GdiCounts before = GetGdiCounts();
  EXPECT_FALSE(bitmap.LoadBitmap(UINT(IDB_TEST_TINY)));
  EXPECT_FALSE(bitmap.LoadBitmap(MAKEINTRESOURCEA(IDB_TEST_TINY)));
  EXPECT_FALSE(bitmap.CreateBitmap(2, 2, 1, 1, nullptr));
  EXPECT_FALSE(bitmap.CreateCompatibleBitmap(&screen, 2, 2));
  // other is a live bitmap; refusing it must leave both it and the held bitmap untouched.
  EXPECT_FALSE(bitmap.Attach(other));
  EXPECT_FALSE(font.CreateFontIndirect(&logFont));
  EXPECT_FALSE(
      font.CreateFont(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial"));
  EXPECT_FALSE(dc.CreateCompatibleDC(&screen));
  EXPECT_FALSE(dc.Attach(screen));
  const GdiCounts after = GetGdiCounts();

  // An equal created count means no refused call made a handle and then discarded it.
  EXPECT_EQ(after.created, before.created);
  EXPECT_EQ(bitmap.GetSafeHandle(), held);
  EXPECT_EQ(font.GetSafeHandle(), heldFont);
  EXPECT_EQ(dc.GetSafeHdc(), heldDc);
  EXPECT_TRUE(IsLive(other));
  ::ReleaseDC(nullptr, screen.Detach());
}

TEST(CScopedSelect, PutsThePreviousObjectBack) {
  // A memory context made from a null source; the test only needs it to exist.
  CMemoryDC dc(nullptr);
  ASSERT_NE(dc.GetSafeHdc(), nullptr);
  // A new context starts with the stock pen, which the scoped select must restore.
  HGDIOBJ stockPen = ::GetCurrentObject(dc, OBJ_PEN);
  HPEN pen = ::CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  {
    // Selects the pen for the lifetime of selected; leaving the block puts the previous pen back.
    CScopedSelect selected(dc, pen);
    EXPECT_TRUE(selected.IsSelected());
    EXPECT_EQ(selected.GetPrevious(), stockPen);
    EXPECT_EQ(::GetCurrentObject(dc, OBJ_PEN), pen);
  }
  EXPECT_EQ(::GetCurrentObject(dc, OBJ_PEN), stockPen);
  {
    // A null object or a null context selects nothing, so leaving this block changes no pen.
    CScopedSelect nothing(dc, nullptr);
    CScopedSelect noContext(nullptr, pen);
    EXPECT_FALSE(nothing.IsSelected());
    EXPECT_FALSE(noContext.IsSelected());
  }
  EXPECT_EQ(::GetCurrentObject(dc, OBJ_PEN), stockPen);
  // The pen is no longer selected anywhere, so it can be deleted.
  EXPECT_TRUE(::DeleteObject(pen));
}

TEST(CMemoryDC, HoldsTheBitmapForItsScopeThenDeletesTheContext) {
  ASSERT_TRUE(InstallGdiCounter());
  CBitmap bitmap;
  // A 3 x 3 bitmap at 32 bits per pixel, so the fill colour is kept exactly.
  ASSERT_TRUE(bitmap.CreateBitmap(3, 3, 1, 32, nullptr));
  const GdiCounts before = GetGdiCounts();
  HDC handle = nullptr;
  {
    CMemoryDC dc(nullptr, bitmap);
    handle = dc;
    EXPECT_TRUE(dc.IsSelected());
    EXPECT_EQ(::GetCurrentObject(dc, OBJ_BITMAP), bitmap.GetSafeHandle());
    dc.FillSolidRect(0, 0, 3, 3, RGB(9, 8, 7));
    EXPECT_EQ(dc.GetPixel(2, 2), RGB(9, 8, 7));
  }
  EXPECT_EQ(::GetObjectType(handle), 0u);
  const GdiCounts after = GetGdiCounts();
  // The bitmap was created before the count started, so the one new object is the context itself.
  EXPECT_EQ(after.created - before.created, 1u);
  // The live count is back where it was because the context was deleted at the end of the block.
  EXPECT_EQ(after.live, before.live);
  // The bitmap is free again for another context.
  CMemoryDC again(nullptr, bitmap);
  // GDI lets a bitmap be selected into only one context at a time, so this succeeds only if the
  // first context let it go.
  EXPECT_TRUE(again.IsSelected());
}

TEST(CString, LoadsAStringResourceOfTheProgram) {
  CString text("old");
  // A successful load replaces the earlier text "old".
  EXPECT_TRUE(text.LoadString(IDS_TEST_TEXT));
  EXPECT_STREQ(text, "Kelzor Software");
  EXPECT_FALSE(text.LoadString(IDS_TEST_TEXT + 1));
  // A failed load leaves the string empty rather than keeping the earlier text.
  EXPECT_TRUE(text.IsEmpty());
}

}  // namespace
