/*
 * Holds a packed device-independent bitmap in one heap block: a BITMAPINFOHEADER, then the
 * palette, then rows stored bottom-up and padded to 4 bytes. Create sizes and allocates the block
 * and mirrors m_header into its start. CreateFromHBITMAP fills the rows from a GDI bitmap, and
 * MakeBitmap turns them back into one. Ghost lets another object share the block without owning
 * it, and Destroy refuses to free while that link is set. Save and Encode hand the image to
 * DibImageBmp through such a ghost, and GetNearestIndex keeps a one-colour cache that Create and
 * Destroy clear.
 */
#include "imaging/DibImage.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "framework/CMemoryDC.h"
#include "imaging/DibImageBmp.h"
#include "imaging/DibStdioFile.h"
#include "imaging/DirectBits.h"

namespace {

// The header's field is a signed 32-bit value: a resolution past it is held at its top
// (converting a larger double to int32_t is undefined).
int32_t PelsPerMeter(int32_t dpi) {
  // Inches to metres, rounded half up: 96 dpi gives 960000 / 254 = 3779.53, stored as 3780.
  const double perMetre = std::floor(dpi * 10000.0 / 254.0 + 0.5);
  return perMetre >= static_cast<double>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(perMetre);
}

}  // namespace

DibImage::DibImage(uint32_t type) { Startup(type); }

DibImage::~DibImage() { Destroy(); }

// Overwrites every field without freeing, so it suits only an object that owns no block yet; the
// two DPI calls also fill the header's pels-per-metre fields.
void DibImage::Startup(uint32_t type) {
  m_block = nullptr;
  std::memset(&m_header, 0, sizeof(m_header));
  m_effWidth = 0;
  m_firstRow = nullptr;
  m_ghostSource = nullptr;
  m_type = type;
  m_lastError[0] = '\0';
  m_cacheValid = false;
  m_cacheIndex = 0;
  m_cacheColor = RGBQUAD{};
  SetXDPI(96);
  SetYDPI(96);
}

void DibImage::SetLastError(const char* text) {
  // strncpy leaves no terminator when the text fills the buffer, hence the explicit one after it;
  // longer messages are cut.
  std::strncpy(m_lastError, text, sizeof(m_lastError) - 1);
  m_lastError[sizeof(m_lastError) - 1] = '\0';
}

bool DibImage::Destroy() {
  // A ghost shares another image's block, so it must not free it; the false result also makes
  // Create and CreateFromHBITMAP fail on a ghost.
  if (m_ghostSource != nullptr) return false;
  std::free(m_block);
  m_block = nullptr;
  m_firstRow = nullptr;
  m_cacheValid = false;
  return true;
}

void* DibImage::Create(uint32_t width, uint32_t height, uint32_t bitsPerPixel, uint32_t type) {
  if (!Destroy()) return nullptr;
  if (width == 0 || height == 0) {
    SetLastError("DibImage::Create : width and height must be greater than zero");
    return nullptr;
  }
  // Depths are rounded up to 1, 4, 8 or 24: 2 becomes 4, and 16 or 32 become 24. Indexed depths
  // get 2^bpp palette entries, 24 gets none.
  uint32_t bpp = bitsPerPixel <= 1 ? 1 : bitsPerPixel <= 4 ? 4 : bitsPerPixel <= 8 ? 8 : 24;
  uint32_t entries = bpp == 24 ? 0 : (1u << bpp);
  // Sizes in 64 bits: a corrupt size must be refused, never wrapped. The header
  // holds signed sizes, so anything past INT32_MAX is refused as well.
  uint64_t effWidth = ((uint64_t(width) * bpp + 31) / 32) * 4;
  // Rows are padded to whole 32-bit words: width 10 at 24 bpp is 240 bits, (240 + 31) / 32 = 8
  // words, so 32 bytes a row with 2 bytes of padding.
  uint64_t imageSize = effWidth * height;
  uint64_t blockSize = sizeof(BITMAPINFOHEADER) + 4ull * entries + imageSize;
  if (width > INT32_MAX || height > INT32_MAX || blockSize > DIBIMAGE_MAX_MEMORY) {
    SetLastError("DIBIMAGE_MAX_MEMORY exceeded");
    return nullptr;
  }
  // Zeroed rows: a conversion that fails later leaves a defined picture.
  uint8_t* block = static_cast<uint8_t*>(std::calloc(1, static_cast<size_t>(blockSize)));
  if (block == nullptr) {
    SetLastError("DibImage::Create can't allocate memory");
    return nullptr;
  }
  m_header.biSize = sizeof(BITMAPINFOHEADER);
  m_header.biWidth = static_cast<LONG>(width);
  m_header.biHeight = static_cast<LONG>(height);
  m_header.biPlanes = 1;
  m_header.biBitCount = static_cast<WORD>(bpp);
  m_header.biCompression = BI_RGB;
  m_header.biSizeImage = static_cast<DWORD>(imageSize);
  m_header.biClrUsed = entries;
  m_header.biClrImportant = 0;
  m_effWidth = static_cast<uint32_t>(effWidth);
  m_type = type;
  m_block = block;
  m_cacheValid = false;
  // Copying the header to the block's start lets the block itself serve as a BITMAPINFO for
  // GetDIBits and CreateDIBitmap.
  WriteHeaderToBlock();
  m_firstRow = m_block + sizeof(BITMAPINFOHEADER) + GetPaletteSize();
  return m_block;
}

void DibImage::WriteHeaderToBlock() {
  if (m_block != nullptr) std::memcpy(m_block, &m_header, sizeof(m_header));
}

bool DibImage::CreateFromHBITMAP(HBITMAP bitmap, HPALETTE palette) {
  if (!Destroy() || bitmap == nullptr) return false;
  BITMAP bm = {};
  // GetObjectA returns the bytes written; only a bitmap handle fills a whole BITMAP.
  if (::GetObjectA(bitmap, sizeof(bm), &bm) != static_cast<int>(sizeof(bm)))
    return false;  // not a bitmap
  // Create rounds the depth, so a 32-bit bitmap becomes a 24-bit image and the alpha byte is
  // dropped.
  if (Create(static_cast<uint32_t>(bm.bmWidth), static_cast<uint32_t>(bm.bmHeight), bm.bmBitsPixel,
             0) == nullptr)
    return false;
  // A 24- or 32-bit section is copied straight from its memory: the same rows
  // GetDIBits gives, without the screen context, which is dear to take.
  DirectBits direct;
  // The direct copy needs 24-bit output, no palette and matching sizes; any other case goes
  // through GetDIBits.
  if (palette == nullptr && m_header.biBitCount == 24 && GetDirectBits(bitmap, &direct) &&
      direct.width == m_header.biWidth && direct.height == m_header.biHeight) {
    for (int y = 0; y < direct.height; ++y) {
      const uint8_t* from = direct.top + y * direct.step;
      // The source runs top-down by direct.step while the image is bottom-up, so source row y
      // lands in image row height - 1 - y.
      uint8_t* to = m_firstRow + static_cast<size_t>(direct.height - 1 - y) * m_effWidth;
      if (direct.bytesPerPixel == 3) {
        std::memcpy(to, from, 3 * static_cast<size_t>(direct.width));
      } else {
        // Pixels of 4 bytes keep blue, green and red and drop the fourth byte.
        for (int x = 0; x < direct.width; ++x, from += 4, to += 3) {
          to[0] = from[0];
          to[1] = from[1];
          to[2] = from[2];
        }
      }
    }
    return true;
  }
  HDC dc = ::GetDC(nullptr);
  if (dc == nullptr) return false;
  HPALETTE oldPalette = nullptr;
  if (palette != nullptr) {
    // A palette selected into the screen context lets GetDIBits resolve palette-relative colours;
    // it is swapped back out before release.
    oldPalette = ::SelectPalette(dc, palette, FALSE);
    ::RealizePalette(dc);
  }
  // The block doubles as the BITMAPINFO: GetDIBits reads the header and may write the palette
  // entries that follow it.
  int lines = ::GetDIBits(dc, bitmap, 0, static_cast<UINT>(m_header.biHeight), m_firstRow,
                          reinterpret_cast<BITMAPINFO*>(m_block), DIB_RGB_COLORS);
  if (oldPalette != nullptr) ::SelectPalette(dc, oldPalette, FALSE);
  ::ReleaseDC(nullptr, dc);
  // GetDIBits may rewrite fields of the block's header; ours stays the reference.
  WriteHeaderToBlock();
  // Fewer lines than asked leaves rows unfilled: a failure as well.
  if (lines != m_header.biHeight) {
    SetLastError("GetDIBits failed");
    return false;
  }
  return true;
}

HBITMAP DibImage::MakeBitmap(HDC dc) {
  if (m_block == nullptr) return nullptr;
  const BITMAPINFO* info = reinterpret_cast<const BITMAPINFO*>(m_block);
  // With a context the result is a device-dependent bitmap in that context's format; without one
  // it is a DIB section of the image's own format, filled by copying biSizeImage bytes.
  if (dc != nullptr)
    return ::CreateDIBitmap(dc, &info->bmiHeader, CBM_INIT, m_firstRow, info, DIB_RGB_COLORS);
  CMemoryDC memory(nullptr);
  void* bits = nullptr;
  HBITMAP section = ::CreateDIBSection(memory, info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (section != nullptr && bits != nullptr) std::memcpy(bits, m_firstRow, m_header.biSizeImage);
  return section;
}

void DibImage::Ghost(const DibImage* source) {
  if (source == nullptr || source == this) return;
  // For an owner this frees its block; for a ghost it does nothing, as it owned none.
  Destroy();  // an owned block would otherwise be lost
  m_block = source->m_block;
  m_header = source->m_header;
  m_effWidth = source->m_effWidth;
  m_firstRow = source->m_firstRow;
  m_type = source->m_type;
  std::memcpy(m_lastError, source->m_lastError, sizeof(m_lastError));
  m_xDpi = source->m_xDpi;
  m_yDpi = source->m_yDpi;
  m_cacheColor = source->m_cacheColor;
  m_cacheIndex = source->m_cacheIndex;
  m_cacheValid = source->m_cacheValid;
  // From here Destroy is a no-op, so the source must outlive this object and keep its block
  // unchanged while ghosted.
  m_ghostSource = source;
}

uint8_t* DibImage::GetBits(uint32_t row) const {
  if (m_block == nullptr || m_header.biHeight <= 0 ||
      row >= static_cast<uint32_t>(m_header.biHeight))
    return nullptr;
  // Row 0 is the bottom line of the picture, as the rows are stored bottom-up.
  return m_firstRow + static_cast<size_t>(row) * m_effWidth;
}

uint32_t DibImage::GetSize() const {
  // Total block bytes; equal to Create's blockSize as long as biClrUsed is the entry count Create
  // set.
  return m_header.biSize + 4 * m_header.biClrUsed + m_header.biSizeImage;
}

RGBQUAD* DibImage::GetPalette() const {
  if (m_block == nullptr || m_header.biClrUsed == 0) return nullptr;
  return reinterpret_cast<RGBQUAD*>(m_block + m_header.biSize);
}

RGBQUAD DibImage::GetPaletteColor(uint8_t index) const {
  RGBQUAD* palette = GetPalette();
  if (palette == nullptr || index >= m_header.biClrUsed) return RGBQUAD{};
  RGBQUAD color = palette[index];
  color.rgbReserved = 0;
  return color;
}

uint8_t DibImage::GetPixelIndex(int32_t x, int32_t y) const {
  if (m_block == nullptr || !IsIndexed() || x < 0 || y < 0 || x >= m_header.biWidth ||
      y >= m_header.biHeight)
    return 0;
  const uint8_t* row = m_firstRow + static_cast<size_t>(y) * m_effWidth;
  switch (m_header.biBitCount) {
    case 8: return row[x];
    // At 4 bpp the even pixel is the high nibble; at 1 bpp the leftmost pixel is the top bit, so x
    // = 5 reads bit 2 of byte 0.
    case 4: return (x % 2 == 0) ? (row[x / 2] >> 4) : (row[x / 2] & 0x0F);
    case 1: return (row[x / 8] >> (7 - x % 8)) & 1;
    default: return 0;
  }
}

void DibImage::SetPixelIndex(int32_t x, int32_t y, uint8_t index) {
  if (m_block == nullptr || !IsIndexed() || x < 0 || y < 0 || x >= m_header.biWidth ||
      y >= m_header.biHeight)
    return;
  uint8_t* row = m_firstRow + static_cast<size_t>(y) * m_effWidth;
  switch (m_header.biBitCount) {
    case 8: row[x] = index; break;
    case 4: {
      uint8_t& byte = row[x / 2];
      if (x % 2 == 0)
        byte = static_cast<uint8_t>((byte & 0x0F) | ((index & 0x0F) << 4));
      else
        byte = static_cast<uint8_t>((byte & 0xF0) | (index & 0x0F));
      break;
    }
    case 1: {
      // Any non-zero index sets the bit, so at 1 bpp indices above 1 read back as 1.
      uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
      if (index != 0)
        row[x / 8] |= bit;
      else
        row[x / 8] &= static_cast<uint8_t>(~bit);
      break;
    }
    default: break;
  }
}

RGBQUAD DibImage::GetPixelColor(int32_t x, int32_t y,
                                bool /*withAlpha: no alpha plane here*/) const {
  if (m_block == nullptr) return RGBQUAD{};
  // Out-of-range coordinates read pixel (0, 0) instead of failing.
  if (x < 0 || y < 0 || x >= m_header.biWidth || y >= m_header.biHeight) {
    x = 0;
    y = 0;
  }
  // Indexed images give the palette colour of the stored index; all others are read as 24-bit
  // blue, green, red.
  if (IsIndexed()) return GetPaletteColor(GetPixelIndex(x, y));
  const uint8_t* pixel =
      m_firstRow + static_cast<size_t>(y) * m_effWidth + 3 * static_cast<size_t>(x);
  RGBQUAD color;
  color.rgbBlue = pixel[0];
  color.rgbGreen = pixel[1];
  color.rgbRed = pixel[2];
  color.rgbReserved = 0;
  return color;
}

void DibImage::SetPixelColor(int32_t x, int32_t y, RGBQUAD color, bool /*withAlpha*/) {
  if (m_block == nullptr || x < 0 || y < 0 || x >= m_header.biWidth || y >= m_header.biHeight)
    return;
  if (IsIndexed()) {
    // Indexed images store the closest palette entry, so the colour read back can differ from the
    // one written.
    SetPixelIndex(x, y, GetNearestIndex(color));
    return;
  }
  uint8_t* pixel = m_firstRow + static_cast<size_t>(y) * m_effWidth + 3 * static_cast<size_t>(x);
  pixel[0] = color.rgbBlue;
  pixel[1] = color.rgbGreen;
  pixel[2] = color.rgbRed;
}

void DibImage::SetPixelColor(int32_t x, int32_t y, COLORREF color) {
  SetPixelColor(x, y, RGBtoRGBQUAD(color), false);
}

uint8_t DibImage::GetNearestIndex(RGBQUAD color) {
  RGBQUAD* palette = GetPalette();
  if (palette == nullptr) return 0;
  // The cache holds only the last colour looked up; Create and Destroy clear it.
  if (m_cacheValid && std::memcmp(&m_cacheColor, &color, sizeof(color)) == 0) return m_cacheIndex;
  // The start exceeds the largest possible distance, 3 × 255² = 195075, so the first entry always
  // becomes the first best.
  long best = 200000;
  uint8_t bestIndex = 0;
  uint32_t entries = m_header.biClrUsed > 256 ? 256 : m_header.biClrUsed;
  for (uint32_t i = 0; i < entries; ++i) {
    long db = long(palette[i].rgbBlue) - color.rgbBlue;
    long dg = long(palette[i].rgbGreen) - color.rgbGreen;
    long dr = long(palette[i].rgbRed) - color.rgbRed;
    long distance = db * db + dg * dg + dr * dr;
    // An exact match ends the search; otherwise ties keep the lowest index.
    if (distance == 0) {
      bestIndex = static_cast<uint8_t>(i);
      break;
    }
    if (distance < best) {
      best = distance;
      bestIndex = static_cast<uint8_t>(i);
    }
  }
  m_cacheColor = color;
  m_cacheIndex = bestIndex;
  m_cacheValid = true;
  return bestIndex;
}

RGBQUAD DibImage::RGBtoRGBQUAD(COLORREF color) {
  RGBQUAD quad;
  quad.rgbRed = GetRValue(color);
  quad.rgbGreen = GetGValue(color);
  quad.rgbBlue = GetBValue(color);
  quad.rgbReserved = 0;
  return quad;
}

void DibImage::SetXDPI(int32_t dpi) {
  // Zero or negative resolutions fall back to 96.
  if (dpi < 1) dpi = 96;
  m_xDpi = dpi;
  m_header.biXPelsPerMeter = PelsPerMeter(dpi);
}

void DibImage::SetYDPI(int32_t dpi) {
  if (dpi < 1) dpi = 96;
  m_yDpi = dpi;
  m_header.biYPelsPerMeter = PelsPerMeter(dpi);
}

bool DibImage::Save(const char* path, uint32_t type) {
  if (path == nullptr) return false;
  FILE* stream = std::fopen(path, "wb");
  if (stream == nullptr) return false;
  bool result = Encode(stream, type);
  // A file that cannot be completed is a failed save.
  if (std::fclose(stream) != 0) result = false;
  return result;
}

bool DibImage::Encode(FILE* stream, uint32_t type) {
  DibStdioFile file(stream);
  // A null stream passes a null file on, which the BMP encoder reports as an error.
  return Encode(stream != nullptr ? &file : nullptr, type);
}

bool DibImage::Encode(DibStream* file, uint32_t type) {
  if (type != DIBIMAGE_FORMAT_BMP) {
    SetLastError("Encode: Unknown format");
    return false;
  }
  DibImageBmp bmp;
  // The encoder shares this image's block instead of copying it; as a ghost, its destructor leaves
  // the block alone.
  bmp.Ghost(this);
  if (bmp.Encode(file)) return true;
  SetLastError(bmp.GetLastError());
  return false;
}

// True means encoding must stop: a null file or an image with no block, each with its message set.
bool DibImage::EncodeSafeCheck(DibStream* file) {
  if (file == nullptr) {
    SetLastError("null file handler");
    return true;
  }
  if (m_block == nullptr) {
    SetLastError("null image!!!");
    return true;
  }
  return false;
}
