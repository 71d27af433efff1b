#pragma once
// Pixels of the program's windows and resources for the window tests.
#include <windows.h>

#include <string>

#include "tests/common/TestPicture.h"

// The client area as the window shows it now (after its pending paints).
Picture CaptureClient(HWND window);
// A bitmap resource of this program.
Picture ResourcePicture(UINT id);
Picture Crop(const Picture& picture, int x, int y, int width, int height);
// Where two pictures of one size differ: "" when nowhere, else the first pixel and the count.
std::string Difference(const Picture& actual, const Picture& expected);
// Lets the window's pending messages and paints run.
void Settle(int milliseconds = 60);
