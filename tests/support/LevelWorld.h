#pragma once
// A world for the game's tests: the shared state fresh, the physics layers set, a level
// grid written as text, and helpers to place the player and run the clock.

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/physics/TriggerBox.h"
#include "engine/world/World.h"
#include "game/bonuses/BonusStats.h"
#include "game/content/Layers.h"
#include "game/world/SharedState.h"
#include "tests/support/GridText.h"
#include "tests/support/WorldHelpers.h"

namespace testing_support {

class LevelWorld {
public:
    LevelWorld() {
        engine::log::setLevel(engine::log::Level::Warning);
        game::ResetSharedState();
        game::shared().LevelSelected = true;  // a level in play, not the level chooser
        game::ResetBonusStats();
        game::layers::Configure(world.physics());
    }
    ~LevelWorld() {
        game::ResetSharedState();
        engine::log::setLevel(engine::log::Level::Info);
    }
    LevelWorld(const LevelWorld&) = delete;
    LevelWorld& operator=(const LevelWorld&) = delete;

    // The level grid; an empty list gives an open 26 x 26 field.
    void SetMap(const std::vector<std::string>& rows = {}) {
        game::SharedState& s = game::shared();
        s.map = rows.empty() ? game::Grid(26, 26, 0) : GridFromText(rows);
        s.mapWidth = s.map.columns();
        s.mapHeight = s.map.rows();
    }

    // A stand-in for the player's tank: tagged, on its layer, with its footprint's shape.
    engine::Object& AddPlayer(int x, int y) {
        engine::Object& p = world.create("Player");
        p.setTag("Player");
        p.setLayer(game::layers::kPlayer);
        p.transform().setPosition({32.f * static_cast<float>(x), 32.f * static_cast<float>(y), 30});
        p.add<engine::TriggerBox>(engine::Vec2{64, 64}, engine::Vec2{32, 0});
        game::shared().playerX = x;
        game::shared().playerY = y;
        return p;
    }

    engine::AudioSource& AddEngineSound() {
        engine::Object& o = world.create("Sound - EnemyMove");
        o.setTag("SMove");
        auto& sound = o.add<engine::AudioSource>();
        sound.loop = true;
        return sound;
    }

    void Run(double seconds) { runFor(world, seconds); }
    void Frames(int n) { runFrames(world, n); }

    engine::World world;
};

}  // namespace testing_support
