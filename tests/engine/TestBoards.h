#pragma once
// Boards for the engine tests, written as the ten-line text form.
#include <string>

#include "engine/glimmox.h"

// The board of a ten-line picture, cell centres as the reader places them for anchor (0, 400).
Board B(const std::string& text);
// Ten lines joined by '\n' in one literal read badly; this takes the rows as arguments.
std::string Rows(const char* r0, const char* r1, const char* r2, const char* r3, const char* r4,
                 const char* r5, const char* r6, const char* r7, const char* r8, const char* r9);
// The working marks as a picture: '.' none, 'i' inLine, 'c' cleared, 'x' both.
std::string Marks(const Board& board);
// The empty ten-line picture.
std::string EmptyText();
