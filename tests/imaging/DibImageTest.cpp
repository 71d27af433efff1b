/*
 * Checks DibImage, a device-independent bitmap kept as one block holding the info header, the
 * palette and bottom-up rows. The tests cover how Create rounds the bit depth, sizes and zeroes
 * the block, and refuses sizes that wrap or pass its limit. They cover converting every capture
 * kind to 24-bit rows, and pixel access by index and by colour with y counted from the bottom.
 * They also cover the choice of nearest palette entry, ghost images that share another image's
 * block, converting back to an HBITMAP, and resolution kept in pixels per metre.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "imaging/DibImage.h"
#include "tests/imaging/TestBitmaps.h"

namespace {

TEST(DibImage, StartsEmptyAtNinetySixDpi) {
  DibImage image(0);
  EXPECT_EQ(image.GetWidth(), 0);
  EXPECT_EQ(image.GetHeight(), 0);
  EXPECT_EQ(image.GetBits(0), nullptr);
  EXPECT_EQ(image.GetPalette(), nullptr);
  EXPECT_EQ(image.GetSize(), 0u);
  EXPECT_STREQ(image.GetLastError(), "");
  // 96 / 0.0254 = 3779.5, stored as 3780 pixels per metre.
  EXPECT_EQ(image.GetHeader().biXPelsPerMeter, 3780);
  EXPECT_EQ(image.GetHeader().biYPelsPerMeter, 3780);
}

TEST(DibImage, CreateRoundsDepthAndWritesHeaderIntoBlock) {
  struct Case {
    uint32_t asked, bits, entries;
  } cases[] = {{0, 1, 2},   {1, 1, 2},   {2, 4, 16},  {4, 4, 16}, {5, 8, 256},
               {8, 8, 256}, {16, 24, 0}, {24, 24, 0}, {32, 24, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    DibImage image(0);
    auto* block = static_cast<uint8_t*>(image.Create(7, 3, c.asked, 0));
    ASSERT_NE(block, nullptr);
    // Rows pad to whole 32-bit words. 7 pixels at 24 bits are 168 bits, and (168 + 31) / 32 = 6
    // words, which is 24 bytes.
    const uint32_t eff = ((7 * c.bits + 31) / 32) * 4;
    EXPECT_EQ(image.GetEffWidth(), eff);
    EXPECT_EQ(image.IsIndexed(), c.entries != 0);
    EXPECT_EQ(image.GetPaletteSize(), 4 * c.entries);
    // The block is the 40-byte header, plus 4 bytes per palette entry, plus the padded rows.
    EXPECT_EQ(image.GetSize(), 40 + 4 * c.entries + eff * 3);
    BITMAPINFOHEADER h;
    std::memcpy(&h, block, sizeof(h));
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biWidth, 7);
    EXPECT_EQ(h.biHeight, 3);
    EXPECT_EQ(h.biPlanes, 1);
    EXPECT_EQ(h.biBitCount, c.bits);
    EXPECT_EQ(h.biCompression, 0u);
    EXPECT_EQ(h.biSizeImage, eff * 3);
    EXPECT_EQ(h.biXPelsPerMeter, 3780);
    EXPECT_EQ(h.biYPelsPerMeter, 3780);
    EXPECT_EQ(h.biClrUsed, c.entries);
    EXPECT_EQ(h.biClrImportant, 0u);
    // The pixel rows follow the header and the palette inside the same block.
    EXPECT_EQ(image.GetBits(0), block + 40 + 4 * c.entries);
    // Palette and rows start zeroed.
    for (uint32_t i = 40; i < image.GetSize(); ++i) ASSERT_EQ(block[i], 0) << "byte " << i;
  }
}

TEST(DibImage, RowsArePaddedToFourBytes) {
  struct Case {
    uint32_t width, bits, eff;
  } cases[] = {{5, 24, 16}, {4, 24, 12}, {1, 24, 4}, {1, 1, 4}, {33, 1, 8}, {9, 4, 8}, {5, 8, 8}};
  for (const Case& c : cases) {
    DibImage image(0);
    ASSERT_NE(image.Create(c.width, 2, c.bits, 0), nullptr);
    EXPECT_EQ(image.GetEffWidth(), c.eff) << c.width << " x " << c.bits;
    EXPECT_EQ(image.GetBits(1), image.GetBits(0) + c.eff);
    // Row indexes run from 0 to height - 1, so row 2 of a 2-row image gives nullptr.
    EXPECT_EQ(image.GetBits(2), nullptr);
  }
}

TEST(DibImage, CreateRefusesZeroSizeAndOversizedBlocks) {
  DibImage image(0);
  // A zero dimension is refused with a message, and the image stays empty.
  EXPECT_EQ(image.Create(0, 5, 24, 0), nullptr);
  EXPECT_STREQ(image.GetLastError(),
               "DibImage::Create : width and height must be greater than zero");
  EXPECT_EQ(image.GetBits(0), nullptr);
  EXPECT_EQ(image.GetWidth(), 0);

  // 65536 x 65537 bytes wraps to 65536 in 32 bits; refused, not allocated small.
  DibImage wrapped(0);
  // 8-bit rows of 65536 bytes times 65537 rows come to 2^32 + 65536 bytes.
  EXPECT_EQ(wrapped.Create(65536, 65537, 8, 0), nullptr);
  EXPECT_STREQ(wrapped.GetLastError(), "DIBIMAGE_MAX_MEMORY exceeded");
  EXPECT_EQ(wrapped.GetWidth(), 0);
  EXPECT_EQ(wrapped.GetBits(0), nullptr);

  // Negative sizes read from a corrupt BITMAP arrive as huge unsigned values.
  DibImage negative(0);
  // -4 arrives as 4294967292 once cast to uint32_t.
  EXPECT_EQ(negative.Create(static_cast<uint32_t>(-4), 4, 24, 0), nullptr);
  EXPECT_STREQ(negative.GetLastError(), "DIBIMAGE_MAX_MEMORY exceeded");

  // Every screen fits: a 7680 x 4320 capture.
  DibImage screen(0);
  // 32 bits round to 24, so each row is 7680 x 3 = 23040 bytes, already a multiple of 4.
  EXPECT_NE(screen.Create(7680, 4320, 32, 0), nullptr);
  EXPECT_EQ(screen.GetSize(), 40u + 7680u * 3 * 4320);
}

TEST(DibImage, ConvertsA32BitBitmapTo24BitRows) {
  Picture picture = Filled(5, 2, RGB(1, 2, 3));
  picture[0][0] = RGB(10, 20, 30);  // top-left
  picture[1][0] = RGB(40, 50, 60);  // bottom-left
  picture[1][4] = RGB(70, 80, 90);
  GdiHolder bitmap(MakeBitmap32(picture));
  DibImage image(0);
  ASSERT_TRUE(image.CreateFromHBITMAP(bitmap.bitmap(), nullptr));
  EXPECT_FALSE(image.IsIndexed());
  EXPECT_EQ(image.GetHeader().biBitCount, 24);
  // 5 pixels x 3 bytes = 15, padded to 16.
  EXPECT_EQ(image.GetEffWidth(), 16u);
  // Row 0 is the bottom row of the picture.
  const uint8_t* bottom = image.GetBits(0);
  EXPECT_EQ(bottom[0], 60);  // blue, green, red
  EXPECT_EQ(bottom[1], 50);
  EXPECT_EQ(bottom[2], 40);
  // Byte 12 is pixel 4 x 3 bytes, the blue of RGB(70, 80, 90).
  EXPECT_EQ(bottom[12], 90);
  // y counts from the bottom, so y = 1 is the top row of this 2-row image.
  const RGBQUAD top = image.GetPixelColor(0, 1);
  EXPECT_EQ(top.rgbRed, 10);
  EXPECT_EQ(top.rgbGreen, 20);
  EXPECT_EQ(top.rgbBlue, 30);
  EXPECT_EQ(top.rgbReserved, 0);
  // Outside the image: the bottom-left pixel.
  for (auto xy :
       {std::make_pair(-1, 0), std::make_pair(5, 0), std::make_pair(0, 2), std::make_pair(2, -7)}) {
    const RGBQUAD c = image.GetPixelColor(xy.first, xy.second);
    EXPECT_EQ(c.rgbRed, 40);
    EXPECT_EQ(c.rgbGreen, 50);
    EXPECT_EQ(c.rgbBlue, 60);
  }
}

TEST(DibImage, EveryKindOfCaptureConvertsToTheSameRows) {
  Picture picture = Filled(5, 3, 0);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) picture[y][x] = RGB(40 * x, 60 * y, 7 * x + 11 * y);
  for (CaptureKind kind : {CaptureKind::kDeviceBitmap, CaptureKind::kTopDownSection,
                           CaptureKind::kGrab, CaptureKind::kSection24, CaptureKind::kOwnTopDown}) {
    SCOPED_TRACE(CaptureKindName(kind));
    GdiHolder bitmap(MakeCapture(kind, picture));
    DibImage image(0);
    ASSERT_TRUE(image.CreateFromHBITMAP(bitmap.bitmap(), nullptr));
    ASSERT_EQ(image.GetHeader().biBitCount, 24);
    ASSERT_EQ(image.GetWidth(), 5);
    ASSERT_EQ(image.GetHeight(), 3);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x) {
        // Picture rows run top-first and image rows bottom-first, so picture row y is image row 2
        // - y.
        const RGBQUAD c = image.GetPixelColor(x, 2 - y);
        EXPECT_EQ(RGB(c.rgbRed, c.rgbGreen, c.rgbBlue), picture[y][x]) << x << "," << y;
      }
  }
}

TEST(DibImage, RefusedConversionsLeaveAnEmptyImage) {
  DibImage image(0);
  EXPECT_FALSE(image.CreateFromHBITMAP(nullptr, nullptr));
  EXPECT_EQ(image.GetBits(0), nullptr);
  HPEN pen = ::CreatePen(PS_SOLID, 1, 0);
  EXPECT_FALSE(image.CreateFromHBITMAP(reinterpret_cast<HBITMAP>(pen), nullptr));
  EXPECT_EQ(image.GetBits(0), nullptr);
  EXPECT_EQ(image.GetWidth(), 0);
  ::DeleteObject(pen);
  const RGBQUAD c = image.GetPixelColor(0, 0);
  // An empty image reads as black.
  EXPECT_EQ(c.rgbRed | c.rgbGreen | c.rgbBlue, 0);
}

TEST(DibImage, PaletteImageReadsAndWritesThroughNearestEntry) {
  const std::vector<COLORREF> palette = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(200, 0, 0),
                                         RGB(0, 0, 200)};
  Picture picture = Filled(3, 2, RGB(0, 0, 0));
  picture[0][2] = RGB(200, 0, 0);
  GdiHolder bitmap(MakeBitmap8(picture, palette));
  DibImage image(0);
  ASSERT_TRUE(image.CreateFromHBITMAP(bitmap.bitmap(), nullptr));
  ASSERT_TRUE(image.IsIndexed());
  // Image y = 1 is picture row 0, whose pixel 2 is red, palette entry 2.
  EXPECT_EQ(image.GetPixelIndex(2, 1), 2);
  EXPECT_EQ(image.GetPixelColor(2, 1).rgbRed, 200);
  EXPECT_EQ(image.GetPaletteColor(1).rgbGreen, 255);
  // The 4 given colours are held in a palette of 256 entries, with the rest zeroed.
  const RGBQUAD none = image.GetPaletteColor(255);  // a zeroed entry of the 256
  EXPECT_EQ(none.rgbRed | none.rgbGreen | none.rgbBlue, 0);

  // The squared distance to red is 100 + 100 + 100 = 300. Black is 36100 + 100 + 100 away, so red
  // is nearer.
  image.SetPixelColor(0, 0, RGB(190, 10, 10));  // not in the palette: nearest is red
  EXPECT_EQ(image.GetPixelIndex(0, 0), 2);
  // This colour is 25 + 225 + 100 = 350 from white, the nearest entry.
  image.SetPixelColor(1, 0, RGB(250, 240, 245));
  EXPECT_EQ(image.GetPixelIndex(1, 0), 1);
  // Equal distances: the lowest index wins (the zeroed entries 4.. equal black).
  RGBQUAD grey = DibImage::RGBtoRGBQUAD(RGB(1, 1, 1));
  EXPECT_EQ(image.GetNearestIndex(grey), 0);
}

TEST(DibImage, NearestIndexAlwaysFindsAnEntry) {
  // No two colours lie farther apart than 3 x 255^2 = 195075, so even the
  // farthest palette gives its best entry rather than the fallback 0.
  DibImage image(0);
  ASSERT_NE(image.Create(2, 1, 1, 0), nullptr);
  image.GetPalette()[0] = RGBQUAD{0, 0, 0, 0};
  image.GetPalette()[1] = RGBQUAD{0, 0, 0, 0};
  // Both entries are black, each 3 x 255^2 from white, and the tie goes to index 0.
  EXPECT_EQ(image.GetNearestIndex(DibImage::RGBtoRGBQUAD(RGB(255, 255, 255))), 0);
  DibImage other(0);
  ASSERT_NE(other.Create(2, 1, 1, 0), nullptr);
  // RGBQUAD lists blue, green, red, so entry 1 has red 254 and lies a distance of 1 from white.
  other.GetPalette()[1] = RGBQUAD{255, 255, 254, 0};
  EXPECT_EQ(other.GetNearestIndex(DibImage::RGBtoRGBQUAD(RGB(255, 255, 255))), 1);
}

TEST(DibImage, PackedIndexesUseHighBitsFirst) {
  DibImage four(0);
  ASSERT_NE(four.Create(3, 1, 4, 0), nullptr);
  four.SetPixelIndex(0, 0, 0xA);
  four.SetPixelIndex(1, 0, 0x5);
  four.SetPixelIndex(2, 0, 0xF);
  // The first pixel takes the high nibble, so 0xA and 0x5 make 0xA5. Pixel 2 fills the high nibble
  // of the next byte, giving 0xF0.
  EXPECT_EQ(four.GetBits(0)[0], 0xA5);
  EXPECT_EQ(four.GetBits(0)[1], 0xF0);
  EXPECT_EQ(four.GetPixelIndex(1, 0), 5);

  DibImage one(0);
  ASSERT_NE(one.Create(10, 1, 1, 0), nullptr);
  one.SetPixelIndex(0, 0, 1);
  one.SetPixelIndex(9, 0, 1);
  one.SetPixelIndex(20, 0, 1);  // outside: ignored
  // Pixel 0 is the top bit of byte 0, which is 0x80. Pixel 9 is bit 6 of byte 1, which is 0x40.
  EXPECT_EQ(one.GetBits(0)[0], 0x80);
  EXPECT_EQ(one.GetBits(0)[1], 0x40);
  EXPECT_EQ(one.GetPixelIndex(9, 0), 1);
  EXPECT_EQ(one.GetPixelIndex(8, 0), 0);
}

TEST(DibImage, SetPixelColorWritesBlueGreenRedAndIgnoresOutside) {
  DibImage image(0);
  ASSERT_NE(image.Create(2, 2, 24, 0), nullptr);
  image.SetPixelColor(1, 1, RGB(1, 2, 3));
  image.SetPixelColor(2, 0, RGB(9, 9, 9));
  image.SetPixelColor(-1, 0, RGB(9, 9, 9));
  const uint8_t* row = image.GetBits(1);
  // Pixel (1, 1) starts at byte 3 of row 1, written blue, green, red.
  EXPECT_EQ(row[3], 3);
  EXPECT_EQ(row[4], 2);
  EXPECT_EQ(row[5], 1);
  // x = 2 and x = -1 fall outside the 2-pixel width, so row 0 stays zeroed.
  for (uint32_t i = 0; i < image.GetEffWidth(); ++i) EXPECT_EQ(image.GetBits(0)[i], 0);
}

TEST(DibImage, GhostSharesBlockAndNeverFreesIt) {
  DibImage source(0);
  ASSERT_NE(source.Create(4, 4, 24, 0), nullptr);
  source.SetPixelColor(1, 1, RGB(7, 8, 9));
  {
    DibImage ghost(0);
    // The ghost uses the source's block without owning it.
    ghost.Ghost(&source);
    EXPECT_EQ(ghost.GetBits(0), source.GetBits(0));
    EXPECT_EQ(ghost.GetWidth(), 4);
    // A ghost's Destroy returns false and frees nothing. Create on a ghost refuses and leaves it
    // pointing at the source's block.
    EXPECT_FALSE(ghost.Destroy());
    EXPECT_EQ(ghost.Create(2, 2, 24, 0), nullptr);
    EXPECT_EQ(ghost.GetBits(0), source.GetBits(0));
  }
  // Destroying the ghost at the end of the scope left the source's pixels intact.
  EXPECT_EQ(source.GetPixelColor(1, 1).rgbBlue, 9);
  EXPECT_TRUE(source.Destroy());
  EXPECT_EQ(source.GetBits(0), nullptr);
  EXPECT_EQ(source.GetWidth(), 4);  // the header keeps its values
}

TEST(DibImage, MakeBitmapRoundTrips) {
  DibImage image(0);
  ASSERT_NE(image.Create(3, 2, 24, 0), nullptr);
  // y = 1 is the top row here, which is row 0 in ReadPicture's top-first order.
  image.SetPixelColor(0, 1, RGB(255, 0, 0));  // top-left
  image.SetPixelColor(2, 0, RGB(0, 0, 255));  // bottom-right
  GdiHolder bitmap(image.MakeBitmap(nullptr));
  ASSERT_NE(bitmap.bitmap(), nullptr);
  Picture back = ReadPicture(bitmap.bitmap());
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0][0], RGB(255, 0, 0));
  EXPECT_EQ(back[1][2], RGB(0, 0, 255));
  EXPECT_EQ(back[1][0], RGB(0, 0, 0));

  // A bitmap compatible with the screen must read back as the same picture as the one made without
  // a DC.
  HDC screen = ::GetDC(nullptr);
  GdiHolder compatible(image.MakeBitmap(screen));
  ::ReleaseDC(nullptr, screen);
  ASSERT_NE(compatible.bitmap(), nullptr);
  EXPECT_EQ(ReadPicture(compatible.bitmap()), back);

  DibImage empty(0);
  // An image with no pixel block gives no bitmap.
  EXPECT_EQ(empty.MakeBitmap(nullptr), nullptr);
}

TEST(DibImage, ResolutionSetsPixelsPerMetre) {
  DibImage image(0);
  image.SetXDPI(300);
  image.SetYDPI(0);  // below 1: 96
  // 300 / 0.0254 = 11811.02, stored as 11811.
  EXPECT_EQ(image.GetHeader().biXPelsPerMeter, 11811);
  EXPECT_EQ(image.GetYDPI(), 96);
  EXPECT_EQ(image.GetHeader().biYPelsPerMeter, 3780);
  ASSERT_NE(image.Create(1, 1, 24, 0), nullptr);
  // Create keeps the resolution that was set before it.
  EXPECT_EQ(image.GetHeader().biXPelsPerMeter, 11811);

  // Resolutions whose pixels per metre pass the header's range are held at its top.
  struct Case {
    int32_t dpi, dpiStored, perMetre;
  } cases[] = {{-5, 96, 3780},
               {1, 1, 39},
               {54546084, 54546084, 2147483622},
               {54546085, 54546085, INT32_MAX},
               {INT32_MAX, INT32_MAX, INT32_MAX}};
  // 1 dpi is 39.37 per metre, stored as 39. 54546084 / 0.0254 = 2147483622 still fits in int32,
  // but one more dpi goes past INT32_MAX. From there the per-metre value is held at INT32_MAX
  // while the dpi is kept as given.
  for (const Case& c : cases) {
    image.SetXDPI(c.dpi);
    image.SetYDPI(c.dpi);
    EXPECT_EQ(image.GetXDPI(), c.dpiStored) << c.dpi;
    EXPECT_EQ(image.GetHeader().biXPelsPerMeter, c.perMetre) << c.dpi;
    EXPECT_EQ(image.GetHeader().biYPelsPerMeter, c.perMetre) << c.dpi;
  }
}

}  // namespace
