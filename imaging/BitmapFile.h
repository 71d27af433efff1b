#pragma once
#include <windows.h>

// Writes the bitmap as a BMP file; false when the file cannot be opened or written.
bool SaveBitmapToFile(HBITMAP bitmap, const char* path);
