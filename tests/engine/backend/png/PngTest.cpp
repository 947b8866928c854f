#include <gtest/gtest.h>

#include <filesystem>

#include "engine/backend/png/Png.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldHelpers.h"

using engine::Color32;
using engine::Image;

namespace {

// A picture whose every pixel differs, with see-through and half see-through ones: what a
// sprite atlas holds.
Image Sample() {
    Image image(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y,
                           {static_cast<uint8_t>(40 * x), static_cast<uint8_t>(80 * y),
                            static_cast<uint8_t>(7 + x * y), static_cast<uint8_t>(255 - 60 * x)});
    return image;
}

}  // namespace

TEST(PngFiles, APictureReadsBackAsItWasWrittenAlphaAndRowOrderIncluded) {
    testing_support::TempDir dir;
    const std::string file = (dir.path() / "sample.png").string();
    const Image written = Sample();
    ASSERT_TRUE(engine::savePng(written, file));
    auto read = engine::loadPng(file);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->width(), 5);
    ASSERT_EQ(read->height(), 3);
    EXPECT_EQ(read->pixelsTopDown(), written.pixelsTopDown());
    EXPECT_EQ(read->pixel(4, 0), (Color32{160, 0, 7, 15}));  // bottom right
}

TEST(PngFiles, AFileThatCannotBeWrittenOrReadFailsWithALogLineNamingIt) {
    testing_support::TempDir dir;
    testing_support::LogCapture log;
    const std::string nowhere = (dir.path() / "no such folder" / "x.png").string();
    EXPECT_FALSE(engine::savePng(Sample(), nowhere));
    EXPECT_TRUE(log.contains(nowhere));
    EXPECT_FALSE(engine::loadPng(nowhere));
    EXPECT_FALSE(engine::PngDecoder().decode({'P', 'N', 'G'}, "Levels/3"));
    EXPECT_TRUE(log.contains("Levels/3"));
}
