/*
 * Loads pictures, texts and raw bytes through Resources from a real folder on disk. Each test
 * writes its files under a temporary root, builds a Resources on that root and asks by a path
 * without extension. Pictures need a decoder handed in by pointer, while texts and bytes load
 * without one. A request that cannot be met gives an empty result, and a log capture has to exist
 * before the load whose line it is asked for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/backend/png/Png.h"
#include "engine/storage/Resources.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldHelpers.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
class ResourceFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root = dir.path();
        fs::create_directories(root / "Levels");
    }
    testing_support::TempDir dir;
    fs::path root;
    // Resources gets only the address, so the decoder lives in the fixture and outlasts each
    // Resources built in a test body.
    const PngDecoder pictures;
};
}  // namespace

TEST_F(ResourceFolder, PicturesAreReadPixelByPixelFromTheBottomRow) {
    Image img(3, 2, {0, 0, 0, 255});
    img.setPixel(0, 0, {255, 0, 255, 255});  // bottom left
    img.setPixel(2, 1, {156, 74, 0, 255});   // top right
    ASSERT_TRUE(savePng(img, (root / "Levels" / "7.png").string()));
    Resources res(root.string(), &pictures);
    auto loaded = res.loadImage("Levels/7");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width(), 3);
    EXPECT_EQ(loaded->height(), 2);
    EXPECT_EQ(loaded->pixel(0, 0), (Color32{255, 0, 255, 255}));
    EXPECT_EQ(loaded->pixel(2, 1), (Color32{156, 74, 0, 255}));
    EXPECT_EQ(loaded->pixel(1, 0), (Color32{0, 0, 0, 255}));
}

TEST_F(ResourceFolder, MissingTruncatedOrForeignResourcesYieldNothingAndALogLine) {
    savePng(Image(26, 26), (root / "Levels" / "1.png").string());
    auto size = fs::file_size(root / "Levels" / "1.png");
    // Half of the file keeps its correct beginning and loses its end, whereas 2.png is wrong from
    // its first byte.
    fs::resize_file(root / "Levels" / "1.png", size / 2);
    std::ofstream(root / "Levels" / "2.png") << "not a picture";
    Resources res(root.string(), &pictures);
    testing_support::LogCapture log;
    EXPECT_FALSE(res.loadImage("Levels/99"));
    EXPECT_TRUE(log.contains("Levels/99"));
    EXPECT_FALSE(res.loadImage("Levels/1"));
    EXPECT_FALSE(res.loadImage("Levels/2"));
    EXPECT_FALSE(res.loadText("Localisation/Klingon"));
    // A path that climbs out of the root and an absolute one both have to give nothing.
    EXPECT_FALSE(res.loadBytes("../../etc/passwd"));
    EXPECT_FALSE(res.loadText("/etc/passwd"));
    EXPECT_FALSE(res.loadText("Levels"));  // a folder is not a text
}

TEST_F(ResourceFolder, WithoutADecoderNoPictureIsReadAndTheLogSaysWhy) {
    ASSERT_TRUE(savePng(Image(26, 26), (root / "Levels" / "1.png").string()));
    Resources res(root.string());
    testing_support::LogCapture log;
    EXPECT_FALSE(res.loadImage("Levels/1"));
    EXPECT_TRUE(log.contains("no picture decoder"));
}

TEST_F(ResourceFolder, TextsAndBytesFindTheirUsualExtensions) {
    fs::create_directories(root / "Localisation");
    std::ofstream(root / "Localisation" / "English.xml") << "<xml/>";
    std::ofstream(root / "ulvexSerializedData.bytes") << "AB";
    Resources res(root.string());
    EXPECT_EQ(res.loadText("Localisation/English"), "<xml/>");
    EXPECT_EQ(res.loadBytes("ulvexSerializedData"), (std::vector<uint8_t>{'A', 'B'}));
}
