// glimmox-bench [--side 1|2] [--seed N] [--no-time-limit] [--reference] FILE...
// Runs one whole search per board and prints its move, best value, compared samples and time.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/BoardText.h"
#include "engine/Engine.h"
#include "tools/glimmox-bench/BuiltinPositions.h"

namespace {

struct Position {
    std::string name;
    std::string text;
};

int Usage() {
    std::fprintf(stderr,
                 "usage: glimmox-bench [--side 1|2] [--seed N] [--no-time-limit] [--reference] "
                 "FILE...\n"
                 "  FILE: 10 lines of 10 characters, '.' empty, 'G' green, 'Y' yellow, "
                 "'M' marker\n"
                 "  (blank lines and lines starting with '#' are skipped).\n"
                 "  Without FILE a built-in set of positions is searched.\n");
    return 2;
}

bool ParseNumber(const char* text, unsigned long long max, unsigned long long* out) {
    if (!text || !*text)
        return false;
    char* end = nullptr;
    unsigned long long v = std::strtoull(text, &end, 10);
    if (*end != '\0' || text[0] == '-' || v > max)
        return false;
    *out = v;
    return true;
}

// The board's lines; blank lines and lines starting with '#' are notes and are skipped, as
// the reference game's board files have them.
bool ReadFile(const std::string& path, std::string* text) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string line;
    text->clear();
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        *text += line + "\n";
    }
    return true;
}

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

} // namespace

int main(int argc, char** argv) {
    int side = 1;
    uint32_t seed = 1;
    bool timeLimit = true;
    bool reference = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; i++) {
        unsigned long long v = 0;
        if (!std::strcmp(argv[i], "--side")) {
            if (!ParseNumber(i + 1 < argc ? argv[++i] : nullptr, 2, &v) || v < 1)
                return Usage();
            side = static_cast<int>(v);
        } else if (!std::strcmp(argv[i], "--seed")) {
            if (!ParseNumber(i + 1 < argc ? argv[++i] : nullptr, 0xffffffffull, &v))
                return Usage();
            seed = static_cast<uint32_t>(v);
        } else if (!std::strcmp(argv[i], "--no-time-limit")) {
            timeLimit = false;
        } else if (!std::strcmp(argv[i], "--reference")) {
            reference = true;
        } else if (argv[i][0] == '-' && argv[i][1] != '\0') {
            return Usage();
        } else {
            files.push_back(argv[i]);
        }
    }

    std::vector<Position> positions;
    if (files.empty()) {
        for (int i = 0; i < kBuiltinPositionCount; i++)
            positions.push_back({kBuiltinPositions[i].name, kBuiltinPositions[i].text});
    }
    int failures = 0;
    for (const std::string& file : files) {
        Position p{file, ""};
        if (!ReadFile(file, &p.text)) {
            std::fprintf(stderr, "%s: cannot read\n", file.c_str());
            failures++;
            continue;
        }
        positions.push_back(p);
    }

    g_ownSide = side;
    SearchOptions options;
    options.useSeed = true;
    options.seed = seed;
    options.timeLimit = timeLimit;
    double totalMs = 0;
    long long totalSamples = 0;
    int searches = 0;
    for (const Position& p : positions) {
        Board board;
        if (!ParseBoardText(p.text, 0, 400, &board)) {
            std::fprintf(stderr, "%s: not a board of 10 lines of 10 characters .GYM\n",
                         p.name.c_str());
            failures++;
            continue;
        }
        SearchReport report;
        auto start = std::chrono::steady_clock::now();
        Move move = reference ? ReferenceSearch(board, options, &report)
                              : Engine::Search(board, options, &report);
        double ms = MsSince(start);
        std::printf("%s move=%d x=%d y=%d value=%d samples=%d ms=%.3f\n", p.name.c_str(),
                    report.bestCell, move.x, move.y, report.bestValue, report.samples, ms);
        totalMs += ms;
        totalSamples += report.samples;
        searches++;
    }
    double seconds = totalMs / 1000.0;
    std::printf("total searches=%d samples=%lld ms=%.3f samples/s=%.0f searches/s=%.1f\n",
                searches, totalSamples, totalMs, seconds > 0 ? totalSamples / seconds : 0.0,
                seconds > 0 ? searches / seconds : 0.0);
    return failures ? 1 : 0;
}
