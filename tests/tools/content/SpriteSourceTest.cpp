/*
 * Checks how sprite source text becomes named rasters: pixel grids, glyphs, and drawings made from
 * commands. Each test parses a text into a new SpriteSource, looks the result up by name or
 * character, and compares single pixels. Most texts begin with kPalette, which defines the colour
 * keys that the grids and drawing commands use.
 */
#include "tools/content/SpriteSource.h"

#include <gtest/gtest.h>

using namespace tools;

namespace {

const std::string kPalette = "colour K 0 0 0\ncolour r 255 0 0\ncolour g 0 255 0 128\n";

}  // namespace

TEST(SpriteSource, ReadsGridsWithThePaletteAndSwapFrames) {
    SpriteSource source;
    engine::SourceError error;
    // The grid is three pixels wide and two high, and the dot stands for a transparent pixel. The
    // swap line builds a second frame from the first by exchanging the keys r and g, leaving K as
    // it is.
    ASSERT_TRUE(source.parse(
        kPalette + "# a comment\nsprite tread pivot 0.5 0\nKr.\nrgK\nframe swap rg\nend\n", "t.txt",
        error))
        << error.text();
    const SpriteArt* art = source.find("tread");
    ASSERT_NE(art, nullptr);
    ASSERT_EQ(art->frames.size(), 2u);
    EXPECT_TRUE(art->hasPivot);
    EXPECT_FLOAT_EQ(art->pivotY, 0.f);
    const Raster& first = art->frames[0];
    EXPECT_EQ(first.width(), 3);
    EXPECT_EQ(first.at(1, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(first.at(2, 0).a, 0);
    EXPECT_EQ(first.at(1, 1), (Color32{0, 255, 0, 128}));
    // The second frame swaps red and green.
    EXPECT_EQ(art->frames[1].at(1, 0), (Color32{0, 255, 0, 128}));
    EXPECT_EQ(art->frames[1].at(1, 1), (Color32{255, 0, 0, 255}));
    // The sheet sets the frames side by side, so x = 4 is column 1 of the second frame: 3 + 1.
    Raster sheet = art->sheet();
    EXPECT_EQ(sheet.width(), 6);
    EXPECT_EQ(sheet.at(4, 0), art->frames[1].at(1, 0));
}

TEST(SpriteSource, GlyphsSitOnASixByEightBox) {
    SpriteSource source;
    engine::SourceError error;
    // The source gives seven rows of five pixels. The glyph gains an empty column on the right and
    // an empty row below, which is the gap between letters and lines.
    ASSERT_TRUE(
        source.parse("glyph A\nX...X\n.....\n.....\n.....\n.....\n.....\n....X\n", "f.txt", error))
        << error.text();
    const Raster* glyph = source.glyph('A');
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->width(), 6);
    EXPECT_EQ(glyph->height(), 8);
    EXPECT_EQ(glyph->at(0, 0), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(glyph->at(4, 6), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(glyph->at(5, 0).a, 0);  // spacing
    EXPECT_EQ(glyph->at(0, 7).a, 0);
    // A glyph is also stored as a sprite, named after its character code: 65 is 'A'.
    EXPECT_NE(source.find("font_65"), nullptr);
}

TEST(SpriteSource, DrawsRecipesAndBorrowsEarlierSprites) {
    SpriteSource source;
    engine::SourceError error;
    // The commands run in order on one canvas. The rect with '.' clears a hole in the filled
    // black, the disc is drawn inside it, and the stamp needs dot to be defined before pad.
    ASSERT_TRUE(source.parse(
        kPalette + "sprite dot\nr\nend\n"
                   "draw pad 8 8\n  fill K\n  rect 2 2 4 4 .\n  disc 4 4 1 g\n  stamp 7 7 dot\n"
                   "frame keep\n  rect 0 0 1 1 #0000ff\nend\n",
        "d.txt", error))
        << error.text();
    const SpriteArt* pad = source.find("pad");
    ASSERT_NE(pad, nullptr);
    ASSERT_EQ(pad->frames.size(), 2u);
    const Raster& f = pad->frames[0];
    EXPECT_EQ(f.at(0, 0), (Color32{0, 0, 0, 255}));
    // The centre of pixel (2, 2) lies about 2.1 from (4, 4), outside the disc of radius 1, so the
    // hole still shows there. Pixel (4, 4) is about 0.7 away and takes the disc's colour.
    EXPECT_EQ(f.at(2, 2).a, 0);
    EXPECT_EQ(f.at(4, 4), (Color32{0, 255, 0, 128}));
    EXPECT_EQ(f.at(7, 7), (Color32{255, 0, 0, 255}));
    // A keep frame starts as a copy of the one before, so its commands need to draw just what
    // changes: here one blue pixel.
    EXPECT_EQ(pad->frames[1].at(0, 0), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(pad->frames[1].at(7, 7), (Color32{255, 0, 0, 255}));  // kept from the first frame
}

// Found by fuzzing: a line of blanks other than spaces and tabs read a word that was not there.
TEST(SpriteSource, ALineOfOtherBlanksIsABlankLine) {
    SpriteSource source;
    engine::SourceError error;
    // Vertical tab and form feed count as blanks when words are read from a stream, so such lines
    // yield no word. The sprite after them must still be read.
    EXPECT_TRUE(source.parse(kPalette + "\v\n\f\nsprite a\nr\nend\n", "s.txt", error))
        << error.text();
    EXPECT_TRUE(source.find("a"));
}

TEST(SpriteSource, RefusesBadSourcesNamingTheLine) {
    struct Case {
        std::string text, expected;
        int line, column;
    };
    for (const Case& c :
         {Case{"sprite a\nrr\nrx\nend\n", "unknown colour key 'x'", 6, 2},
          Case{"sprite a\nrr\nrrr\nend\n", "3 pixels", 6, 0},
          Case{"sprite a\nrr\n", "has no end", 5, 0},
          Case{"sprite a\nr\nend\nsprite a\nr\nend\n", "defined twice", 7, 0},
          Case{"draw a 4 4\n  spiral 1 2 r\nend\n", "unknown drawing command", 6, 0},
          Case{"draw a 4 4\n  disc 1 2\nend\n", "needs 4 arguments", 6, 0},
          Case{"draw a 4 4\n  disc 1 2 x r\nend\n", "bad number", 6, 0},
          Case{"draw a 4 4\n  stamp 0 0 nothing\nend\n", "unknown sprite", 6, 0},
          Case{"draw a 5000 4\nend\n", "at most 2048 x 2048", 4, 0},
          // Found by fuzzing: a number this large overflowed the conversion to a pixel.
          Case{"draw a 4 4\n  grille 0 0 1 1 1 5e9 r\nend\n", "outside -4096 to 4096", 6, 0},
          Case{"draw a 4 4\n  blocktext 0 0 100 r A\nend\n", "from 1 to 64", 6, 0},
          Case{"picture a\n", "expected colour", 4, 0}}) {
        // A new source for each case, since nearly every text names its sprite "a" and a shared
        // one could report it as defined twice.
        SpriteSource source;
        engine::SourceError error;
        EXPECT_FALSE(source.parse(kPalette + c.text, "s.txt", error)) << c.text;
        EXPECT_NE(error.message.find(c.expected), std::string::npos) << error.message;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_EQ(error.column, c.column) << c.text;
    }
}
