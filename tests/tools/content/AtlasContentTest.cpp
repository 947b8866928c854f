// The packed atlases of this build: every sprite the game asks for, at its size.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "engine/render/Sprite.h"
#include "tools/content/Raster.h"

using namespace tools;

namespace {

const std::string kAtlases = std::string(BRICKFIRE_ASSET_DIR) + "/Atlases/";

std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Size {
    int w, h;
};

// Art sizes; the packer doubles every art pixel.
std::map<std::string, Size> expectedSprites() {
    std::map<std::string, Size> sizes;
    for (int i = 1; i <= 4; ++i) {
        sizes["tank_player_" + std::to_string(i)] = {64, 32};
        sizes["tank_enemy_" + std::to_string(i)] = {64, 32};
    }
    for (int i = 1; i <= 5; ++i)
        sizes["cartridge_" + std::to_string(i)] = {48, 56};
    for (const char* c : {"base", "destroy", "helmet", "life", "timestop", "star"})
        sizes[std::string("bonus_") + c] = {32, 32};
    for (char c : std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ .,:;!?-+%'/()"))
        sizes["font_" + std::to_string(static_cast<int>(c))] = {6, 8};
    for (const char* d : {"up", "down", "left", "right"}) {
        sizes[std::string("stick_") + d] = {64, 64};
        sizes[std::string("stick_") + d + "_big"] = {96, 96};
    }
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

std::map<std::string, Size> expectedScreens() {
    return {{"splash_en", {640, 360}},      {"splash_ru", {640, 360}},
            {"consent_panel", {400, 240}},  {"console_plate", {200, 200}},
            {"console_screen", {440, 440}}, {"console_screen_big", {440, 440}},
            {"console_edge_light", {2, 2}}, {"console_edge_dark", {2, 2}},
            {"console_screw", {12, 12}},    {"console_name", {110, 40}},
            {"console_light_on", {8, 8}},   {"console_light_off", {8, 8}},
            {"console_speaker", {84, 44}},  {"menu_field", {560, 320}}};
}

// Reads one atlas: its manifest through the engine's own reader, and its texture.
class AtlasFixture : public testing::TestWithParam<std::string> {
protected:
    void load(const std::string& atlas) {
        ASSERT_TRUE(library.parseAtlas(atlas, readText(kAtlases + atlas + ".atlas")));
        auto loaded = Raster::loadPng(kAtlases + atlas + ".png");
        ASSERT_TRUE(loaded);
        texture = *loaded;
    }
    const engine::Sprite& sprite(const std::string& name) {
        const engine::Sprite* s = library.find(name);
        static const engine::Sprite none{};
        return s ? *s : none;
    }
    engine::SpriteLibrary library;
    Raster texture;
};

class AtlasContent : public AtlasFixture {
protected:
    void SetUp() override { load(GetParam()); }
};

class ConsoleScreen : public AtlasFixture {
protected:
    void SetUp() override { load("screens"); }
};

}  // namespace

TEST_P(AtlasContent, HoldsEverySpriteAtItsSizeInsideTheTexture) {
    auto expected = GetParam() == "sprites" ? expectedSprites() : expectedScreens();
    for (const auto& [name, size] : expected) {
        const engine::Sprite* s = library.find(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->rect.w, size.w * 2) << name;
        EXPECT_EQ(s->rect.h, size.h * 2) << name;
        EXPECT_EQ(s->texture, "Atlases/" + GetParam()) << name;
        EXPECT_LE(s->rect.x + s->rect.w, texture.width()) << name;
        EXPECT_LE(s->rect.y + s->rect.h, texture.height()) << name;
    }
    if (GetParam() == "sprites") {
        EXPECT_LE(texture.width(), 2048);
        EXPECT_LE(texture.height(), 2048);
    }
}

TEST_P(AtlasContent, SpritesKeepTwoPixelsApart) {
    std::ifstream in(kAtlases + GetParam() + ".atlas");
    std::vector<engine::RectI> rects;
    for (std::string line; std::getline(in, line);) {
        std::istringstream f(line);
        std::string kind, name;
        engine::RectI r;
        if (f >> kind >> name >> r.x >> r.y >> r.w >> r.h && kind == "sprite") rects.push_back(r);
    }
    ASSERT_FALSE(rects.empty());
    for (size_t a = 0; a < rects.size(); ++a) {
        for (size_t b = a + 1; b < rects.size(); ++b) {
            const auto &p = rects[a], &q = rects[b];
            bool apart = p.x + p.w + 2 <= q.x || q.x + q.w + 2 <= p.x || p.y + p.h + 2 <= q.y ||
                         q.y + q.h + 2 <= p.y;
            EXPECT_TRUE(apart) << "sprites " << a << " and " << b;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Atlases, AtlasContent, testing::Values("sprites", "screens"));

// The field shows through the bezel's hole, 832 x 832 texture pixels (one a world unit):
// exactly the 26 cells between the borders that stop the tanks and bullets. The big layout's
// bezel stands 70 units left of its hole, so that the field moves right with the camera.
TEST_P(ConsoleScreen, HasItsHoleExactlyWhereTheFieldIs) {
    const engine::Sprite& s = sprite(GetParam());
    ASSERT_EQ(s.rect.w, 880);
    ASSERT_EQ(s.rect.h, 880);
    Raster bezel = texture.crop(s.rect.x, s.rect.y, s.rect.w, s.rect.h);
    const int hole = 24, side = 832;
    for (auto [x, y] : {std::pair{hole, hole},
                        {hole + side - 1, hole},
                        {hole, hole + side - 1},
                        {hole + side - 1, hole + side - 1},
                        {440, 440}})
        EXPECT_EQ(bezel.at(x, y).a, 0) << x << ", " << y;
    for (auto [x, y] : {std::pair{hole - 1, 440},
                        {440, hole - 1},
                        {hole + side, 440},
                        {440, hole + side},
                        {0, 0},
                        {879, 879}})
        EXPECT_EQ(bezel.at(x, y).a, 255) << x << ", " << y;
    const float holeFromPivot = 440 - s.pivot.x * 880;
    EXPECT_NEAR(holeFromPivot, GetParam() == "console_screen" ? 0 : 70, 0.5f);
    EXPECT_FLOAT_EQ(s.pivot.y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Bezels, ConsoleScreen,
                         testing::Values("console_screen", "console_screen_big"),
                         [](const auto& param) { return param.param; });
