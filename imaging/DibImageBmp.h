#pragma once
// BMP encoder over a DibImage (used as a ghost of the image to write).
#include "imaging/DibImage.h"

class DibImageBmp : public DibImage {
public:
  DibImageBmp() : DibImage(DIBIMAGE_FORMAT_BMP) {}
  // Writes the 14-byte file header and the image block.
  bool Encode(DibStream* file);
  using DibImage::Encode;
};
