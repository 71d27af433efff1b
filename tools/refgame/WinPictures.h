#pragma once
// Bitmaps from the program's resources or from a BMP file, as Images.
#include <windows.h>

#include <string>

#include "tools/refgame/Scene.h"

namespace refgame {

// Reads a bitmap's pixels (any depth) as a top-down 0x00BBGGRR image; empty on failure.
Image ImageFromBitmap(HBITMAP bitmap);
// Loads the templates the game shows (157, 214-217, 220-223, 996-998) from `module`'s
// resources. Returns the number of ids that were missing.
int LoadGamePictures(HINSTANCE module, Pictures* out);
Image LoadBmpFile(const std::string& path);

}  // namespace refgame
