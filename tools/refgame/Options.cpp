/*
 * Parses the reference game's command line into Options. Flags that take no value are matched
 * first, and every other option takes the next argument as its value, checked against a range or a
 * fixed set of words. Parsing fills a local Options that is copied to *out only after every
 * argument has passed, so on error *out is unchanged and *error describes the problem. --look
 * values go to ParseLook, which writes its own message.
 */
#include "tools/refgame/Options.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "tools/refgame/Layout.h"

namespace refgame {
namespace {

// The whole string must be a decimal number in lo..hi, so "" and "12 " both fail.
bool ToInt(const std::string& text, int lo, int hi, int* out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
  *out = static_cast<int>(v);
  return true;
}

// The accepted words are exactly those ScreenName returns for the six screens.
bool ToScreen(const std::string& text, Screen* out) {
  static const Screen all[] = {Screen::Board,     Screen::GameOver, Screen::Results,
                               Screen::PlayAgain, Screen::Waiting,  Screen::Joining};
  for (Screen s : all) {
    if (text == ScreenName(s)) {
      *out = s;
      return true;
    }
  }
  return false;
}

// The flags the game has a mark for.
bool IsMarkFlag(int flag) {
  // Only flags that have a kMarks entry pass, so --marks accepts only marks the game can draw.
  for (const MarkPlace& mark : kMarks)
    if (mark.flag == flag) return true;
  return false;
}

std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  std::string part;
  // Empty parts are dropped, so "a,,b" gives two parts and "" gives none.
  while (std::getline(in, part, ',')) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

}  // namespace

const char* ScreenName(Screen screen) {
  switch (screen) {
    case Screen::Board: return "board";
    case Screen::GameOver: return "gameover";
    case Screen::Results: return "results";
    case Screen::PlayAgain: return "play-again";
    case Screen::Waiting: return "waiting";
    case Screen::Joining: return "joining";
  }
  return "?";
}

bool ParseOptions(const std::vector<std::string>& args, Options* out, std::string* error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--no-frame") {
      o.frame = false;
      continue;
    }
    if (name == "--green-tokens") {
      o.greenTokens = true;
      continue;
    }
    if (name == "--opponent-first") {
      o.playerToMove = false;
      continue;
    }
    if (name == "--log-moves") {
      o.logMoves = true;
      continue;
    }
    // Every option not matched above needs a value, so a final name with nothing after it fails
    // here.
    if (i + 1 >= args.size()) {
      *error = "missing value after " + name;
      return false;
    }
    // i moves past the value, so the loop does not read it as an option name.
    const std::string& v = args[++i];
    bool ok = true;
    if (name == "--class") {
      o.windowClass = v;
      ok = !v.empty();
    } else if (name == "--title") {
      o.title = v;
      ok = !v.empty();
    } else if (name == "--size") {
      // Expects WIDTHxHEIGHT, such as "1280x720", with each side in 200..8000.
      size_t x = v.find('x');
      ok = x != std::string::npos && ToInt(v.substr(0, x), 200, 8000, &o.width) &&
           ToInt(v.substr(x + 1), 200, 8000, &o.height);
    } else if (name == "--pos") {
      // Expects X,Y, such as "-10,40", with each in -8000..8000.
      size_t c = v.find(',');
      ok = c != std::string::npos && ToInt(v.substr(0, c), -8000, 8000, &o.x) &&
           ToInt(v.substr(c + 1), -8000, 8000, &o.y);
    } else if (name == "--moves") {
      ok = ToInt(v, 1, 100000, &o.movesPerGame);
    } else if (name == "--delay") {
      ok = ToInt(v, 0, 600000, &o.opponentDelayMs);
    } else if (name == "--gameover-ms") {
      ok = ToInt(v, 0, 600000, &o.gameOverMs);
    } else if (name == "--seed") {
      int s = 0;
      // The seed is read as a non-negative int, so only 0..2147483647 can be given.
      ok = ToInt(v, 0, 2147483647, &s);
      o.seed = static_cast<unsigned>(s);
    } else if (name == "--screen") {
      ok = ToScreen(v, &o.screen);
    } else if (name == "--board") {
      o.boardFile = v;
    } else if (name == "--side") {
      if (v == "green" || v == "1")
        o.side = 1;
      else if (v == "yellow" || v == "2")
        o.side = 2;
      else
        ok = false;
    } else if (name == "--turn") {
      if (v == "player")
        o.playerToMove = true;
      else if (v == "opponent")
        o.playerToMove = false;
      else
        ok = false;
    } else if (name == "--count") {
      ok = ToInt(v, 0, 99, &o.smallCount);
    } else if (name == "--yellow-score") {
      ok = ToInt(v, 0, 999, &o.yellowScore);
    } else if (name == "--green-score") {
      ok = ToInt(v, 0, 999, &o.greenScore);
    } else if (name == "--tokens") {
      ok = ToInt(v, 0, 999999999, &o.tokens);
    } else if (name == "--score") {
      ok = ToInt(v, 0, 999999999, &o.gameScore);
    } else if (name == "--strip") {
      ok = ToInt(v, 996, 998, &o.strip);
    } else if (name == "--then") {
      // A later --then replaces an earlier one, and its list may hold only waiting and joining.
      o.afterPlayAgain.clear();
      for (const std::string& part : SplitCommas(v)) {
        Screen s;
        if (!ToScreen(part, &s) || (s != Screen::Waiting && s != Screen::Joining))
          ok = false;
        else
          o.afterPlayAgain.push_back(s);
      }
    } else if (name == "--marks") {
      o.marks.clear();
      o.forceMarks = true;
      // "none" splits to nothing, so forceMarks with an empty list shows no mark at all.
      for (const std::string& part : SplitCommas(v == "none" ? std::string() : v)) {
        int m = 0;
        // For example, "8,10" gives the marks {8, 10}. Each must be below kFlagCount and have a
        // place in kMarks.
        if (!ToInt(part, 0, kFlagCount - 1, &m) || !IsMarkFlag(m))
          ok = false;
        else
          o.marks.push_back(m);
      }
    } else if (name == "--look") {
      // Repeated --look options build on each other in order, on the same Looks.
      if (!ParseLook(v, &o.looks, error)) return false;
    } else if (name == "--bmp") {
      o.bmpFile = v;
    } else if (name == "--log") {
      o.logFile = v;
    } else {
      *error = "unknown option " + name;
      return false;
    }
    // The message names both the option and its value.
    if (!ok) {
      *error = "bad value for " + name + ": " + v;
      return false;
    }
  }
  *out = o;
  return true;
}

}  // namespace refgame
