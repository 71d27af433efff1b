/*
 * Parses the driver's output and the reference game's log into words and key=value fields, and
 * judges whether they agree. ParseLog turns each non-empty line into a LogLine. RefLines picks
 * game lines by their second word, and DriverClicks picks the driver's "step" lines that have a
 * click field. CheckAgreement walks the game log in order and tracks the current screen and board
 * anchor from its "screen" events. It pairs each press with the next driver click and sorts it
 * into arrived, hit, stale or problem. PressedButtons lists the button presses the game took.
 */
#include "tests/drive/DriveLogs.h"

#include <cstdlib>
#include <sstream>

#include "engine/GameState.h"

// A missing key gives an empty string and a non-numeric value gives text that atoi reads, so both
// give 0.
int LogLine::Int(const std::string& key) const { return std::atoi(Get(key).c_str()); }

// "12,-4" gives x=12 and y=-4; without a comma, x and y are left unchanged and the result is
// false.
bool LogLine::Pair(const std::string& key, int* x, int* y) const {
  std::string v = Get(key);
  size_t comma = v.find(',');
  if (comma == std::string::npos) return false;
  *x = std::atoi(v.substr(0, comma).c_str());
  *y = std::atoi(v.substr(comma + 1).c_str());
  return true;
}

LogLine ParseLogLine(const std::string& text) {
  LogLine line;
  line.text = text;
  std::istringstream in(text);
  std::string token;
  // Tokens split on whitespace and then at their first '=', so "a=b=c" gives key "a" with value
  // "b=c"; a repeated key keeps its last value.
  while (in >> token) {
    size_t eq = token.find('=');
    if (eq == std::string::npos)
      line.words.push_back(token);
    else
      line.fields[token.substr(0, eq)] = token.substr(eq + 1);
  }
  return line;
}

std::vector<LogLine> ParseLog(const std::vector<std::string>& lines) {
  std::vector<LogLine> out;
  for (const std::string& l : lines)
    if (!l.empty()) out.push_back(ParseLogLine(l));
  return out;
}

std::vector<LogLine> RefLines(const std::vector<LogLine>& log, const std::string& kind,
                              const std::string& event) {
  std::vector<LogLine> out;
  for (const LogLine& l : log) {
    // The kind is the line's second word, so lines with fewer than two words are never matched.
    if (l.words.size() < 2 || l.words[1] != kind) continue;
    if (!event.empty() && l.Get("event") != event) continue;
    out.push_back(l);
  }
  return out;
}

std::vector<LogLine> DriverClicks(const std::vector<LogLine>& log) {
  std::vector<LogLine> out;
  for (const LogLine& l : log)
    if (!l.words.empty() && l.words[0] == "step" && l.Has("click")) out.push_back(l);
  return out;
}

namespace {

// The button each region action presses in the reference game.
std::string ButtonOfAction(int action) {
  // An action not listed here gives an empty name.
  switch (action) {
    case kFlagNoButton: return "no";
    case kFlagPlayAgainButton: return "play-again";
    case kFlagYesButton: return "yes";
    case kFlagStartGameButton: return "start-game";
    case kFlagResultsButton: return "results-play-again";
  }
  return std::string();
}

bool IsPopupButton(int action) {
  return action == kFlagNoButton || action == kFlagPlayAgainButton || action == kFlagYesButton ||
         action == kFlagStartGameButton;
}

int ClickedAction(const LogLine& step) {
  // "[7]" gives 7: the bracket is skipped and atoi stops at ']'. A missing field or "[]" is
  // shorter than three characters and gives -1.
  std::string list = step.Get("actions");  // "[n]": the engine answers one action at most
  if (list.size() < 3) return -1;
  return std::atoi(list.substr(1).c_str());
}

}  // namespace

Agreement CheckAgreement(const std::vector<LogLine>& driver, const std::vector<LogLine>& game) {
  Agreement a;
  std::vector<LogLine> clicks = DriverClicks(driver);
  std::vector<LogLine> presses = RefLines(game, "press");
  a.clicksSent = static_cast<int>(clicks.size());
  a.pressesSeen = static_cast<int>(presses.size());
  // A count mismatch is recorded, but the pairing still goes on in order.
  if (clicks.size() != presses.size())
    a.problems.push_back("driver sent " + std::to_string(clicks.size()) + " clicks, game saw " +
                         std::to_string(presses.size()) + " presses");
  // Board anchor in force at each press: the last board screen logged before it.
  int ax = 0, ay = 0;
  std::string screen;  // the game's screen at each press
  size_t p = 0;
  for (const LogLine& l : game) {
    if (l.words.size() >= 2 && l.words[1] == "game" && l.Get("event") == "screen") {
      screen = l.Get("name");
      // A results screen leaves the last board anchor in force.
      if (screen != "results") {
        ax = l.Int("ax");
        ay = l.Int("ay");
      }
    }
    if (l.words.size() < 2 || l.words[1] != "press") continue;
    // Presses beyond the driver's clicks are not judged.
    if (p >= clicks.size()) break;
    const LogLine& c = clicks[p++];
    int cx = 0, cy = 0;
    c.Pair("click", &cx, &cy);
    // A press at another point or with another button is a problem and gets no further check.
    if (l.Int("wx") != cx || l.Int("wy") != cy || l.Get("button") != "left") {
      a.problems.push_back("click " + c.text + " arrived as " + l.text);
      continue;
    }
    ++a.arrived;
    int action = ClickedAction(c);
    if (action == kActionHint) {
      int hx = 0, hy = 0;
      c.Pair("hint", &hx, &hy);
      int col = l.Int("col"), row = l.Int("row");
      // With ax=100, ay=400, col=2 and row=3, the hint must be at x 100+38+64=202 and y
      // 400-305+96=191.
      bool onCell = l.Get("hit") == "cell" && hx == ax + 38 + 32 * col && hy == ay - 305 + 32 * row;
      if (!onCell) {
        a.problems.push_back("hint click " + c.text + " hit " + l.text);
        continue;
      }
      ++a.hit;
      std::string reason = l.Get("reason");
      // A played move counts as a move. A refusal for game-over or not-your-turn counts as stale,
      // and any other refusal counts as illegal.
      if (l.Get("result") == "played")
        ++a.movesPlayed;
      else if (reason == "game-over" || reason == "not-your-turn") {
        ++a.stale;
        a.staleNotes.push_back("hint move ignored: " + reason);
      } else {
        ++a.illegalMoves;
        a.problems.push_back("hint move refused: " + l.text);
      }
    } else if (action == kFlagGameOverMark) {
      // The mark's region lies over the board; the game ignores presses there once it is over.
      if (l.Get("hit") == "cell") {
        ++a.hit;
      } else if (screen != "gameover") {
        ++a.stale;  // the results screen came between the read and the click
        a.staleNotes.push_back("game-over mark action on screen " + screen + ": " + l.Get("hit"));
      } else {
        a.problems.push_back("game-over mark click hit " + l.text);
      }
    } else if (l.Get("hit") == "button" && l.Get("name") == ButtonOfAction(action)) {
      ++a.hit;
    } else if ((action == kFlagResultsButton && screen != "results") ||
               (IsPopupButton(action) && l.Get("win") == "main")) {
      // The screen read changed before the click: the pop-up or results went away.
      ++a.stale;
      a.staleNotes.push_back("action " + std::to_string(action) + " on screen " + screen + ": " +
                             l.Get("hit") + " " + l.Get("reason"));
    } else {
      // This covers a press on another button or place while the screen still matched the action.
      a.problems.push_back("action " + std::to_string(action) + " click hit " + l.text);
    }
  }
  return a;
}

std::vector<std::string> PressedButtons(const std::vector<LogLine>& game) {
  std::vector<std::string> names;
  for (const LogLine& l : RefLines(game, "press"))
    if (l.Get("hit") == "button" && l.Get("result") == "pressed") names.push_back(l.Get("name"));
  return names;
}
