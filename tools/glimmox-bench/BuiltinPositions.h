#pragma once
// The positions glimmox-bench searches when it is given no file.

struct BuiltinPosition {
  const char* name;
  const char* text;  // ten lines of ten characters, as in a board file
};

extern const BuiltinPosition kBuiltinPositions[];
extern const int kBuiltinPositionCount;
