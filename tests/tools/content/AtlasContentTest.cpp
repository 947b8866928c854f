// The packed atlases of this build: every sprite the game asks for, at its size.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "engine/render/Sprite.h"
#include "tools/content/Raster.h"

using namespace tools;

namespace {

// Ends in a slash, so that an atlas or page name can be added directly.
const std::string kAtlases = std::string(BRICKFIRE_ASSET_DIR) + "/Atlases/";

// A file that cannot be opened reads as an empty string; the caller has to notice.
std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// In art pixels, half of what the packed rectangle measures.
struct Size {
    int w, h;
};

// Art sizes; the packer doubles every art pixel.
std::map<std::string, Size> expectedSprites() {
    // The numbered and lettered families are filled in by loops, the single pictures by one list
    // at the end. The test only looks these names up, so a sprite in the atlas that is not listed
    // here goes unnoticed.
    std::map<std::string, Size> sizes;
    for (int i = 1; i <= 4; ++i) {
        sizes["tank_player_" + std::to_string(i)] = {64, 32};
        sizes["tank_enemy_" + std::to_string(i)] = {64, 32};
    }
    for (int i = 1; i <= 5; ++i)
        sizes["cartridge_" + std::to_string(i)] = {48, 56};
    for (const char* c : {"base", "destroy", "helmet", "life", "timestop", "star"})
        sizes[std::string("bonus_") + c] = {32, 32};
    // Glyphs are named by character code: "A" is font_65 and the space font_32. A character added
    // to the font needs adding here to be checked.
    for (char c : std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ .,:;!?-+%'/()"))
        sizes["font_" + std::to_string(static_cast<int>(c))] = {6, 8};
    for (const char* d : {"up", "down", "left", "right"}) {
        sizes[std::string("stick_") + d] = {64, 64};
        sizes[std::string("stick_") + d + "_big"] = {96, 96};
    }
    // insert keeps an entry that is already there, so a name repeated from the loops above would
    // keep the loop's size.
    sizes.insert({{"bullet", {4, 4}},
                  {"brick_part", {8, 8}},
                  {"steel_part", {8, 8}},
                  {"water", {16, 16}},
                  {"ice", {16, 16}},
                  {"trees", {16, 16}},
                  {"eagle", {32, 32}},
                  {"eagle_fallen", {32, 32}},
                  {"release", {128, 32}},
                  {"shield", {64, 32}},
                  {"blow_wall", {48, 16}},
                  {"blow_tank", {128, 32}},
                  {"blow_player", {128, 32}},
                  {"spawn_sparkle", {192, 32}},
                  {"hud_enemy", {8, 8}},
                  {"hud_life", {8, 8}},
                  {"hud_flag", {16, 16}},
                  {"stick_bg", {64, 64}},
                  {"stick_knob", {24, 24}},
                  {"stick_bg_big", {96, 96}},
                  {"stick_knob_big", {36, 36}},
                  {"fire_button", {48, 48}},
                  {"fire_button_pressed", {48, 48}},
                  {"fire_button_big", {72, 72}},
                  {"fire_button_big_pressed", {72, 72}},
                  {"fire2_button", {48, 48}},
                  {"fire2_button_pressed", {48, 48}},
                  {"fire2_button_big", {72, 72}},
                  {"fire2_button_big_pressed", {72, 72}},
                  {"menu_entry", {260, 35}},
                  {"menu_entry_pressed", {260, 35}},
                  {"menu_choice", {100, 35}},
                  {"menu_choice_pressed", {100, 35}},
                  {"menu_question", {300, 120}},
                  {"level_open", {45, 45}},
                  {"level_open_pressed", {45, 45}},
                  {"level_locked", {45, 45}},
                  {"hint_panel", {220, 150}},
                  {"cartridge_shell", {120, 150}},
                  {"pause_button", {24, 24}},
                  {"pause_button_pressed", {24, 24}},
                  {"menu_button", {24, 24}},
                  {"menu_button_pressed", {24, 24}},
                  {"pause_button_big_pressed", {36, 36}},
                  {"menu_button_big_pressed", {36, 36}},
                  {"curtain", {16, 16}},
                  {"loading", {64, 16}},
                  {"panel", {32, 32}},
                  {"button", {64, 16}},
                  {"button_pressed", {64, 16}},
                  {"letter_brick", {16, 16}},
                  {"letter_gold", {16, 16}},
                  {"tally_arrow", {12, 12}},
                  {"tally_rule", {8, 2}},
                  {"tally_backdrop", {2, 2}},
                  {"loading_still", {16, 16}},
                  {"menu_logo", {112, 34}},
                  {"menu_title", {110, 22}},
                  {"menu_bar", {32, 44}},
                  {"menu_screen", {24, 24}},
                  {"menu_panel", {24, 24}},
                  {"menu_arrow_left", {24, 40}},
                  {"menu_arrow_right", {24, 40}},
                  {"menu_exit_button", {24, 24}},
                  {"icon_sound", {16, 16}},
                  {"icon_vibro", {16, 16}},
                  {"icon_star", {16, 16}}});
    return sizes;
}

// Art pixels again: a splash screen of 640 x 360 is expected as 1280 x 720 on its page.
std::map<std::string, Size> expectedScreens() {
    return {{"splash_en", {640, 360}},      {"splash_ru", {640, 360}},
            {"consent_panel", {400, 240}},  {"console_plate", {200, 200}},
            {"console_screen", {440, 440}}, {"console_screen_big", {440, 440}},
            {"console_edge_light", {2, 2}}, {"console_edge_dark", {2, 2}},
            {"console_screw", {12, 12}},    {"console_name", {110, 40}},
            {"console_light_on", {8, 8}},   {"console_light_off", {8, 8}},
            {"console_speaker", {84, 44}},  {"menu_field", {560, 320}}};
}

// Reads one atlas: its manifest through the engine's own reader, and its pages.
class AtlasFixture : public testing::TestWithParam<std::string> {
protected:
    // A failed ASSERT returns only from this function, but as SetUp calls it, gtest then skips the
    // test body, and no test runs on a half-read library.
    void load(const std::string& atlas) {
        ASSERT_TRUE(library.parseAtlas(atlas, readText(kAtlases + atlas + ".atlas")));
    }
    // A missing name gives an empty sprite instead of null, so callers check its size before they
    // use its page.
    const engine::Sprite& sprite(const std::string& name) {
        const engine::Sprite* s = library.find(name);
        static const engine::Sprite none{};
        return s ? *s : none;
    }
    // The page a sprite is on ("Atlases/screens_console_plate": screens_console_plate.png).
    const Raster& page(const engine::Sprite& s) {
        // Pages are decoded on first use and kept for the length of one test. The returned
        // reference stays valid as more pages are added, since a std::map does not move its
        // entries.
        auto it = pages.find(s.texture);
        if (it == pages.end()) {
            // Drops the 8 characters of "Atlases/", which kAtlases already contains. A shorter
            // texture name would make substr throw, so the sprite has to be a real one.
            auto loaded = Raster::loadPng(kAtlases + s.texture.substr(8) + ".png");
            // A page that fails to load is stored as an empty raster; the caller tests empty() to
            // tell.
            it = pages.emplace(s.texture, loaded.value_or(Raster{})).first;
        }
        return it->second;
    }
    engine::SpriteLibrary library;
    std::map<std::string, Raster> pages;
};

// The parameter is the atlas name, which also picks the table of expected sizes.
class AtlasContent : public AtlasFixture {
protected:
    void SetUp() override { load(GetParam()); }
};

// The parameter is the name of a bezel sprite, not of an atlas, so the atlas is fixed here.
class ConsoleScreen : public AtlasFixture {
protected:
    void SetUp() override { load("screens"); }
};

}  // namespace

// Goes through the expected names, not the manifest: each must exist, have twice its art size and
// lie within a page that can be decoded. A missing sprite or unreadable page ends the test,
// because the checks after it need both.
TEST_P(AtlasContent, HoldsEverySpriteAtItsSizeInsideItsPage) {
    auto expected = GetParam() == "sprites" ? expectedSprites() : expectedScreens();
    const std::string shared = "Atlases/" + GetParam();
    for (const auto& [name, size] : expected) {
        const engine::Sprite* s = library.find(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->rect.w, size.w * 2) << name;
        EXPECT_EQ(s->rect.h, size.h * 2) << name;
        // A sprite is either on the atlas's shared page or on a page that carries its own name,
        // such as "Atlases/screens_console_plate".
        EXPECT_TRUE(s->texture == shared || s->texture == shared + "_" + name) << s->texture;
        const Raster& texture = page(*s);
        ASSERT_FALSE(texture.empty()) << s->texture;
        EXPECT_LE(s->rect.x + s->rect.w, texture.width()) << name;
        EXPECT_LE(s->rect.y + s->rect.h, texture.height()) << name;
        if (GetParam() == "sprites") {
            // The small sprites share one page; a picture of 128 x 128 or more has its own.
            const bool large = s->rect.w * s->rect.h >= 128 * 128;
            EXPECT_EQ(s->texture, large ? shared + "_" + name : shared) << name;
            EXPECT_LE(texture.width(), 2048);
            EXPECT_LE(texture.height(), 2048);
        }
    }
}

// Reads the manifest's lines directly, so that sprites missing from the expected tables are
// compared as well.
TEST_P(AtlasContent, SpritesOnOnePageKeepTwoPixelsApart) {
    std::ifstream in(kAtlases + GetParam() + ".atlas");
    std::vector<std::pair<std::string, engine::RectI>> rects;
    std::string texture;
    for (std::string line; std::getline(in, line);) {
        std::istringstream f(line);
        std::string kind, name;
        engine::RectI r;
        // Skips blank lines, which have no first word.
        if (!(f >> kind)) continue;
        // A texture line holds for the sprite lines after it, until the next texture line.
        if (kind == "texture") f >> texture;
        // A sprite line whose name or four numbers cannot be read is left out of the comparison.
        if (kind == "sprite" && f >> name >> r.x >> r.y >> r.w >> r.h)
            rects.push_back({texture, r});
    }
    // Without this, a missing or empty manifest would leave nothing to compare and the test would
    // pass.
    ASSERT_FALSE(rects.empty());
    for (size_t a = 0; a < rects.size(); ++a) {
        for (size_t b = a + 1; b < rects.size(); ++b) {
            if (rects[a].first != rects[b].first) continue;
            const auto &p = rects[a].second, &q = rects[b].second;
            // A gap of two pixels on one axis is enough. A sprite at x 0 and 16 wide needs its
            // neighbour on the right at x 18 or more, unless they are already apart vertically.
            bool apart = p.x + p.w + 2 <= q.x || q.x + q.w + 2 <= p.x || p.y + p.h + 2 <= q.y ||
                         q.y + q.h + 2 <= p.y;
            // The numbers are positions among the sprite lines read, counted from 0.
            EXPECT_TRUE(apart) << "sprites " << a << " and " << b;
        }
    }
}

// The level screen draws the console (with one of its bezels) and nothing else of the screens
// atlas: its pages hold little besides, so that the level opens without decoding the splash
// screens or the menu's field.
TEST_P(ConsoleScreen, ItsPagesHoldLittleBesidesTheConsole) {
    // Pixels the console uses on each page. Keyed by texture, so a page that several pieces share
    // is counted once when the decoded sizes are added up.
    std::map<std::string, long long> consolePixels;
    for (const std::string& name :
         {GetParam(), std::string("console_plate"), std::string("console_edge_light"),
          std::string("console_edge_dark"), std::string("console_screw"),
          std::string("console_name"), std::string("console_light_on"),
          std::string("console_light_off"), std::string("console_speaker")}) {
        const engine::Sprite& s = sprite(name);
        // Stops at a missing sprite before its empty texture name can reach page().
        ASSERT_GT(s.rect.w, 0) << name;
        // Widened before multiplying, so that the product is not computed as an int.
        consolePixels[s.texture] += static_cast<long long>(s.rect.w) * s.rect.h;
    }
    long long decoded = 0, drawn = 0;
    for (const auto& [texture, used] : consolePixels) {
        // page() looks only at the texture name, so a sprite with nothing else set is enough to
        // fetch the page.
        engine::Sprite onPage;
        onPage.texture = texture;
        const Raster& p = page(onPage);
        ASSERT_FALSE(p.empty()) << texture;
        decoded += static_cast<long long>(p.width()) * p.height();
        drawn += used;
    }
    // At the expected sizes the pieces come to 967,904 pixels, of which the bezel is 774,400, so
    // their pages may hold up to 1,935,808. Both splash screens, at 921,600 each, would break that
    // limit if they shared a page with the console.
    EXPECT_LE(decoded, drawn * 2) << "the console's pages hold other screens' pictures";
}

// The values are used both as manifest file names and as the prefix of the page names.
INSTANTIATE_TEST_SUITE_P(Atlases, AtlasContent, testing::Values("sprites", "screens"));

// The field shows through the bezel's hole, 832 x 832 texture pixels (one a world unit):
// exactly the 26 cells between the borders that stop the tanks and bullets. The big layout's
// bezel stands 70 units left of its hole, so that the field moves right with the camera.
TEST_P(ConsoleScreen, HasItsHoleExactlyWhereTheFieldIs) {
    const engine::Sprite& s = sprite(GetParam());
    // The probe points below are fixed for a bezel of 880 x 880, which is 24 + 832 + 24, so
    // another size ends the test here.
    ASSERT_EQ(s.rect.w, 880);
    ASSERT_EQ(s.rect.h, 880);
    // Cutting the bezel out makes the coordinates below count from its own corner, wherever it
    // lies on the page.
    Raster bezel = page(s).crop(s.rect.x, s.rect.y, s.rect.w, s.rect.h);
    const int hole = 24, side = 832;
    // The four corner pixels of the hole and its middle must be fully clear. The last pixel inside
    // is 24 + 832 - 1 = 855, so a hole that is one pixel short at a corner is found.
    for (auto [x, y] : {std::pair{hole, hole},
                        {hole + side - 1, hole},
                        {hole, hole + side - 1},
                        {hole + side - 1, hole + side - 1},
                        {440, 440}})
        EXPECT_EQ(bezel.at(x, y).a, 0) << x << ", " << y;
    // The pixels just outside the hole, at 23 and 856 halfway along each side, and two outer
    // corners must be fully opaque. Together with the points above, this pins the hole's edges to
    // the pixel.
    for (auto [x, y] : {std::pair{hole - 1, 440},
                        {440, hole - 1},
                        {hole + side, 440},
                        {440, hole + side},
                        {0, 0},
                        {879, 879}})
        EXPECT_EQ(bezel.at(x, y).a, 255) << x << ", " << y;
    // The hole's middle is 24 + 416 = 440, the same as the sprite's, so this is how far the hole
    // lies right of the pivot. A pivot at 0.5 gives 0; the big bezel needs 370 / 880, about 0.42,
    // to give 70.
    const float holeFromPivot = 440 - s.pivot.x * 880;
    EXPECT_NEAR(holeFromPivot, GetParam() == "console_screen" ? 0 : 70, 0.5f);
    EXPECT_FLOAT_EQ(s.pivot.y, 0.5f);
}

// The last argument names each test after its bezel instead of a number. gtest allows only
// letters, digits and underscores in such names, which a new value must keep to.
INSTANTIATE_TEST_SUITE_P(Bezels, ConsoleScreen,
                         testing::Values("console_screen", "console_screen_big"),
                         [](const auto& param) { return param.param; });
