#pragma once
// A world for game tests: the shared state fresh, the physics layers set, level pictures
// written from text into a folder of its own, and a small scene that builds a level the
// way the level screen does (a Map with the level's cell templates).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/backend/png/Png.h"
#include "engine/device/Device.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Image.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/world/World.h"
#include "game/ads/UlvexWrapper.h"
#include "game/content/Assets.h"
#include "game/content/Layers.h"
#include "game/content/WorldTemplates.h"
#include "game/world/Loader.h"
#include "game/world/Map.h"
#include "game/world/SharedState.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldHelpers.h"

namespace testing_support {

// One character per cell, rows from the top of the picture as it is viewed:
// '.' empty, '#' brick, '@' steel, 'S' spawn point, 'b' base wall, 'T' trees, 'W' water,
// 'I' ice, 'E' the base's own cells.
inline engine::Color32 CellColour(char c) {
    switch (c) {
        case '#':
            return {156, 74, 0, 255};
        case '@':
            return {188, 188, 188, 255};
        case 'S':
            return {255, 0, 255, 255};
        case 'b':
            return {228, 92, 16, 255};
        case 'T':
            return {0, 148, 0, 255};
        case 'W':
            return {0, 88, 248, 255};
        case 'I':
            return {216, 248, 248, 255};
        case 'E':
            return {255, 216, 0, 255};
        default:
            return {0, 0, 0, 255};
    }
}

// A 26 x 26 level of empty cells, as rows from the top.
inline std::vector<std::string> EmptyLevel() {
    return std::vector<std::string>(26, std::string(26, '.'));
}

// Writes `c` at row `row` (from the bottom) and column `column` of a level given from the top.
inline void Put(std::vector<std::string>& level, int row, int column, char c) {
    level[level.size() - 1 - static_cast<size_t>(row)][static_cast<size_t>(column)] = c;
}

// A sound device that remembers which clips were started.
class HeardSounds : public engine::AudioOutput {
public:
    bool available() const override { return true; }
    int play(const std::string& clip, bool, float) override {
        played.push_back(clip);
        return static_cast<int>(played.size());
    }
    void stop(int) override {}
    void setVoicePaused(int, bool) override {}
    void setVoiceVolume(int, float) override {}
    bool heard(const std::string& clip) const {
        return std::find(played.begin(), played.end(), clip) != played.end();
    }
    std::vector<std::string> played;
};

class GameWorld : public ::testing::Test {
protected:
    GameWorld()
        : resources(dir.path().string(), &pictures), world({&prefs, &resources, &device, &sounds}) {
        game::ResetSharedState();
        game::ResetAds();
        game::layers::Configure(world.physics());
        for (const char* name : {game::art::kBrickPart, game::art::kSteelPart, game::art::kWater}) {
            engine::Sprite s;
            s.name = name;
            s.rect = {0, 0, 16, 16};
            world.graphics().sprites().add(s);
        }
    }
    ~GameWorld() override {
        game::ResetSharedState();
        game::ResetAds();
    }

    // Saves a picture under Levels/<number>.png, rows given from the top.
    void WritePicture(int number, const std::vector<std::string>& rows) {
        int h = static_cast<int>(rows.size()), w = h ? static_cast<int>(rows[0].size()) : 0;
        engine::Image image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixel(x, h - 1 - y,
                               CellColour(rows[static_cast<size_t>(y)][static_cast<size_t>(x)]));
        std::filesystem::create_directories(dir / "Levels");
        ASSERT_TRUE(
            engine::savePng(image, (dir / ("Levels/" + std::to_string(number) + ".png")).string()));
    }

    // Opens a scene with a Map built from the level cell templates, for level `level` of
    // world `worldName`; `extra` adds objects to the scene.
    void OpenLevel(int level, const char* worldName = "1",
                   std::function<void(engine::World&)> extra = {}) {
        game::shared().currWorld = worldName;
        game::shared().currLevel = level;
        world.scenes().add(7, {"test level", [this, extra](engine::World& w) {
                                   field = &w.create("Field");
                                   engine::Object& o = w.create("Map");
                                   auto& loader = o.add<game::Loader>();
                                   loader.blocks = game::LevelBlocks();
                                   auto& map = o.add<game::Map>();
                                   map.loader = engine::refOf(&loader);
                                   map.MapTransform = field->ref();
                                   if (extra) extra(w);
                               }});
        world.loadSceneNow(7);
    }

    // Frames of 1/50 s: one physics step each.
    void Step(int frames = 1) { runFrames(world, frames, 0.02); }
    void RunSeconds(double seconds) { Step(static_cast<int>(seconds / 0.02 + 0.5)); }

    TempDir dir;
    engine::PngDecoder pictures;
    engine::Preferences prefs;
    engine::Resources resources;
    engine::Device device;
    HeardSounds sounds;
    engine::World world;
    engine::Object* field = nullptr;
};

}  // namespace testing_support
