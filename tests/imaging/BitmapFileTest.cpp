/*
 * Checks how bitmaps are written as BMP files and how the stdio stream wrapper behaves. Each save
 * test builds a bitmap with the shared test helpers and saves it to a per-process temporary path.
 * It then reads the bytes back whole, checks header fields at fixed little-endian offsets and
 * deletes the file. The failure tests check that refused encodes leave the file empty and set the
 * reported error text. The last test drives DibStdioFile over a borrowed stream and over no stream
 * at all.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "imaging/BitmapFile.h"
#include "imaging/DibImage.h"
#include "imaging/DibStdioFile.h"
#include "tests/imaging/TestBitmaps.h"

namespace {

std::string TempPath(const char* name) {
  char dir[MAX_PATH] = {};
  ::GetTempPathA(MAX_PATH, dir);
  // The process id keeps test processes running side by side from writing to the same file.
  return std::string(dir) + "glimmox-" + std::to_string(::GetCurrentProcessId()) + "-" + name;
}

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  FILE* f = std::fopen(path.c_str(), "rb");
  // A file that cannot be opened reads as empty, so an empty result alone does not tell a missing
  // file from an empty one.
  if (f == nullptr) return bytes;
  int c;
  while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
  std::fclose(f);
  return bytes;
}

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  // Assembles four bytes little-endian, the byte order of BMP header fields. The top byte is
  // widened before its shift so it cannot land in the sign bit of an int.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24);
}

TEST(BitmapFile, SavesA24BitBitmapWithPaddedRowsBottomFirst) {
  Picture picture = Filled(3, 2, RGB(1, 2, 3));
  picture[1][0] = RGB(10, 20, 30);  // bottom-left: first pixel of the file
  GdiHolder bitmap(MakeBitmap32(picture));
  const std::string path = TempPath("a.bmp");
  ASSERT_TRUE(SaveBitmapToFile(bitmap.bitmap(), path.c_str()));
  const std::vector<uint8_t> b = ReadFile(path);
  std::remove(path.c_str());
  // Each row holds 3 pixels x 3 bytes = 9, padded to 12, and 2 rows give 24 pixel bytes. With the
  // 14-byte file header and the 40-byte info header that makes 78.
  ASSERT_EQ(b.size(), 78u);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(U32(b, 2), 78u);
  EXPECT_EQ(U32(b, 6), 0u);
  EXPECT_EQ(U32(b, 10), 54u);
  EXPECT_EQ(U32(b, 14), 40u);
  EXPECT_EQ(U32(b, 18), 3u);
  EXPECT_EQ(U32(b, 22), 2u);
  EXPECT_EQ(b[28], 24);
  EXPECT_EQ(U32(b, 34), 24u);  // biSizeImage
  // 3780 pixels per metre is the 96 dpi the image starts with.
  EXPECT_EQ(U32(b, 38), 3780u);
  EXPECT_EQ(U32(b, 42), 3780u);
  EXPECT_EQ(b[54], 30);  // blue, green, red
  EXPECT_EQ(b[55], 20);
  EXPECT_EQ(b[56], 10);
  EXPECT_EQ(b[63], 0);  // row padding
  EXPECT_EQ(b[66], 3);  // the top row starts at 54 + 12
}

TEST(BitmapFile, PaletteImagesCarryTheirPalette) {
  const std::vector<COLORREF> palette = {RGB(0, 0, 0), RGB(9, 8, 7)};
  GdiHolder bitmap(MakeBitmap8(Filled(2, 2, RGB(9, 8, 7)), palette));
  const std::string path = TempPath("b.bmp");
  ASSERT_TRUE(SaveBitmapToFile(bitmap.bitmap(), path.c_str()));
  const std::vector<uint8_t> b = ReadFile(path);
  std::remove(path.c_str());
  // Rows of 2 index bytes pad to 4, so there are 8 pixel bytes. The palette is written with all
  // 256 entries, 1024 bytes, which puts the pixels at 14 + 40 + 1024 = 1078.
  ASSERT_EQ(b.size(), 14u + 40 + 1024 + 8);
  EXPECT_EQ(U32(b, 10), 1078u);
  EXPECT_EQ(U32(b, 46), 256u);  // biClrUsed
  EXPECT_EQ(b[54 + 4], 7);      // entry 1: blue, green, red
  EXPECT_EQ(b[54 + 6], 9);
  // The first pixel byte is palette index 1, the entry for RGB(9, 8, 7).
  EXPECT_EQ(b[1078], 1);
}

TEST(BitmapFile, Failures) {
  DibImage image(0);
  ASSERT_NE(image.Create(2, 2, 24, 0), nullptr);
  const std::string path = TempPath("c.bmp");
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(image.Encode(f, 2));
  EXPECT_STREQ(image.GetLastError(), "Encode: Unknown format");
  EXPECT_FALSE(image.Encode(static_cast<DibStream*>(nullptr), 1));
  EXPECT_STREQ(image.GetLastError(), "null file handler");
  std::fclose(f);
  // Neither refused encode wrote a byte to the open file.
  EXPECT_TRUE(ReadFile(path).empty());

  DibImage empty(0);
  EXPECT_FALSE(empty.Save(path.c_str(), 1));
  EXPECT_STREQ(empty.GetLastError(), "null image!!!");

  // A bitmap that does not convert still creates the file, empty.
  EXPECT_FALSE(SaveBitmapToFile(nullptr, path.c_str()));
  // The file is opened on its own here because ReadFile also returns empty when the file is
  // missing.
  FILE* check = std::fopen(path.c_str(), "rb");
  EXPECT_NE(check, nullptr);
  if (check != nullptr) std::fclose(check);
  EXPECT_TRUE(ReadFile(path).empty());
  std::remove(path.c_str());

  // A folder that does not exist makes Save return false.
  EXPECT_FALSE(image.Save("Z:\\no\\such\\folder\\x.bmp", 1));
}

TEST(BitmapFile, EncodeSafeCheckRefusesANullFileOrAnEmptyImage) {
  DibImage image(0);
  ASSERT_NE(image.Create(2, 2, 24, 0), nullptr);
  DibStdioFile none;
  // EncodeSafeCheck returns true when it refuses. A DibStdioFile holding no stream still passes,
  // so only the null pointer is refused here.
  EXPECT_FALSE(image.EncodeSafeCheck(&none));
  EXPECT_TRUE(image.EncodeSafeCheck(nullptr));
  EXPECT_STREQ(image.GetLastError(), "null file handler");
  DibImage empty(0);
  EXPECT_TRUE(empty.EncodeSafeCheck(&none));
  EXPECT_STREQ(empty.GetLastError(), "null image!!!");
}

TEST(DibStdioFile, StreamOperations) {
  const std::string path = TempPath("d.bin");
  FILE* f = std::fopen(path.c_str(), "w+b");
  ASSERT_NE(f, nullptr);
  {
    // The stream is borrowed from the test. Close below leaves it open, which is why the later
    // fclose still returns 0.
    DibStdioFile file(f);
    EXPECT_TRUE(file.PutC('x'));
    EXPECT_EQ(file.Write("yz", 1, 2), 2u);
    EXPECT_EQ(file.Size(), 3);
    EXPECT_EQ(file.Tell(), 3);
    EXPECT_TRUE(file.Seek(0, SEEK_SET));
    EXPECT_EQ(file.GetC(), 'x');
    EXPECT_TRUE(file.Flush());
    EXPECT_EQ(file.Error(), 0);
    EXPECT_TRUE(file.Close());  // not its stream: left open
  }
  EXPECT_EQ(std::fclose(f), 0);
  std::remove(path.c_str());

  // With no stream, each call returns its failure value: 0, false or -1, with Eof true and Close
  // true.
  DibStdioFile none;
  EXPECT_EQ(none.Write("a", 1, 1), 0u);
  EXPECT_FALSE(none.PutC('a'));
  EXPECT_EQ(none.GetC(), -1);
  EXPECT_EQ(none.Size(), -1);
  EXPECT_TRUE(none.Eof());
  EXPECT_EQ(none.Error(), -1);
  EXPECT_FALSE(none.Seek(0, SEEK_SET));
  EXPECT_TRUE(none.Close());
}

}  // namespace
