#pragma once
// Screen capture and crops. Rectangles include both ends: width = x2 - x1 + 1.
#include <windows.h>

#include <cstdint>

// Last capture of the game window; (0, 0) is the window's outer top-left corner.
// Replaced and deleted by the screen reader, only read here.
extern HBITMAP g_windowCapture;
// Pens of the debugging outlines (green 0x00FF00, red 0x0000FF); created at
// start-up by the application, null until then.
extern HPEN g_greenPen;
extern HPEN g_redPen;

// Colour of a crop where its rectangle leaves the source (see Capture.cpp).
constexpr COLORREF kCropOutsideColor = 0x808080;

// Desktop window: live grab of a screen rectangle (on a true-colour screen a
// DIB section of the screen's depth). Any other window: a crop of
// g_windowCapture. *out receives a new bitmap the caller deletes; null only for
// an empty rectangle or one the platform cannot hold.
void CaptureRegion(HWND window, int x1, int y1, int x2, int y2, HBITMAP* out, bool outline);
// The screen over the window's rectangle, right column and bottom row included, into
// *bitmap, deleting the bitmap it held: pixel (0, 0) is the window's outer top-left corner.
// Where the rectangle leaves the screen (a maximised window's frame does) the bitmap holds
// kCropOutsideColor.
void CaptureWindow(HWND window, HBITMAP* bitmap);
// Like CaptureWindow, but on a true-colour screen only the part (window-relative, both ends
// included) is taken from the screen and the rest holds kCropOutsideColor; on other screens
// the whole window.
void CaptureWindowPart(HWND window, const RECT& part, HBITMAP* bitmap);
// Grab of a rectangle of the window's device context; true when the copy succeeded.
bool CaptureFromWindowDC(HWND window, int x1, int y1, int x2, int y2, HBITMAP* out, bool outline);
// Copy of a rectangle of a bitmap, same size and origin whatever the source holds.
bool CropBitmap(HBITMAP source, int x1, int y1, int x2, int y2, HBITMAP* out);
// Bitmap resource of the program; null when there is none with that id.
HBITMAP LoadResourceBitmap(uint16_t id);
// Width and height of a bitmap; false (and 0 x 0) when the handle is not readable.
bool GetBitmapSize(HBITMAP bitmap, int* width, int* height);
void DrawRectOutline(HDC dc, int x1, int y1, int x2, int y2, HPEN pen);
