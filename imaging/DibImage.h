#pragma once
// Device-independent image: one heap block holding the BITMAPINFOHEADER, the
// palette and the pixel rows (bottom-up, each padded to 4 bytes, 24-bit pixels
// stored blue, green, red), laid out so that the platform's DIB calls use it
// directly. Coordinates of the pixel calls are in stored order (y = 0 is the
// bottom row).
#include <windows.h>

#include <cstdint>
#include <cstdio>

#include "imaging/DibStream.h"

// Largest image block accepted. Far above any screen (a 16384 x 8192 24-bit
// capture is 384 MiB) but refuses sizes whose width x height wraps 32 bits.
#ifndef DIBIMAGE_MAX_MEMORY
#define DIBIMAGE_MAX_MEMORY (512u * 1024u * 1024u)
#endif

constexpr uint32_t DIBIMAGE_FORMAT_UNKNOWN = 0;
constexpr uint32_t DIBIMAGE_FORMAT_BMP = 1;

class DibImage {
public:
  explicit DibImage(uint32_t type = 0);
  virtual ~DibImage();
  DibImage(const DibImage&) = delete;
  DibImage& operator=(const DibImage&) = delete;

  // New image with rows zeroed; null (with the last error set) on failure.
  void* Create(uint32_t width, uint32_t height, uint32_t bitsPerPixel, uint32_t type);
  bool CreateFromHBITMAP(HBITMAP bitmap, HPALETTE palette = nullptr);
  // New bitmap holding the image, owned by the caller; null for an empty image.
  HBITMAP MakeBitmap(HDC dc = nullptr);
  // Frees the block; false for a ghost, which never frees its source's block.
  bool Destroy();
  // This image becomes a view of the source's block; the source must outlive it.
  void Ghost(const DibImage* source);

  int32_t GetWidth() const { return m_header.biWidth; }
  int32_t GetHeight() const { return m_header.biHeight; }
  uint32_t GetEffWidth() const { return m_effWidth; }
  // Start of a stored row; null past the last row or without a block.
  uint8_t* GetBits(uint32_t row = 0) const;
  bool IsIndexed() const { return m_header.biClrUsed != 0; }
  uint32_t GetSize() const;
  const BITMAPINFOHEADER& GetHeader() const { return m_header; }

  RGBQUAD* GetPalette() const;
  uint32_t GetPaletteSize() const { return 4 * m_header.biClrUsed; }
  RGBQUAD GetPaletteColor(uint8_t index) const;
  uint8_t GetPixelIndex(int32_t x, int32_t y) const;
  void SetPixelIndex(int32_t x, int32_t y, uint8_t index);
  // Outside the image: the colour of stored pixel (0, 0); all zero when empty.
  RGBQUAD GetPixelColor(int32_t x, int32_t y, bool withAlpha = false) const;
  void SetPixelColor(int32_t x, int32_t y, RGBQUAD color, bool withAlpha = false);
  void SetPixelColor(int32_t x, int32_t y, COLORREF color);
  uint8_t GetNearestIndex(RGBQUAD color);
  static RGBQUAD RGBtoRGBQUAD(COLORREF color);

  const char* GetLastError() const { return m_lastError; }
  void SetXDPI(int32_t dpi);
  void SetYDPI(int32_t dpi);
  int32_t GetXDPI() const { return m_xDpi; }
  int32_t GetYDPI() const { return m_yDpi; }
  uint32_t GetType() const { return m_type; }

  // BMP output (type 1 is the only format).
  bool Save(const char* path, uint32_t type);
  bool Encode(FILE* stream, uint32_t type);
  bool Encode(DibStream* file, uint32_t type);
  // True when the image cannot be encoded (null file or no block).
  bool EncodeSafeCheck(DibStream* file);

protected:
  void Startup(uint32_t type);
  void SetLastError(const char* text);
  uint8_t* Block() const { return m_block; }
  void WriteHeaderToBlock();

private:
  uint8_t* m_block = nullptr;
  BITMAPINFOHEADER m_header{};
  uint32_t m_effWidth = 0;
  uint8_t* m_firstRow = nullptr;
  const DibImage* m_ghostSource = nullptr;
  uint32_t m_type = 0;
  char m_lastError[256] = {};
  int32_t m_xDpi = 96;
  int32_t m_yDpi = 96;
  RGBQUAD m_cacheColor{};
  uint8_t m_cacheIndex = 0;
  bool m_cacheValid = false;
};

// The encoder and the stdio stream, for callers that write images.
#include "imaging/DibImageBmp.h"
#include "imaging/DibStdioFile.h"
