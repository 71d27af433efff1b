/*
 * Writes a BMP file: a 14-byte file header built here, followed by the image's own block, which
 * already holds the info header, palette and pixel rows in file order.
 */
#include "imaging/DibImageBmp.h"

namespace {

// Stores the value little-endian, the byte order of BMP headers.
void PutU16(uint8_t* p, uint32_t value) {
  p[0] = static_cast<uint8_t>(value);
  p[1] = static_cast<uint8_t>(value >> 8);
}

void PutU32(uint8_t* p, uint32_t value) {
  PutU16(p, value);
  PutU16(p + 2, value >> 16);
}

}  // namespace

bool DibImageBmp::Encode(DibStream* file) {
  if (EncodeSafeCheck(file)) return false;
  const uint32_t fileHeaderSize = 14;
  uint8_t fileHeader[fileHeaderSize] = {'B', 'M'};
  PutU32(fileHeader + 2, fileHeaderSize + GetSize());
  // Offset 10 is where the pixel rows begin: for a 40-byte header and no palette, 14 + 40 + 0 =
  // 54.
  PutU32(fileHeader + 10, fileHeaderSize + GetHeader().biSize + GetPaletteSize());
  WriteHeaderToBlock();
  bool written = file->Write(fileHeader, fileHeaderSize, 1) == 1;
  written = file->Write(Block(), GetSize(), 1) == 1 && written;
  // A short write (full disk) must not pass for a saved file.
  if (!written) {
    SetLastError("Encode: write failed");
    return false;
  }
  return true;
}
