/*
 * Turns GDI bitmaps into Images. ImageFromBitmap reads the bitmap's size and asks GetDIBits for
 * its rows as 32-bit top-down pixels whatever depth it is stored in, then swaps red and blue into
 * the Image's order. LoadGamePictures and LoadBmpFile load a bitmap with LoadImageA, convert it
 * and delete the handle. A failed load or read gives an empty Image, which LoadGamePictures counts
 * instead of storing.
 */
#include "tools/refgame/WinPictures.h"

namespace refgame {

Image ImageFromBitmap(HBITMAP bitmap) {
  Image image;
  BITMAP info{};
  if (!bitmap || !GetObjectA(bitmap, sizeof(info), &info) || info.bmWidth <= 0 ||
      info.bmHeight == 0)
    return image;
  int w = info.bmWidth;
  // Bottom-up bitmaps report a positive height and top-down ones a negative height.
  int h = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = w;
  // The negative height makes row 0 the top, so pixel (x, y) sits at index y * w + x.
  bi.bmiHeader.biHeight = -h;  // top-down
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  std::vector<uint32_t> bgra(static_cast<size_t>(w) * h);
  HDC dc = GetDC(nullptr);
  // GetDIBits returns the number of rows copied. Anything short of all h rows is treated as a
  // failed read.
  int rows = GetDIBits(dc, bitmap, 0, static_cast<UINT>(h), bgra.data(), &bi, DIB_RGB_COLORS);
  ReleaseDC(nullptr, dc);
  if (rows != h) return image;
  image.width = w;
  image.height = h;
  image.pixels.resize(bgra.size());
  for (size_t i = 0; i < bgra.size(); ++i) {
    uint32_t p = bgra[i];  // 0x00RRGGBB in memory order B, G, R
    // For example, 0x00AABBCC (R 0xAA, G 0xBB, B 0xCC) becomes 0x00CCBBAA.
    image.pixels[i] = ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
  }
  return image;
}

int LoadGamePictures(HINSTANCE module, Pictures* out) {
  static const int ids[] = {IDB_ANCHOR,
                            IDB_START_GAME,
                            IDB_YES,
                            IDB_PLAY_AGAIN,
                            IDB_NO,
                            IDB_REGION8_MARK,
                            IDB_REGION9_MARK,
                            IDB_REGION1_MARK,
                            IDB_REGION10_MARK,
                            IDB_RESULTS_STRIP_996,
                            IDB_RESULTS_STRIP_997,
                            IDB_RESULTS_STRIP_998};
  // A missing id gets no entry in byId, so Pictures::Find returns null for it.
  int missing = 0;
  for (int id : ids) {
    HBITMAP bitmap = static_cast<HBITMAP>(
        LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    Image image = ImageFromBitmap(bitmap);
    // The Image already holds its own copy of the pixels, so the handle can be deleted.
    if (bitmap) DeleteObject(bitmap);
    if (image.Empty())
      ++missing;
    else
      out->byId[id] = image;
  }
  return missing;
}

Image LoadBmpFile(const std::string& path) {
  HBITMAP bitmap = static_cast<HBITMAP>(
      LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  Image image = ImageFromBitmap(bitmap);
  if (bitmap) DeleteObject(bitmap);
  return image;
}

}  // namespace refgame
