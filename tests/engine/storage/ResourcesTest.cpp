#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/Resources.h"
#include "tests/support/PngBytes.h"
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
};
}  // namespace

TEST_F(ResourceFolder, PicturesAreReadPixelByPixelFromTheBottomRow) {
    Image img(3, 2, {0, 0, 0, 255});
    img.setPixel(0, 0, {255, 0, 255, 255});  // bottom left
    img.setPixel(2, 1, {156, 74, 0, 255});   // top right
    ASSERT_TRUE(img.savePng((root / "Levels" / "7.png").string()));
    Resources res(root.string());
    auto loaded = res.loadImage("Levels/7");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width(), 3);
    EXPECT_EQ(loaded->height(), 2);
    EXPECT_EQ(loaded->pixel(0, 0), (Color32{255, 0, 255, 255}));
    EXPECT_EQ(loaded->pixel(2, 1), (Color32{156, 74, 0, 255}));
    EXPECT_EQ(loaded->pixel(1, 0), (Color32{0, 0, 0, 255}));
}

TEST(PngReader, ReadsAWholePictureWithItsAncillaryChunks) {
    const uint8_t brick[4] = {156, 74, 0, 255};
    const std::string comment = "Comment";
    testing_support::Bytes text(comment.begin(), comment.end());
    text.push_back(0);
    auto picture = Image::decode(
        testing_support::PngPicture(26, 26, brick, testing_support::PngChunk("tEXt", text)), "p");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 26);
    EXPECT_EQ(picture->pixel(25, 25), (Color32{156, 74, 0, 255}));
}

// Each of these once hung the game, or had it decode gigabytes before refusing the picture.
TEST(PngReader, APictureThatLiesAboutItselfIsRefusedAtOnce) {
    using namespace testing_support;
    const uint8_t brick[4] = {156, 74, 0, 255};
    struct Case {
        const char* what;
        Bytes bytes;
        ImageLimits limits;
        const char* logged;
    };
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
        EXPECT_FALSE(Image::decode(c.bytes, "Levels/1", c.limits));
        EXPECT_TRUE(log.contains(c.logged)) << (log.lines.empty() ? "" : log.lines[0]);
        EXPECT_TRUE(log.contains("Levels/1"));
    }
}

TEST_F(ResourceFolder, MissingTruncatedOrForeignResourcesYieldNothingAndALogLine) {
    Image(26, 26).savePng((root / "Levels" / "1.png").string());
    auto size = fs::file_size(root / "Levels" / "1.png");
    fs::resize_file(root / "Levels" / "1.png", size / 2);
    std::ofstream(root / "Levels" / "2.png") << "not a picture";
    Resources res(root.string());
    testing_support::LogCapture log;
    EXPECT_FALSE(res.loadImage("Levels/99"));
    EXPECT_TRUE(log.contains("Levels/99"));
    EXPECT_FALSE(res.loadImage("Levels/1"));
    EXPECT_FALSE(res.loadImage("Levels/2"));
    EXPECT_FALSE(res.loadText("Localisation/Klingon"));
    EXPECT_FALSE(res.loadBytes("../../etc/passwd"));
    EXPECT_FALSE(res.loadText("/etc/passwd"));
    EXPECT_FALSE(res.loadText("Levels"));  // a folder is not a text
}

TEST_F(ResourceFolder, TextsAndBytesFindTheirUsualExtensions) {
    fs::create_directories(root / "Localisation");
    std::ofstream(root / "Localisation" / "English.xml") << "<xml/>";
    std::ofstream(root / "ulvexSerializedData.bytes") << "AB";
    Resources res(root.string());
    EXPECT_EQ(res.loadText("Localisation/English"), "<xml/>");
    EXPECT_EQ(res.loadBytes("ulvexSerializedData"), (std::vector<uint8_t>{'A', 'B'}));
}
