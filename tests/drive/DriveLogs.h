#pragma once
// Reading what glimmox-drive printed and what the reference game logged, and matching the
// two: every click the driver sent must arrive at the game at the same window point.
#include <map>
#include <string>
#include <vector>

// One line of either log: its leading words and its key=value fields.
struct LogLine {
  std::vector<std::string> words;  // tokens without '='
  std::map<std::string, std::string> fields;
  std::string text;
  bool Has(const std::string& key) const { return fields.count(key) != 0; }
  std::string Get(const std::string& key) const {
    auto it = fields.find(key);
    return it == fields.end() ? std::string() : it->second;
  }
  int Int(const std::string& key) const;
  // "x,y" fields.
  bool Pair(const std::string& key, int* x, int* y) const;
};

LogLine ParseLogLine(const std::string& text);
std::vector<LogLine> ParseLog(const std::vector<std::string>& lines);

// The reference game's lines of one kind ("press", "game", ...), and its game events.
std::vector<LogLine> RefLines(const std::vector<LogLine>& log, const std::string& kind,
                              const std::string& event = std::string());

// The driver's step lines that sent a click.
std::vector<LogLine> DriverClicks(const std::vector<LogLine>& log);

struct Agreement {
  int clicksSent = 0;   // by the driver
  int pressesSeen = 0;  // by the game
  int arrived = 0;      // presses at the point the driver sent, in the same order
  int hit = 0;          // presses on what the action aimed at (the hint's cell, the button)
  int movesPlayed = 0;  // hint clicks the game took as a move
  // Clicks on what the driver aimed at that came too late: a hint move after the turn or
  // the game was over, a button after its pop-up or the results screen went away.
  int stale = 0;
  std::vector<std::string> staleNotes;
  int illegalMoves = 0;  // hint clicks on a cell the game refused as illegal
  std::vector<std::string> problems;
};

// Pairs the driver's clicks with the game's presses in order and judges each.
Agreement CheckAgreement(const std::vector<LogLine>& driver, const std::vector<LogLine>& game);

// The names of the buttons the game saw pressed, in order ("results-play-again", "yes", ...).
std::vector<std::string> PressedButtons(const std::vector<LogLine>& game);
