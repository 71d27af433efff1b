#pragma once
// The ticker file: reading it, parsing its records and choosing what to show now. No Windows
// call, so it builds natively as well (sanitizers, fuzzer).
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "app/TickerRecord.h"

// Far beyond any ticker file (nothing prunes expired records, and 1 MiB holds about ten
// thousand of them): a download that grows past this is cut off.
constexpr std::size_t kMaxTickerFileSize = 1024 * 1024;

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

// Appends size bytes of the download to bytes; false, leaving bytes as they were, when the
// file would grow beyond kMaxTickerFileSize.
bool AppendTickerBytes(const char* data, std::size_t size, std::string& bytes);
// The text of the downloaded file: its raw bytes (no newline translation) up to the first NUL.
std::string TickerTextOf(const std::string& bytes);
