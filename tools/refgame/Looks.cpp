/*
 * Holds the table of item names and the tolerances the assistant reads them with. It turns one
 * --look argument into changes to a Looks and applies a look's colour shift and noise to a pixel.
 * ParseLook resolves a name to one item or a group through ItemsNamed, reads numbers with ToInts,
 * and edits a copy that replaces *looks only when every named item accepted the change. Painter's
 * Tint calls Look::Apply for each pixel drawn under a look.
 */
#include "tools/refgame/Looks.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace refgame {
namespace {

struct ItemInfo {
  Item item;
  const char* name;
  int tolerance;
};

// The assistant's tolerances: template searches, cell colour counts, the results-screen
// counts and the digit readers.
const ItemInfo kItems[kItemCount] = {
    {Item::Anchor, "anchor", 25},
    {Item::Strip, "strip", 35},
    {Item::Buttons, "buttons", 0},
    {Item::Mark1, "mark1", 0},
    {Item::Mark8, "mark8", 25},
    {Item::Mark9, "mark9", 0},
    {Item::Mark10, "mark10", 15},
    {Item::GreenPiece, "green", 20},
    {Item::YellowPiece, "yellow", 20},
    {Item::MarkerBlue, "blue", 15},
    {Item::MarkerWhite, "white", 20},
    {Item::Band, "band", 5},
    {Item::Orange, "orange", 35},
    {Item::SmallCount, "count", 50},
    {Item::YellowScore, "yellow-score", 50},
    {Item::GreenScore, "green-score", 50},
    {Item::Tokens, "tokens", 50},
    {Item::GameScore, "score", 50},
};

// Groups are runs of consecutive enum values, so they depend on the enum's order.
bool InRange(Item item, Item first, Item last) {
  return static_cast<int>(item) >= static_cast<int>(first) &&
         static_cast<int>(item) <= static_cast<int>(last);
}

// The items a name stands for: one item or a group.
std::vector<Item> ItemsNamed(const std::string& name) {
  std::vector<Item> items;
  for (const ItemInfo& info : kItems) {
    const Item i = info.item;
    // "all" takes every item. A name that matches no item and no group gives an empty list.
    bool in = name == info.name || name == "all" ||
              (name == "templates" && InRange(i, Item::Anchor, Item::Buttons)) ||
              (name == "marks" && InRange(i, Item::Mark1, Item::Mark10)) ||
              (name == "pieces" && InRange(i, Item::GreenPiece, Item::YellowPiece)) ||
              (name == "markers" && InRange(i, Item::MarkerBlue, Item::MarkerWhite)) ||
              (name == "numbers" && InRange(i, Item::SmallCount, Item::GameScore));
    if (in) items.push_back(i);
  }
  return items;
}

// Needs exactly count comma-separated numbers, each in lo..hi. An empty part, as in "1,,2" or a
// trailing comma, fails. out is cleared first, so after a failure it may hold a partial list.
bool ToInts(const std::string& text, size_t count, int lo, int hi, std::vector<int>* out) {
  out->clear();
  size_t start = 0;
  for (;;) {
    size_t comma = text.find(',', start);
    std::string part =
        text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (part.empty()) return false;
    char* end = nullptr;
    errno = 0;
    // Any 'x' switches to base 16, and strtol in base 16 accepts a leading "0x", so "0x00FF00"
    // reads as 65280.
    const bool hex = part.find('x') != std::string::npos;  // colours are written 0x...
    long v = std::strtol(part.c_str(), &end, hex ? 16 : 10);
    // *end must be the terminator, so "12a" is rejected. errno catches values too large for a
    // long.
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    out->push_back(static_cast<int>(v));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out->size() == count;
}

int Clamp(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

// A fixed pseudo-random number per pixel and channel.
uint32_t Scramble(int x, int y, int channel) {
  // The same pixel and channel always give the same value, so the noise does not flicker between
  // repaints.
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
               static_cast<uint32_t>(channel + 1) * 83492791u;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  return h;
}

}  // namespace

// kItems is indexed by the enum's value, so its rows must stay in the enum's order.
const char* ItemName(Item item) { return kItems[static_cast<int>(item)].name; }

int ReadTolerance(Item item) { return kItems[static_cast<int>(item)].tolerance; }

Colour Look::Apply(Colour c, int x, int y) const {
  if (!ChangesColour()) return c;
  Colour out = 0;
  // ch 0 is blue in bits 16..23 of 0x00BBGGRR, ch 1 is green in bits 8..15, and ch 2 is red in
  // bits 0..7.
  for (int ch = 0; ch < 3; ++ch) {  // blue, green, red
    const int bits = 16 - 8 * ch;
    int v = static_cast<int>((c >> bits) & 0xFF);
    const int s = shift[ch];
    // The shift goes upward unless that would pass 255, and then downward. For example, v = 250
    // and s = 20 give 230.
    if (s) v = v + s <= 255 ? v + s : v - s;
    if (noise > 0)
      v += static_cast<int>(Scramble(x, y, ch) % static_cast<uint32_t>(2 * noise + 1)) - noise;
    out |= static_cast<Colour>(Clamp(v)) << bits;
  }
  return out;
}

bool ParseLook(const std::string& text, Looks* looks, std::string* error) {
  const size_t colon = text.find(':');
  // '=' is searched for only from the colon on.
  const size_t equals = text.find('=', colon == std::string::npos ? 0 : colon);
  if (colon == std::string::npos || equals == std::string::npos) {
    *error = "bad look " + text + " (need ITEM:KEY=VALUE)";
    return false;
  }
  const std::string name = text.substr(0, colon);
  const std::string key = text.substr(colon + 1, equals - colon - 1);
  const std::string value = text.substr(equals + 1);
  const std::vector<Item> items = ItemsNamed(name);
  if (items.empty()) {
    *error = "unknown item " + name;
    return false;
  }
  // Changes go to a copy, so an error on any item leaves *looks as it was.
  Looks changed = *looks;
  std::vector<int> v;
  bool ok = true;
  for (Item item : items) {
    Look& look = changed.Of(item);
    const bool edge = value == "edge";
    if (key == "shift") {
      if (edge) {
        // With "edge", each item in a group gets its own read tolerance as the shift on all three
        // channels.
        for (int& s : look.shift) s = ReadTolerance(item);
      } else if (ToInts(value, 1, 0, 255, &v)) {
        for (int& s : look.shift) s = v[0];
      } else if (ToInts(value, 3, 0, 255, &v)) {
        for (int ch = 0; ch < 3; ++ch) look.shift[ch] = v[ch];
      } else {
        ok = false;
      }
    } else if (key == "noise") {
      if (edge)
        look.noise = ReadTolerance(item);
      else if (ToInts(value, 1, 0, 255, &v))
        look.noise = v[0];
      else
        ok = false;
    } else if (key == "move") {
      // Both offsets must lie in -100..100, for example "3,-2".
      ok = ToInts(value, 2, -100, 100, &v);
      if (ok) {
        look.dx = v[0];
        look.dy = v[1];
      }
    } else if (key == "colour") {
      // Templates keep their own pixels.
      ok = items.size() == 1 && !InRange(item, Item::Anchor, Item::Mark10) &&
           ToInts(value, 1, 0, 0xFFFFFF, &v);
      // A colour needs a single item outside Anchor..Mark10, so a group name or a template item
      // fails the whole parse.
      if (ok) {
        look.hasColour = true;
        look.colour = static_cast<Colour>(v[0]);
      }
    } else if (key == "box") {
      // Only Band and Orange take a box, and it needs left <= right and top <= bottom.
      ok = (item == Item::Band || item == Item::Orange) && ToInts(value, 4, -400, 400, &v) &&
           v[0] <= v[2] && v[1] <= v[3];
      if (ok) {
        look.hasBox = true;
        look.box = Box{v[0], v[1], v[2], v[3]};
      }
    } else {
      *error = "unknown look key " + key;
      // An unknown key fails on the first item of the list, before anything is kept.
      return false;
    }
    if (!ok) {
      *error = "bad look " + text;
      return false;
    }
  }
  *looks = changed;
  return true;
}

}  // namespace refgame
