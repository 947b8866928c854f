#pragma once
// A world laid out as a level in play: the shared state fresh, the game's physics layers,
// an empty 26 x 26 grid (in play and as loaded), and helpers to paint cells, put the
// player's tank on the field, hold the stick and run frames.

#include <string>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/object/Object.h"
#include "engine/world/World.h"
#include "game/content/Layers.h"
#include "game/content/PlayerTemplates.h"
#include "game/world/SharedState.h"
#include "tests/support/WorldHelpers.h"

namespace testing_support {

class PlayField {
public:
    static constexpr int kSide = 26;
    static constexpr float kAppearance = 1.05f;  // seconds until a new tank may steer

    PlayField() {
        engine::log::setLevel(engine::log::Level::Error);  // missing pictures are expected here
        game::ResetSharedState();
        game::layers::Configure(world.physics());
        game::shared().map = game::Grid(kSide, kSide);
        game::shared().mapFPlayer = game::Grid(kSide, kSide);
    }
    ~PlayField() {
        game::ResetSharedState();
        engine::log::setLevel(engine::log::Level::Info);
    }
    PlayField(const PlayField&) = delete;
    PlayField& operator=(const PlayField&) = delete;

    // Writes `code` into a block of cells, in the grid in play and in the level as loaded.
    void paint(int row, int column, int code, int rows = 1, int columns = 1) {
        for (int r = row; r < row + rows; ++r)
            for (int c = column; c < column + columns; ++c) {
                game::shared().map.set(r, c, code);
                game::shared().mapFPlayer.set(r, c, code);
            }
    }

    // The player's tank at `position`; with `settle`, after its appearance, ready to steer.
    engine::Object& addTank(engine::Vec3 position = {256, 32, 30}, bool settle = true) {
        engine::Object& tank =
            world.instantiate(game::PlayerTankTemplate(), position, engine::Quat::identity());
        if (settle) runFor(world, kAppearance);
        return tank;
    }

    void hold(float horizontal, float vertical, uint32_t buttons = 0) {
        engine::InputFrame f;
        f.horizontal = horizontal;
        f.vertical = vertical;
        f.buttons = buttons;
        world.input().setFrame(f);
    }

    void frames(int n) { runFrames(world, n); }
    void seconds(double s) { runFor(world, s); }

    engine::World world;
};

}  // namespace testing_support
