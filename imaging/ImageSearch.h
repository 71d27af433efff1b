#pragma once
// Template search, colour search and counting, binarisation and hashing on
// bitmaps. Image coordinates are top-down (y = 0 is the top row). A pixel
// matches colour c at tolerance t when each of blue, green, red is within t.
#include <windows.h>

#include <cstdint>

// Tolerance of FindTemplate and FindColorPixel; 0 whenever no search runs.
extern int g_colorTolerance;

// Centre of the first match (rows top to bottom, each left to right).
bool FindTemplate(HBITMAP image, HBITMAP templ, POINT* centre);
// FindTemplate in a rectangle of the window (see CaptureRegion); *out in window coordinates.
bool FindTemplateOnScreen(HWND window, HBITMAP templ, POINT* out, int x1, int y1, int x2, int y2,
                          bool drawFound, bool drawArea);
bool FindBitmapOnScreen(HWND window, int resourceId, POINT* out, int x1, int y1, int x2, int y2,
                        bool drawFound, bool drawArea);
int CountColorPixels(HBITMAP bitmap, COLORREF color, int tolerance);
int CountColorInRegion(HWND window, COLORREF color, int x1, int y1, int x2, int y2, int tolerance);
// scanMode 0: whole rectangle, pickMode 0 leftmost / 1 rightmost hit.
// scanMode 1: leftmost hit of the first (pickMode 0) or last (pickMode 1) row holding one.
bool FindColorPixel(HBITMAP bitmap, COLORREF color, POINT* out, int x1, int y1, int x2, int y2,
                    int scanMode, int pickMode, bool inclusive);
// Pixels near keep become keep, all others other, into a new bitmap in *out.
// When *out holds the source itself the source is deleted; any other handle in
// *out is overwritten, so pass a separate variable set to null.
bool BinarizeBitmap(HBITMAP source, COLORREF keep, COLORREF other, HBITMAP* out, int tolerance);
bool HashBitmap(HBITMAP bitmap, uint32_t* hash);
int Crc32Step(uint8_t byte, uint32_t* crc);
