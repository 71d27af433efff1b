#pragma once
// One record of the ticker file: when it may be shown, for how long, to whom, and its text.
#include <ctime>
#include <string>

struct TickerRecord {
  struct tm start = {};  // first moment at which the record may be shown (local time)
  struct tm end = {};    // last moment at which the record may be shown
  int seconds = 0;       // shown while the ticker window's one-second count is below this
  std::string key;       // audience: shown only when one of the accepted keys
  std::string text;
};
