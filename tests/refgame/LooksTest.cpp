// The reference game's --look values and the colours they give.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tools/refgame/Looks.h"
#include "tools/refgame/Options.h"

using namespace refgame;

// Shift moves each channel by its amount without clipping. With 25 on all three, 0x0AFF00 has red
// 0x0A, green 0xFF and blue 0x00, which give 10+25=0x23, 255-25=0xE6 and 0+25=0x19, so the result
// is 0x23E619.
TEST(RefGameLooks, ShiftLandsEveryChannelExactlyThatFar) {
  Look look;
  look.shift[0] = 25;  // blue
  look.shift[1] = 25;  // green
  look.shift[2] = 25;  // red
  // Away from the end of 0..255 each channel would pass: up from 0 and 10, down from 255.
  EXPECT_EQ(0x23E619u, look.Apply(0x0AFF00, 3, 4));
  EXPECT_EQ(0xE6E6E6u, look.Apply(0xFFFFFF, 0, 0));
  // With the green shift at zero, a full green channel stays 0xFF while red and blue each rise
  // from 0 to 0x19.
  look.shift[1] = 0;
  EXPECT_EQ(0x19FF19u, look.Apply(0x00FF00, 0, 0));
}

// Noise must depend only on colour and position: the same pixel asked for twice gives the same
// colour, each channel stays within noise levels of the input, and at least one channel in the 20
// by 20 patch must differ, so a look that adds no noise fails.
TEST(RefGameLooks, NoiseStaysWithinItsLevelsAndIsFixedPerPixel) {
  Look look;
  look.noise = 3;
  bool varied = false;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      Colour c = look.Apply(0x808080, x, y);
      EXPECT_EQ(c, look.Apply(0x808080, x, y));
      // Bits 0, 8 and 16 pick blue, green and red.
      for (int bits : {0, 8, 16}) {
        int v = static_cast<int>((c >> bits) & 0xFF);
        EXPECT_LE(std::abs(v - 0x80), 3);
        varied = varied || v != 0x80;
      }
    }
  }
  EXPECT_TRUE(varied);
}

// 'edge' is not one number: it gives each item its own amount, as the checks on anchor, strip,
// buttons, marks, band and tokens show. Later looks go into the same Looks, so settings on other
// items survive them.
TEST(RefGameLooks, ParsesItemsGroupsAndKeys) {
  Looks looks;
  std::string error;
  ASSERT_TRUE(ParseLook("all:shift=edge", &looks, &error)) << error;
  EXPECT_EQ(25, looks.Of(Item::Anchor).shift[0]);
  EXPECT_EQ(35, looks.Of(Item::Strip).shift[1]);
  EXPECT_EQ(0, looks.Of(Item::Buttons).shift[2]);
  EXPECT_EQ(15, looks.Of(Item::Mark10).shift[0]);
  EXPECT_EQ(15, looks.Of(Item::MarkerBlue).shift[0]);
  EXPECT_EQ(5, looks.Of(Item::Band).shift[0]);
  EXPECT_EQ(50, looks.Of(Item::Tokens).shift[0]);
  // Three values set blue, green and red in that order, and the pieces group reaches both piece
  // colours but not the markers, which keep the 15 set by 'all'.
  ASSERT_TRUE(ParseLook("pieces:shift=1,2,3", &looks, &error)) << error;
  EXPECT_EQ(1, looks.Of(Item::YellowPiece).shift[0]);
  EXPECT_EQ(3, looks.Of(Item::GreenPiece).shift[2]);
  EXPECT_EQ(15, looks.Of(Item::MarkerBlue).shift[0]);  // markers are not pieces
  ASSERT_TRUE(ParseLook("mark8:move=-4,3", &looks, &error)) << error;
  EXPECT_EQ(-4, looks.Of(Item::Mark8).dx);
  EXPECT_EQ(3, looks.Of(Item::Mark8).dy);
  ASSERT_TRUE(ParseLook("band:colour=0x000000", &looks, &error)) << error;
  EXPECT_TRUE(looks.Of(Item::Band).hasColour);
  ASSERT_TRUE(ParseLook("orange:box=20,-23,29,-13", &looks, &error)) << error;
  EXPECT_EQ(-23, looks.Of(Item::Orange).box.top);
  ASSERT_TRUE(ParseLook("numbers:noise=edge", &looks, &error)) << error;
  EXPECT_EQ(50, looks.Of(Item::GameScore).noise);

  // Each --look goes into the same Looks, so a shift and a later move on the strip are both kept,
  // and other options still parse around them.
  Options o;
  ASSERT_TRUE(ParseOptions({"--look", "strip:shift=36", "--look", "strip:move=1,0", "--log-moves"},
                           &o, &error))
      << error;
  EXPECT_EQ(36, o.looks.Of(Item::Strip).shift[0]);
  EXPECT_EQ(1, o.looks.Of(Item::Strip).dx);
  EXPECT_TRUE(o.logMoves);
}

// Each text is refused with a message, and the band shift of 7 already in the Looks survives, so a
// failed parse must not write partly. The cases include a shift above 255 or below 0, a shift of
// two values, a move of one value, colour on anchor or on all although band takes it, and a box on
// green.
TEST(RefGameLooks, RefusesBadLooksAndKeepsWhatWasThere) {
  const char* bad[] = {"anchor",
                       "anchor:shift",
                       "nothing:shift=1",
                       "anchor:tilt=1",
                       "anchor:shift=256",
                       "anchor:shift=1,2",
                       "anchor:move=1",
                       "anchor:colour=0x00FF00",
                       "all:colour=0x000000",
                       "green:box=0,0,1,1",
                       "band:box=5,0,1,1",
                       "band:shift=-1",
                       "marks:noise=x"};
  for (const char* text : bad) {
    Looks looks;
    looks.Of(Item::Band).shift[0] = 7;
    std::string error;
    EXPECT_FALSE(ParseLook(text, &looks, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_EQ(7, looks.Of(Item::Band).shift[0]) << text;
  }
}
