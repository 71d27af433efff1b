// The screen reader's numbers at their edges, on the reference game's screens painted in
// memory and read by the assistant's own reader: an item drawn just inside what the reader
// accepts (colour, place, count) must read, and one drawn just past it must not.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/BoardText.h"
#include "imaging/ImageSearch.h"
#include "screen/GameScreen.h"
#include "screen/ScreenState.h"
#include "tests/refgame/PaintedScreen.h"

using namespace refgame;
using namespace edges;

namespace {

const char* const kEmptyBoard =
    "..........\n..........\n..........\n..........\n..........\n"
    "..........\n..........\n..........\n..........\n..........\n";

enum class Edge { Left, Right, Top, Bottom };
const Edge kEdges[] = {Edge::Left, Edge::Right, Edge::Top, Edge::Bottom};
const char* EdgeName(Edge e) {
  switch (e) {
    case Edge::Left: return "left";
    case Edge::Right: return "right";
    case Edge::Top: return "top";
    default: return "bottom";
  }
}

// The move that puts `item` against one edge of `place` (both in the same coordinates, both
// ends included), or `past` pixels beyond it.
void MoveTo(Edge e, const Box& item, const Box& place, int past, Look* look) {
  look->dx = look->dy = 0;
  switch (e) {
    case Edge::Left: look->dx = place.left - item.left - past; break;
    case Edge::Right: look->dx = place.right - item.right + past; break;
    case Edge::Top: look->dy = place.top - item.top - past; break;
    case Edge::Bottom: look->dy = place.bottom - item.bottom + past; break;
  }
}

void SetShift(Look* look, int blue, int green, int red) {
  look->shift[0] = blue;
  look->shift[1] = green;
  look->shift[2] = red;
}

// A colour reader's constant holds per channel: every channel at the tolerance reads, and
// one channel one level further does not, whichever way the constant would be off.
struct Shift {
  int blue, green, red;
};
std::vector<Shift> OneChannelPast(int t) { return {{t + 1, t, t}, {t, t + 1, t}, {t, t, t + 1}}; }

std::string Describe(const Look& look) {
  return "shift " + std::to_string(look.shift[0]) + "," + std::to_string(look.shift[1]) + "," +
         std::to_string(look.shift[2]) + " move " + std::to_string(look.dx) + "," +
         std::to_string(look.dy);
}

class EdgeRead : public ::testing::Test {
protected:
  // The reader's game area at `anchor`, reading the frame as its window capture.
  void Read(const Frame& frame, Point anchor) {
    InstallFrame(frame);
    screen.SetGameWindow(GameWindowStandIn());
    screen.SetAnchor(anchor.x, anchor.y);
    screen.SetupRegions();
  }
  void TearDown() override { EXPECT_EQ(0, g_colorTolerance) << "a search left its tolerance"; }

  GameScreen screen;  // deletes the last capture
};

using RegionTest = char (GameScreen::*)();

struct MarkCase {
  int flag;
  Item item;
  RegionTest test;
  int tolerance;
  Box region;  // the region searched, from the anchor
};
const MarkCase kMarkCases[] = {
    {1, Item::Mark1, &GameScreen::TestRegion1, 0, {220, -111, 250, -85}},
    {8, Item::Mark8, &GameScreen::TestRegion8, 25, {291, 76, 307, 92}},
    {9, Item::Mark9, &GameScreen::TestRegion9, 0, {50, 75, 70, 95}},
    {10, Item::Mark10, &GameScreen::TestRegion10, 15, {393, -286, 407, -272}},
};

Box MarkBox(int flag) {
  for (const MarkPlace& m : kMarks) {
    if (m.flag != flag) continue;
    Placed size = TemplateSize(m.bitmap);
    return Box{m.left, m.top, m.left + size.width - 1, m.top + size.height - 1};
  }
  return Box{0, 0, 0, 0};
}

}  // namespace

TEST_F(EdgeRead, MarksAtTheirTolerance) {
  for (const MarkCase& c : kMarkCases) {
    for (int past : {0, 1}) {
      Scene scene = BoardScene(kEmptyBoard);
      scene.marks[c.flag] = true;
      Look& look = scene.looks.Of(c.item);
      SetShift(&look, c.tolerance + past, c.tolerance + past, c.tolerance + past);
      Read(PaintFrame(scene), scene.anchor);
      EXPECT_EQ(past ? '.' : 'X', (screen.*c.test)()) << "mark " << c.flag << " " << Describe(look);
    }
  }
}

TEST_F(EdgeRead, MarksAtTheEdgesOfTheirRegions) {
  for (const MarkCase& c : kMarkCases) {
    for (Edge e : kEdges) {
      for (int past : {0, 1}) {
        Scene scene = BoardScene(kEmptyBoard);
        scene.marks[c.flag] = true;
        Look& look = scene.looks.Of(c.item);
        MoveTo(e, MarkBox(c.flag), c.region, past, &look);
        Read(PaintFrame(scene), scene.anchor);
        EXPECT_EQ(past ? '.' : 'X', (screen.*c.test)())
            << "mark " << c.flag << " at the " << EdgeName(e) << " edge " << Describe(look);
      }
    }
  }
}

namespace {

struct ButtonCase {
  Screen popup;
  PopupButton game;  // where the game draws it
  int region;
  RegionTest find;
  Box search;  // the region searched, from the pop-up's anchor (1, 1)
  Box click;   // the click box after a hit, from the hit
};
const ButtonCase kButtonCases[] = {
    {Screen::PlayAgain,
     kPlayAgainButton,
     3,
     &GameScreen::FindPlayAgainButton,
     {9, 69, 88, 104},
     {-35, -15, 35, 12}},
    {Screen::Waiting,
     kStartGameButton,
     5,
     &GameScreen::FindStartGameButton,
     {98, 132, 198, 170},
     {-35, -12, 35, 12}},
    {Screen::Joining,
     kYesButton,
     4,
     &GameScreen::FindYesButton,
     {137, 87, 185, 119},
     {-15, -12, 15, 12}},
    {Screen::Joining,
     kNoButton,
     2,
     &GameScreen::FindNoButton,
     {178, 87, 228, 120},
     {-15, -12, 15, 12}},
};

void ExpectRegion(const Box& expected, const RECT& region, const std::string& what) {
  EXPECT_EQ(expected.left, region.left) << what;
  EXPECT_EQ(expected.top, region.top) << what;
  EXPECT_EQ(expected.right, region.right) << what;
  EXPECT_EQ(expected.bottom, region.bottom) << what;
}

}  // namespace

TEST_F(EdgeRead, PopupButtonsOnlyExact) {
  for (const ButtonCase& c : kButtonCases) {
    for (int shift : {0, 1}) {
      Looks looks;
      SetShift(&looks.Of(Item::Buttons), shift, shift, shift);
      Read(PaintPopupFrame(c.popup, looks), Point{1, 1});
      EXPECT_EQ(shift ? '.' : 'X', (screen.*c.find)()) << c.game.bitmap << " shift " << shift;
    }
  }
}

TEST_F(EdgeRead, PopupButtonsAtTheEdgesOfTheirRegionsAndTheirClickBoxes) {
  for (const ButtonCase& c : kButtonCases) {
    const Placed size = TemplateSize(c.game.bitmap);
    const Box drawn{c.game.left, c.game.top, c.game.left + size.width - 1,
                    c.game.top + size.height - 1};
    const Box search = c.search.Offset(1, 1);
    for (Edge e : kEdges) {
      for (int past : {0, 1}) {
        Looks looks;
        Look& look = looks.Of(Item::Buttons);
        MoveTo(e, drawn, search, past, &look);
        Read(PaintPopupFrame(c.popup, looks), Point{1, 1});
        const std::string what =
            std::to_string(c.game.bitmap) + " at the " + EdgeName(e) + " edge " + Describe(look);
        ASSERT_EQ(past ? '.' : 'X', (screen.*c.find)()) << what;
        // A hit makes the region the click box round the template's centre; a miss keeps it.
        const int hx = drawn.left + look.dx + size.width / 2;
        const int hy = drawn.top + look.dy + size.height / 2;
        ExpectRegion(past ? search : c.click.Offset(hx, hy), screen.Region(c.region), what);
      }
    }
  }
}

namespace {

const int kStrips[] = {IDB_RESULTS_STRIP_998, IDB_RESULTS_STRIP_997, IDB_RESULTS_STRIP_996};

Box RegionSixSearch(Point a) { return Box{a.x - 82, a.y - 66, a.x + 216, a.y + 86}; }
Box RegionSixClick(Point hit) { return Box{hit.x + 30, hit.y - 12, hit.x + 152, hit.y + 15}; }

}  // namespace

TEST_F(EdgeRead, ResultsStripAtItsTolerance) {
  for (int strip : kStrips) {
    for (int past : {0, 1}) {
      Scene scene = ResultsScene(strip);
      SetShift(&scene.looks.Of(Item::Strip), 35 + past, 35 + past, 35 + past);
      Read(PaintFrame(scene), scene.anchor);
      const std::string what = std::to_string(strip) + " " + Describe(scene.looks.Of(Item::Strip));
      // (A shifted strip may pass for another of the three, whose centre lies a row off.)
      EXPECT_EQ(past ? '.' : 'X', screen.CheckAltAnchor()) << what;
      if (past) ExpectRegion(RegionSixSearch(scene.anchor), screen.Region(6), what);
    }
  }
}

TEST_F(EdgeRead, ResultsStripAtTheEdgesOfRegionSix) {
  // The strip stays where the game draws it; the reader's anchor moves, so the strip lies
  // against each edge of the rectangle region 6 is searched in.
  for (int strip : kStrips) {
    const Placed size = TemplateSize(strip);
    const Scene scene = ResultsScene(strip);
    const Point hit = scene.anchor;
    const Box drawn{hit.x - size.width / 2, hit.y - size.height / 2,
                    hit.x - size.width / 2 + size.width - 1,
                    hit.y - size.height / 2 + size.height - 1};
    const Frame frame = PaintFrame(scene);
    for (Edge e : kEdges) {
      for (int past : {0, 1}) {
        Point a = hit;
        switch (e) {
          case Edge::Left: a.x = drawn.left + 82 + past; break;
          case Edge::Right: a.x = drawn.right - 216 - past; break;
          case Edge::Top: a.y = drawn.top + 66 + past; break;
          case Edge::Bottom: a.y = drawn.bottom - 86 - past; break;
        }
        Read(frame, a);
        const std::string what = std::to_string(strip) + " at the " + EdgeName(e) + " edge";
        EXPECT_EQ(past ? '.' : 'X', screen.CheckAltAnchor()) << what;
        ExpectRegion(past ? RegionSixSearch(a) : RegionSixClick(hit), screen.Region(6), what);
      }
    }
  }
}

TEST_F(EdgeRead, ResultsConfirmationAtItsCountsAndRectangles) {
  // From the strip's centre: the dark band is counted in (35, -8, 140, 10), at least 50
  // pixels of 0x212121 or else of black, each at tolerance 5; the orange mark in
  // (20, 12, 30, 28) or else (20, -23, 30, -7), at least 10 pixels at tolerance 35.
  const Colour kBlack = 0x000000;
  struct Case {
    const char* what;
    bool band;  // the case shapes the band, else the orange mark
    Box box;
    bool hasColour;
    Colour colour;
    Shift shift;
    bool confirmed;
  };
  const Case cases[] = {
      {"band: 50 at the left and top edges", true, {35, -8, 84, -8}, false, 0, {0, 0, 0}, true},
      {"band: 49 inside the left edge", true, {34, -8, 83, -8}, false, 0, {0, 0, 0}, false},
      {"band: 50 at the right edge", true, {91, -8, 140, -8}, false, 0, {0, 0, 0}, true},
      {"band: 49 inside the right edge", true, {92, -8, 141, -8}, false, 0, {0, 0, 0}, false},
      {"band: above the top edge", true, {35, -9, 84, -9}, false, 0, {0, 0, 0}, false},
      {"band: 50 at the bottom edge", true, {35, 10, 84, 10}, false, 0, {0, 0, 0}, true},
      {"band: below the bottom edge", true, {35, 11, 84, 11}, false, 0, {0, 0, 0}, false},
      {"black band: 50", true, {35, -8, 84, -8}, true, kBlack, {0, 0, 0}, true},
      {"black band: 49", true, {35, -8, 83, -8}, true, kBlack, {0, 0, 0}, false},
      {"band at its tolerance", true, kResultsButton, false, 0, {5, 5, 5}, true},
      {"black band at its tolerance", true, kResultsButton, true, kBlack, {5, 5, 5}, true},
      {"orange: 10 at the left and top edges", false, {20, 12, 29, 12}, false, 0, {0, 0, 0}, true},
      {"orange: 9 inside the left edge", false, {19, 12, 28, 12}, false, 0, {0, 0, 0}, false},
      {"orange: 10 at the right edge", false, {21, 12, 30, 12}, false, 0, {0, 0, 0}, true},
      {"orange: 9 inside the right edge", false, {22, 12, 31, 12}, false, 0, {0, 0, 0}, false},
      {"orange: above the top edge", false, {20, 11, 29, 11}, false, 0, {0, 0, 0}, false},
      {"orange: 10 at the bottom edge", false, {20, 28, 29, 28}, false, 0, {0, 0, 0}, true},
      {"orange: below the bottom edge", false, {20, 29, 29, 29}, false, 0, {0, 0, 0}, false},
      {"orange above: at the top edge", false, {20, -23, 29, -23}, false, 0, {0, 0, 0}, true},
      {"orange above: above it", false, {20, -24, 29, -24}, false, 0, {0, 0, 0}, false},
      {"orange above: at the bottom edge", false, {20, -7, 29, -7}, false, 0, {0, 0, 0}, true},
      {"orange above: below it", false, {20, -6, 29, -6}, false, 0, {0, 0, 0}, false},
      {"orange above: 9 inside the left edge", false, {19, -7, 28, -7}, false, 0, {0, 0, 0}, false},
      {"orange above: 10 at the right edge", false, {21, -7, 30, -7}, false, 0, {0, 0, 0}, true},
      {"orange above: 9 inside the right edge",
       false,
       {22, -7, 31, -7},
       false,
       0,
       {0, 0, 0},
       false},
      {"orange at its tolerance", false, kResultsOrangeMark, false, 0, {35, 35, 35}, true},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  // One channel past the tolerance, for every colour the confirmation counts.
  for (Shift s : OneChannelPast(5)) {
    all.push_back({"band one channel past", true, kResultsButton, false, 0, s, false});
    all.push_back({"black band one channel past", true, kResultsButton, true, kBlack, s, false});
  }
  for (Shift s : OneChannelPast(35))
    all.push_back({"orange one channel past", false, kResultsOrangeMark, false, 0, s, false});
  for (const Case& c : all) {
    for (int strip : kStrips) {
      Scene scene = ResultsScene(strip);
      Look& look = scene.looks.Of(c.band ? Item::Band : Item::Orange);
      look.hasBox = true;
      look.box = c.box;
      look.hasColour = c.hasColour;
      look.colour = c.colour;
      SetShift(&look, c.shift.blue, c.shift.green, c.shift.red);
      Read(PaintFrame(scene), scene.anchor);
      EXPECT_EQ(c.confirmed ? 'X' : '.', screen.CheckAltAnchor())
          << c.what << " " << Describe(look) << " strip " << strip;
    }
  }
}

namespace {

const char* const kPiecesBoard =
    "..........\n"
    "..........\n"
    ".G......Y.\n"
    "..........\n"
    "....M.....\n"
    "..........\n"
    "..Y...G...\n"
    "..........\n"
    "M........M\n"
    "GYM....YGG\n";

std::string Replace(std::string text, char from, char to) {
  for (char& ch : text)
    if (ch == from) ch = to;
  return text;
}

}  // namespace

TEST_F(EdgeRead, PiecesAndMarkersAtTheirTolerances) {
  // Green and yellow pieces at 20, the marker's blue at 15 and its white at 20: at the
  // tolerance on every channel they read; one channel one level further, they do not (the
  // other part of the marker is pushed out of its tolerance, so each part reads alone).
  struct Case {
    Item item;
    int tolerance;
    char letter;
    Item other;  // the marker's other part, or the item itself
    int otherShift;
  };
  const Case cases[] = {
      {Item::GreenPiece, 20, 'G', Item::GreenPiece, -1},
      {Item::YellowPiece, 20, 'Y', Item::YellowPiece, -1},
      {Item::MarkerBlue, 15, 'M', Item::MarkerWhite, 21},
      {Item::MarkerWhite, 20, 'M', Item::MarkerBlue, 16},
  };
  for (const Case& c : cases) {
    std::vector<Shift> shifts = OneChannelPast(c.tolerance);
    shifts.insert(shifts.begin(), Shift{c.tolerance, c.tolerance, c.tolerance});
    for (size_t i = 0; i < shifts.size(); ++i) {
      Scene scene = BoardScene(kPiecesBoard);
      Look& look = scene.looks.Of(c.item);
      SetShift(&look, shifts[i].blue, shifts[i].green, shifts[i].red);
      if (c.otherShift >= 0)
        SetShift(&scene.looks.Of(c.other), c.otherShift, c.otherShift, c.otherShift);
      Read(PaintFrame(scene), scene.anchor);
      screen.ReadBoard();
      const std::string expected = i == 0 ? kPiecesBoard : Replace(kPiecesBoard, c.letter, '.');
      EXPECT_EQ(expected, FormatBoardText(g_screenBoard))
          << ItemName(c.item) << " " << Describe(look);
    }
  }
}

TEST_F(EdgeRead, CellSampleBoxesAtTheirEdges) {
  // Cell (r, c) has its centre at (38 + 32c, -305 + 32r) from the anchor and is sampled in
  // (cx - 9, cy - 15, cx + 9, cy + 9); more than 5 pixels of a colour count. Six pixels along
  // each edge inside the box make a piece; the same six one pixel outside do not, nor do five.
  struct Line {
    const char* what;
    int x, y, stepX, stepY, count;  // from the centre
    bool piece;
  };
  const Line lines[] = {
      {"left edge", -9, -15, 0, 1, 6, true},  {"left of it", -10, -15, 0, 1, 6, false},
      {"right edge", 9, -15, 0, 1, 6, true},  {"right of it", 10, -15, 0, 1, 6, false},
      {"top edge", -9, -15, 1, 0, 6, true},   {"above it", -9, -16, 1, 0, 6, false},
      {"bottom edge", -9, 9, 1, 0, 6, true},  {"below it", -9, 10, 1, 0, 6, false},
      {"five inside", -9, 9, 1, 0, 5, false},
  };
  const int cells[][2] = {{0, 0}, {9, 9}, {4, 7}};
  for (const auto& cell : cells) {
    for (const Line& line : lines) {
      const int cx = kAnchor.x + 38 + 32 * cell[1], cy = kAnchor.y - 305 + 32 * cell[0];
      FakeCapture capture(kFrameWidth, kFrameHeight, 0x404040);
      for (int i = 0; i < line.count; ++i)
        capture.Plot(cx + line.x + i * line.stepX, cy + line.y + i * line.stepY, kGreenPiece);
      capture.Install();
      screen.SetGameWindow(GameWindowStandIn());
      screen.SetAnchor(kAnchor.x, kAnchor.y);
      screen.ReadBoard();
      ASSERT_EQ(100u, g_screenBoard.size());
      int pieces = 0;
      for (const glimmox& read : g_screenBoard) pieces += read.occupied;
      const glimmox& read = g_screenBoard[cell[0] * 10 + cell[1]];
      EXPECT_EQ(line.piece ? 1 : 0, pieces)
          << line.what << " of cell " << cell[0] << "," << cell[1];
      EXPECT_EQ(line.piece ? 1u : 0u, read.owner)
          << line.what << " of cell " << cell[0] << "," << cell[1];
      EXPECT_EQ(cx, read.x);
      EXPECT_EQ(cy, read.y);
    }
  }
}

namespace {

using NumberReader = int32_t (GameScreen::*)();

struct NumberCase {
  const char* what;
  NumberPlace game;  // where and in what font the game draws it
  Box rect;          // the rectangle it is read in, from the anchor
  Colour text;       // the colour it is read in
  int tolerance;
  Item item;
  int value;
  NumberReader read;
};

const NumberPlace kBonusTokens{2001, {99, 190, 237, 217}, 0x232324, 0xFFFFFF};

const NumberCase kNumberCases[] = {
    {"small count",
     kSmallCount,
     {174, 139, 202, 166},
     0x000100,
     50,
     Item::SmallCount,
     5,
     &GameScreen::ReadSmallCount},
    {"yellow score",
     kYellowScore,
     {77, 39, 124, 77},
     0x36DCFD,
     50,
     Item::YellowScore,
     308,
     &GameScreen::ReadYellowScore},
    {"green score",
     kGreenScore,
     {236, 37, 287, 82},
     0x18FA1B,
     50,
     Item::GreenScore,
     96,
     &GameScreen::ReadGreenScore},
    {"yellow tokens",
     kTokensWon,
     {259, -158, 367, -138},
     0x00FFFF,
     50,
     Item::Tokens,
     45,
     &GameScreen::ReadTokensWon},
    {"green tokens",
     kTokensWon,
     {259, -158, 367, -138},
     0x4AFF4A,
     50,
     Item::Tokens,
     45,
     &GameScreen::ReadTokensWon},
    {"bonus tokens",
     kBonusTokens,
     {99, 190, 237, 217},
     0x232324,
     25,
     Item::Tokens,
     30,
     &GameScreen::ReadBonusTokens},
    {"game score",
     kGameScore,
     {267, -264, 362, -245},
     0xFFFFFF,
     50,
     Item::GameScore,
     2568,
     &GameScreen::ReadGameScore},
};

Frame PaintNumberFrame(const NumberCase& c, const Look& look) {
  Frame frame(kFrameWidth, kFrameHeight, kPageColour);
  PaintNumber(c.game, kAnchor, c.value, c.text, &frame, look);
  return frame;
}

// The pixels of the digits as the game draws them where it likes.
Box TextBox(const NumberCase& c) {
  const Frame frame = PaintNumberFrame(c, Look());
  Box box{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) {
      if (frame.At(x, y) != c.text) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

}  // namespace

TEST_F(EdgeRead, NumbersAtTheEdgesOfTheirRectangles) {
  // The reader needs an empty column inside the rectangle on each side of a glyph, and looks
  // for text in every row but the rectangle's last: digits from one column in from the left
  // and right edges, and from the top row to the row above the bottom one, read; one pixel
  // further out, the digit at that edge is lost.
  for (const NumberCase& c : kNumberCases) {
    const Box text = TextBox(c);
    const Box rect = c.rect.Offset(kAnchor.x, kAnchor.y);
    const Box readable{rect.left + 1, rect.top, rect.right - 1, rect.bottom - 1};
    for (Edge e : kEdges) {
      for (int past : {0, 1}) {
        Look look;
        MoveTo(e, text, readable, past, &look);
        Read(PaintNumberFrame(c, look), kAnchor);
        const int read = (screen.*c.read)();
        if (past)
          EXPECT_NE(c.value, read)
              << c.what << " past the " << EdgeName(e) << " edge " << Describe(look);
        else
          EXPECT_EQ(c.value, read)
              << c.what << " at the " << EdgeName(e) << " edge " << Describe(look);
      }
    }
  }
}

TEST_F(EdgeRead, NumbersAtTheReadersTolerance) {
  for (const NumberCase& c : kNumberCases) {
    std::vector<Shift> shifts = OneChannelPast(c.tolerance);
    shifts.insert(shifts.begin(), Shift{c.tolerance, c.tolerance, c.tolerance});
    for (size_t i = 0; i < shifts.size(); ++i) {
      Look look;
      SetShift(&look, shifts[i].blue, shifts[i].green, shifts[i].red);
      Read(PaintNumberFrame(c, look), kAnchor);
      const int read = (screen.*c.read)();
      if (i == 0)
        EXPECT_EQ(c.value, read) << c.what << " " << Describe(look);
      else
        EXPECT_NE(c.value, read) << c.what << " " << Describe(look);
    }
  }
}
