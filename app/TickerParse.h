#pragma once
// The ticker file: reading it, parsing its records and choosing what to show now. No Windows
// call, so it builds natively as well (sanitizers, fuzzer).
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "app/TickerRecord.h"

// A ticker line is short: a file beyond this is not a ticker file.
constexpr std::size_t kMaxTickerFileSize = 64 * 1024;

// Seconds since 1970, as the C runtime's 64-bit time functions count them.
using TickerTime = int64_t;

// Fills records with the complete five-line records of text, in file order. False when a date
// line has neither a space nor "-": parsing stops there, the records before it stay.
bool ParseTickerFile(const std::string& text, std::vector<TickerRecord>& records);

TickerTime TickerNow();
// moment as local time with daylight saving taken as not in effect; out-of-range fields carry.
TickerTime TickerLocalTime(const struct tm& moment);

// Appends to out the texts of the records to show at now, tick seconds after the window
// appeared, separated by " ... ": accepted key, start <= now <= end, tick < seconds.
void ComposeTickerText(const std::vector<TickerRecord>& records,
                       const std::vector<std::string>& keys, int tick, TickerTime now,
                       std::string& out);

// The line one paint draws when fitCount characters of text fit in the window. A text that does
// not fit moves one character per call (scrollOffset) and starts over behind " ... ".
std::string TickerLineToDraw(const std::string& text, std::size_t fitCount,
                             std::size_t& scrollOffset);

// Reads the downloaded file as raw bytes, up to its first NUL. False when it cannot be opened,
// its size cannot be read, or it is larger than kMaxTickerFileSize.
bool ReadTickerFile(const std::string& path, std::string& text);
