#include "imaging/BitmapFile.h"

#include "imaging/DibImage.h"

bool SaveBitmapToFile(HBITMAP bitmap, const char* path) {
  DibImage image(0);
  // A failed conversion saves nothing rather than a picture of zeroed rows.
  if (!image.CreateFromHBITMAP(bitmap, nullptr)) image.Destroy();
  return image.Save(path, DIBIMAGE_FORMAT_BMP);
}
