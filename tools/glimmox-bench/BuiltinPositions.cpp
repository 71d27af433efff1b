/*
 * Holds nine named boards in board-file form, as ten lines of ten characters from '.', 'G', 'Y'
 * and 'M', each line ended by a newline. The bench searches them when no file is given, parsing
 * each text with ParseBoardText just as it parses file contents.
 */
#include "tools/glimmox-bench/BuiltinPositions.h"

// The same boards as bench/engine/positions/*.txt.
const BuiltinPosition kBuiltinPositions[] = {
    {"builtin/empty",
     "..........\n..........\n..........\n..........\n..........\n"
     "..........\n..........\n..........\n..........\n..........\n"},
    {"builtin/midgame-1",
     "..........\n..........\n..........\n..........\nG...Y.....\n"
     "G...G.....\nYY..G.....\nGY..YYG.Y.\nGY..GYYYG.\nYGGYGGYGYG\n"},
    {"builtin/midgame-2",
     "..........\nG.......G.\nY.......Y.\nY.......Y.\nG..Y....G.\n"
     "G..Y.G..YG\nY..YYG..GG\nY..GYY..YY\nY..YYG..YY\nGGGYGGY.GG\n"},
    {"builtin/midgame-3",
     "........Y.\n........G.\n........G.\n........Y.\n...Y.Y..G.\n"
     "..YG.G..Y.\n..GG.Y..Y.\n.YYY.G..GG\n.GYYGY..GG\n.YGYYG.GYY\n"},
    {"builtin/midgame-4",
     "..........\n..........\n..........\n..........\n.........G\n"
     "..G......Y\n..G.....GY\n..YY..M.YG\nGGGY.YGGGY\nYGYY.GGGYY\n"},
    {"builtin/markers-1",
     "..........\n..........\n..........\n..........\n.........M\n"
     ".........Y\n...GY....Y\n...MY.MG.G\nGG.YGYGG.Y\nGYGYMGYGYG\n"},
    {"builtin/markers-2",
     "..........\n..........\n..........\n........M.\n........G.\n"
     "........G.\n........Y.\nYY...YY.Y.\nGGMG.GY.GG\nGGYYGYGGYG\n"},
    {"builtin/markers-3",
     "..........\n..........\n..........\n..........\n..Y....G..\n"
     "..G....Y..\n..M..Y.G..\n.YG..G.M..\nGMY.YGGYY.\nYGGMGYYGMG\n"},
    {"builtin/full",
     "GGYYGGYYGG\nYYGGYYGGYY\nGGYYGGYYGG\nYYGGYYGGYY\nGGYYGGYYGG\n"
     "YYGGYYGGYY\nGGYYGGYYGG\nYYGGYYGGYY\nGGYYGGYYGG\nYYGGYYGGYY\n"},
};
// Computed here, where the array's length is known; other files see only the extern declaration
// without a size. With the entries above it is 9.
const int kBuiltinPositionCount = sizeof(kBuiltinPositions) / sizeof(kBuiltinPositions[0]);
