/*
 * Checks how text becomes textures: which font file serves which characters, how lines stack, when
 * the fallback font is opened or fetched, and how long a rendered text stays cached. Each test
 * gives the renderer a small SoftwareTarget and a FontFinder, either the standard one or one
 * limited to a temporary folder, so the test decides which fonts exist. Results are judged by
 * block sizes, pixels, log lines and the renderer's own counters.
 */
#include "engine/backend/sdl/SdlTextRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "SoftwareTarget.h"

namespace {

using engine::FontFinder;
using engine::SdlTextRenderer;

// Three tests skip when this file isn't installed, because they link to it, hand it out or compare
// texts that need it.
constexpr const char* kCjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// A rendered text's pixels, drawn white over black.
std::vector<engine::Color32> PixelsOf(const SdlTextRenderer::Block& block) {
    // The target has the block's own size, so the copy below, given no rectangles, fills it
    // without scaling.
    enginetest::SoftwareTarget target(block.width, block.height);
    SDL_SetRenderDrawColor(target.renderer(), 0, 0, 0, 255);
    SDL_RenderClear(target.renderer());
    SDL_RenderCopy(target.renderer(), block.texture, nullptr, nullptr);
    std::vector<engine::Color32> pixels;
    for (int y = 0; y < block.height; ++y)
        for (int x = 0; x < block.width; ++x)
            pixels.push_back(target.pixel(x, y));
    return pixels;
}

TEST(SdlTextRenderer, CharactersTheFirstFontLacksComeFromTheFallback) {
    enginetest::SoftwareTarget target(8, 8);
    SdlTextRenderer texts(target.renderer(), FontFinder::standard());
    ASSERT_TRUE(texts.hasFont());
    const SdlTextRenderer::Block* latin = texts.render("Brickfire", "sans", 32, 0);
    ASSERT_NE(latin, nullptr);
    // Copied out, so the last check doesn't depend on how long the block lives through the later
    // renders.
    int latinHeight = latin->height;
    // Each Chinese character is about a square em wide; DejaVu's empty box is far narrower.
    const SdlTextRenderer::Block* chinese = texts.render("坦克大战", "sans", 32, 0);
    ASSERT_NE(chinese, nullptr);
    // Four characters at size 32, each allowed to be as narrow as 28, make at least 112.
    EXPECT_GE(chinese->width, 4 * 28);
    const SdlTextRenderer::Block* mixed = texts.render("Ok 坦克", "mono", 32, 0);
    ASSERT_NE(mixed, nullptr);
    // Two Chinese characters at 28 and two Latin letters at 15 make 86; the space is left out of
    // the sum.
    EXPECT_GE(mixed->width, 2 * 28 + 2 * 15);
    EXPECT_GE(mixed->height, latinHeight);
}

TEST(SdlTextRenderer, LinesAreStacked) {
    enginetest::SoftwareTarget target(8, 8);
    SdlTextRenderer texts(target.renderer(), FontFinder::standard());
    int one = texts.render("Level", "sans", 20, 0)->height;
    int three = texts.render("Level\n\nStart", "sans", 20, -1)->height;
    // The empty middle line must take up height too: "Level" and "Start" alone would come to only
    // about twice one line.
    EXPECT_GT(three, 2 * one);
}

TEST(SdlTextRenderer, WithoutAnyFontTextsAreLeftOutWithALogLine) {
    enginetest::TempFolder empty;
    enginetest::SoftwareTarget target(8, 8);
    enginetest::LogCapture log;
    SdlTextRenderer texts(target.renderer(), FontFinder({empty.path()}));
    EXPECT_FALSE(texts.hasFont());
    // Without a font the result is a null pointer, not an empty block, so a caller has to check
    // before it draws.
    EXPECT_EQ(texts.render("Score", "sans", 20, 0), nullptr);
    EXPECT_TRUE(log.contains("DejaVuSans.ttf"));
}

TEST(SdlTextRenderer, AMissingFontIsReplacedByTheFallbackFont) {
    if (!std::filesystem::exists(kCjkFont)) GTEST_SKIP() << "no " << kCjkFont;
    enginetest::TempFolder fonts;
    std::filesystem::create_symlink(kCjkFont, fonts.path() + "/wqy-microhei.ttc");
    enginetest::SoftwareTarget target(8, 8);
    enginetest::LogCapture log;
    SdlTextRenderer texts(target.renderer(), FontFinder({fonts.path()}));
    EXPECT_TRUE(texts.hasFont());
    // Counted before any render: the missing font is reported once, while the renderer is being
    // built.
    EXPECT_EQ(log.count("DejaVuSans.ttf not found"), 1u);
    EXPECT_NE(texts.render("Score 坦克", "sans", 20, 0), nullptr);
    EXPECT_NE(texts.render("Score", "mono", 20, 0), nullptr);
}

// The browser build downloads the Chinese font only for a text that needs it, once.
TEST(SdlTextRenderer, AFallbackNoFolderHoldsIsFetchedWhenATextFirstNeedsIt) {
    if (!std::filesystem::exists(kCjkFont)) GTEST_SKIP() << "no " << kCjkFont;
    std::optional<std::string> sans = FontFinder::standard().find("DejaVuSans.ttf");
    if (!sans) GTEST_SKIP() << "no DejaVuSans.ttf";
    enginetest::TempFolder fonts;
    // Only the first font is in the folder, so a search for the fallback finds nothing there and
    // goes on to the finder's callback.
    std::filesystem::create_symlink(*sans, fonts.path() + "/DejaVuSans.ttf");
    for (bool fetchable : {true, false}) {
        // Declared before the finder, whose callback counts through a reference, and back at 0 for
        // each pass.
        int fetches = 0;
        FontFinder finder({fonts.path()}, [&](const std::string& name) {
            ++fetches;
            EXPECT_EQ(name, "wqy-microhei.ttc");
            return fetchable ? std::optional<std::string>(kCjkFont) : std::nullopt;
        });
        enginetest::SoftwareTarget target(8, 8);
        enginetest::LogCapture log;
        SdlTextRenderer texts(target.renderer(), finder);
        EXPECT_EQ(log.count("Chinese texts show empty boxes"), 0u);
        ASSERT_NE(texts.render("Score 100", "sans", 32, 0), nullptr);
        EXPECT_EQ(fetches, 0);
        const SdlTextRenderer::Block* chinese = texts.render("坦克大战", "sans", 32, 0);
        // A block comes back even in the pass where the fetch fails; only its characters are
        // missing.
        ASSERT_NE(chinese, nullptr);
        EXPECT_EQ(fetches, 1);
        EXPECT_EQ(texts.hasFallbackFont(), fetchable);
        if (fetchable) {
            EXPECT_GE(chinese->width, 4 * 28);
        }
        EXPECT_EQ(log.count("Chinese texts show empty boxes"), fetchable ? 0u : 1u);
        // A new text at a new size can't come from the cache, so the fonts are asked again. A
        // failed fetch has to be remembered just as a good one is.
        texts.render("大战", "sans", 20, 0);
        EXPECT_EQ(fetches, 1) << "fetched again";
    }
}

// One face a font file, sized for each text: a text comes out as from a face opened at its
// size, whatever sizes came before it, and the fallback is opened only when a text needs it.
TEST(SdlTextRenderer, ATextLooksTheSameWhateverSizesCameBefore) {
    if (!std::filesystem::exists(kCjkFont)) GTEST_SKIP() << "no " << kCjkFont;
    struct Case {
        const char* text;
        const char* font;
        int size;
    };
    // Sizes go up and down and texts return at another size, such as "Select level" at 26 and
    // later 14, so a size left over from an earlier case would show.
    const std::vector<Case> cases = {
        {"Select level", "sans", 26}, {"Change world", "sans", 21}, {"Play", "sans", 22},
        {"Score 100", "mono", 18},    {"Ok 坦克", "sans", 20},      {"Select level", "sans", 14},
        {"Drive\nFire", "sans", 26},  {"坦克大战", "mono", 22},     {"Play", "sans", 21},
    };
    enginetest::SoftwareTarget target(8, 8);
    SdlTextRenderer shared(target.renderer(), FontFinder::standard());
    const SdlTextRenderer::Block* latin = shared.render("Brickfire", "sans", 40, 0);
    ASSERT_NE(latin, nullptr);
    EXPECT_EQ(shared.openFontCount(), 1u) << "the fallback opened for a text that needs none";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.size));
        // Built anew for each case, so no other size has touched its faces.
        SdlTextRenderer fresh(target.renderer(), FontFinder::standard());
        const SdlTextRenderer::Block* expected = fresh.render(c.text, c.font, c.size, 0);
        const SdlTextRenderer::Block* got = shared.render(c.text, c.font, c.size, 0);
        ASSERT_NE(expected, nullptr);
        ASSERT_NE(got, nullptr);
        ASSERT_EQ(got->width, expected->width);
        ASSERT_EQ(got->height, expected->height);
        // The pixels are rows laid end to end with no width of their own, so they mean the same
        // only after the sizes above matched.
        EXPECT_EQ(PixelsOf(*got), PixelsOf(*expected));
    }
    // One face each for sans, mono and the fallback, however many sizes were drawn.
    EXPECT_LE(shared.openFontCount(), 3u) << "a face opened for each size";
}

TEST(SdlTextRenderer, TextsUnusedForAWhileAreDroppedAndRenderedAgain) {
    enginetest::SoftwareTarget target(8, 8);
    SdlTextRenderer texts(target.renderer(), FontFinder::standard());
    texts.render("once", "sans", 16, 0);
    // "once" isn't asked for again in here, so it passes the keeping time with 60 frames to spare.
    for (uint64_t f = 0; f < SdlTextRenderer::kKeepFrames + 60; ++f) {
        texts.render("every frame", "sans", 16, 0);
        texts.endFrame();
    }
    EXPECT_EQ(texts.cachedCount(), 1u);
    // One render for "once" and one for "every frame", which came from the cache after its first
    // frame.
    EXPECT_EQ(texts.renderCount(), 2u);
    texts.render("once", "sans", 16, 0);
    texts.render("once", "sans", 17, 0);  // another size is another text
    // The dropped "once" is the third render and its size 17 the fourth.
    EXPECT_EQ(texts.renderCount(), 4u);
}

}  // namespace
