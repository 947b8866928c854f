/*
 * Writes pictures out with savePng, reads them back with loadPng or PngDecoder, and compares
 * pixels, file bytes and log lines. Decoding is tried both into an Image and straight into memory
 * that the caller hands over through a callback. The refusal tests build damaged files in memory
 * and expect a quick failure whose log line carries the name given to the decoder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/backend/png/Png.h"
#include "tests/support/PngBytes.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldHelpers.h"

using engine::Color32;
using engine::Image;

namespace {

// A picture whose every pixel differs, with see-through and half see-through ones: what a
// sprite atlas holds.
Image Sample() {
    // Alpha falls by 60 a column, from 255 at x = 0 to 15 at x = 4, and blue depends on x * y, so
    // swapped rows, columns or channels show up.
    Image image(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y,
                           {static_cast<uint8_t>(40 * x), static_cast<uint8_t>(80 * y),
                            static_cast<uint8_t>(7 + x * y), static_cast<uint8_t>(255 - 60 * x)});
    return image;
}

// A picture of `colours` colours, each pixel its own up to that many.
Image ManyColours(int colours) {
    // Both rows count: red and green together hold x, and blue holds y, so no two pixels match.
    // 128 columns give exactly 256 colours, 257 columns give 514. Green is needed from x = 256 on,
    // where red wraps back to 0.
    Image image(colours, 2);
    for (int x = 0; x < colours; ++x)
        for (int y = 0; y < 2; ++y)
            image.setPixel(x, y,
                           {static_cast<uint8_t>(x), static_cast<uint8_t>(x >> 8),
                            static_cast<uint8_t>(y * 9), static_cast<uint8_t>(255 - x % 7)});
    return image;
}

std::vector<uint8_t> ReadBytes(const std::string& file) {
    // A file that cannot be opened gives an empty vector, so callers check the size before
    // indexing.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Up to 256 colours a picture is written with a palette (colour type 3), past them with
// R, G, B, A (6); either reads back exactly.
TEST(PngFiles, APictureReadsBackAsItWasWrittenAlphaAndRowOrderIncluded) {
    struct Case {
        const char* what;
        Image written;
        uint8_t colourType;
    };
    const std::vector<Case> cases = {{"a sprite's few colours", Sample(), 3},
                                     {"256 colours", ManyColours(128), 3},
                                     {"more than 256 colours", ManyColours(257), 6},
                                     {"a screenshot's many", ManyColours(600), 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir dir;
        const std::string file = (dir.path() / "sample.png").string();
        ASSERT_TRUE(engine::savePng(c.written, file));
        const std::vector<uint8_t> bytes = ReadBytes(file);
        // Byte 25 is the colour type: 8 bytes of signature, 4 of length, 4 of chunk type, 4 each
        // of width and height and 1 of bit depth come before it.
        ASSERT_GT(bytes.size(), 25u);
        EXPECT_EQ(bytes[25], c.colourType);
        auto read = engine::loadPng(file);
        ASSERT_TRUE(read);
        ASSERT_EQ(read->width(), c.written.width());
        ASSERT_EQ(read->height(), c.written.height());
        // Comparing whole pixels in row order covers alpha and a flipped picture at once.
        EXPECT_EQ(read->pixelsTopDown(), c.written.pixelsTopDown());
    }
    // Row 0 is the bottom one in pixel(), while pixelsTopDown() starts from the top. At x = 4, y =
    // 0 the sample has red 40 * 4 = 160, blue 7 and alpha 255 - 240 = 15.
    EXPECT_EQ(Sample().pixel(4, 0), (Color32{160, 0, 7, 15}));  // bottom right
}

// Straight into a texture's memory: rows further apart than a row's bytes keep what lies
// between them, and a decoder given no room reads nothing.
TEST(PngReader, DecodesIntoTheRowsItIsGiven) {
    testing_support::TempDir dir;
    const std::string file = (dir.path() / "sample.png").string();
    ASSERT_TRUE(engine::savePng(Sample(), file));
    const std::vector<uint8_t> bytes = ReadBytes(file);
    // 20 bytes of pixels and 8 of filler, so each row starts 28 bytes after the one before.
    constexpr size_t kPitch = 5 * 4 + 8;
    // The 0xAB fill is a marker: a decoder that writes past a row's pixels overwrites it.
    std::vector<uint8_t> memory(kPitch * 3, 0xAB);
    // The decoder asks for memory once it knows the picture's size, and the callback answers with
    // the first row and the distance between rows.
    auto rowsFor = [&](int w, int h) -> std::optional<engine::PixelRows> {
        EXPECT_EQ(w, 5);
        EXPECT_EQ(h, 3);
        return engine::PixelRows{memory.data(), kPitch};
    };
    ASSERT_TRUE(engine::PngDecoder().decodeInto(bytes, "sample", rowsFor));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            const uint8_t* p =
                &memory[static_cast<size_t>(y) * kPitch + static_cast<size_t>(x) * 4];
            const Color32 expected = Sample().pixelsTopDown()[static_cast<size_t>(y * 5 + x)];
            EXPECT_EQ((Color32{p[0], p[1], p[2], p[3]}), expected) << x << ", " << y;
        }
        // Offset 20 is the first byte after the row's five pixels, the one an overrun would hit
        // first.
        EXPECT_EQ(memory[static_cast<size_t>(y) * kPitch + 20], 0xAB) << "between rows " << y;
    }
    testing_support::LogCapture log;
    // Returning nullopt is how a caller says it has no room; the decode must then fail and log the
    // picture's name.
    auto none = [](int, int) -> std::optional<engine::PixelRows> { return std::nullopt; };
    EXPECT_FALSE(engine::PngDecoder().decodeInto(bytes, "Atlases/screens", none));
    EXPECT_TRUE(log.contains("Atlases/screens"));
}

TEST(PngFiles, AFileThatCannotBeWrittenOrReadFailsWithALogLineNamingIt) {
    testing_support::TempDir dir;
    testing_support::LogCapture log;
    // The parent folder does not exist, so the file can be neither created nor opened.
    const std::string nowhere = (dir.path() / "no such folder" / "x.png").string();
    EXPECT_FALSE(engine::savePng(Sample(), nowhere));
    EXPECT_TRUE(log.contains(nowhere));
    EXPECT_FALSE(engine::loadPng(nowhere));
    // Three bytes are shorter than a PNG signature. Bytes in memory have no path, so the name
    // passed along is what the log shows.
    EXPECT_FALSE(engine::PngDecoder().decode({'P', 'N', 'G'}, "Levels/3"));
    EXPECT_TRUE(log.contains("Levels/3"));
}

TEST(PngReader, ReadsAWholePictureWithItsAncillaryChunks) {
    const uint8_t brick[4] = {156, 74, 0, 255};
    const std::string comment = "Comment";
    testing_support::Bytes text(comment.begin(), comment.end());
    // A tEXt chunk is a keyword, a zero byte and then the text, which is empty here.
    text.push_back(0);
    auto picture = engine::PngDecoder().decode(
        testing_support::PngPicture(26, 26, brick, testing_support::PngChunk("tEXt", text)), "p");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 26);
    // The far corner is right only if decoding went on to the last row and column.
    EXPECT_EQ(picture->pixel(25, 25), (Color32{156, 74, 0, 255}));
}

// Each of these once hung the game, or had it decode gigabytes before refusing the picture.
TEST(PngReader, APictureThatLiesAboutItselfIsRefusedAtOnce) {
    using namespace testing_support;
    const uint8_t brick[4] = {156, 74, 0, 255};
    struct Case {
        const char* what;
        Bytes bytes;
        engine::ImageLimits limits;
        const char* logged;
    };
    // Empty limits stand for the defaults, whose 8192 x 8192 appears in the expected message. The
    // third case sets its own limit of 26 x 26, which a picture 27 wide breaks by one column. The
    // first case has a chunk of 12 bytes that claims 0x7FFFFF00, so trusting the length would run
    // far past the end.
    const std::vector<Case> cases = {
        {"an ancillary chunk claiming more than the file holds",
         PngPicture(26, 26, brick, PngChunk("tEXt", Bytes(12, 'x'), 0x7FFFFF00)),
         {},
         "cannot be read"},
        {"a header claiming 20000 x 20000",
         PngClaimingSize(20000, 20000),
         {},
         "is 20000 x 20000, larger than the 8192 x 8192"},
        {"a picture over the caller's limit",
         PngPicture(27, 26, brick),
         {26, 26, 26 * 26},
         "is 27 x 26, larger than the 26 x 26"},
        {"a header claiming no pixels", PngClaimingSize(0, 26), {}, "cannot be read"},
        {"a header claiming more data than there is",
         PngClaimingSize(64, 64),
         {},
         "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::LogCapture log;
        EXPECT_FALSE(engine::PngDecoder().decode(c.bytes, "Levels/1", c.limits));
        // On failure the first logged line is printed, or nothing if the log is empty.
        EXPECT_TRUE(log.contains(c.logged)) << (log.lines.empty() ? "" : log.lines[0]);
        EXPECT_TRUE(log.contains("Levels/1"));
    }
}
