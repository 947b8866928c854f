#pragma once
// A level of the game's own content, opened as the runner opens it, for the benchmarks
// and the soak. `KeepGoing` holds the player's tank shielded and the base walls steel, so
// that the level runs on for as long as a measurement needs.

#include <memory>
#include <string>

#include "engine/backend/png/Png.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/world/World.h"
#include "game/Game.h"
#include "game/combat/Wall.h"
#include "game/player/PlayerController.h"
#include "game/world/SharedState.h"

namespace bench {

constexpr double kFrame = 1.0 / 60.0;

// What keeps the level going: no harm to the player's tank, no way through to the base.
// `player` keeps the tank found, so that the hold looks it up only when it is new.
inline void KeepTheLevelGoing(engine::World& world, engine::Ref<game::PlayerController>& player) {
    if (!player)
        if (engine::Object* tank = world.findWithTag("Player"))
            player = engine::refOf(tank->get<game::PlayerController>());
    if (game::PlayerController* controller = player.get()) controller->invul = true;
    for (const auto& wall : game::shared().baseTexture)
        if (game::Wall* w = wall.get()) w->SetState(true);
}
inline void KeepTheLevelGoing(engine::World& world) {
    engine::Ref<game::PlayerController> player;
    KeepTheLevelGoing(world, player);
}

class PlayedLevel {
public:
    PlayedLevel(const std::string& assets, int worldNumber, int level, uint64_t seed = 1)
        : resources_(assets, &pictures_), world_({&prefs_, &resources_}) {
        world_.random().setSeed(seed);
        game::Install(world_);
        world_.loadSceneNow(game::OpenScene(world_, worldNumber, level));
    }

    engine::World& world() { return world_; }

    // One frame of the game with the given input (the bot, when there is one, steers
    // instead), then the hold that keeps the level going, when it is asked for.
    void frame(engine::InputFrame input = {}) {
        step(std::move(input));
        hold();
    }
    // Returns the input as the frame had it, the bot's and the continue answer's included.
    engine::InputFrame step(engine::InputFrame input = {}) {
        if (bot_) bot_->fill(input);
        if (answer_) answer_->fill(input);
        engine::InputFrame given = input;
        world_.input().setFrame(std::move(input));
        world_.runFrame(kFrame);
        return given;
    }
    void hold() {
        if (keepGoing_) KeepTheLevelGoing(world_, player_);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            frame();
    }
    void keepGoing() { keepGoing_ = true; }
    // The bot steers, and the continue offer is turned down as a headless run does.
    void letTheBotPlay() {
        bot_ = game::MakeAutoplay(world_);
        answer_ = game::MakeContinueAnswer(world_, false);
    }
    bool handedOver() { return game::LevelOutcome(world_) != game::Outcome::Running; }

private:
    const engine::PngDecoder pictures_;
    engine::Resources resources_;
    engine::Preferences prefs_;
    engine::World world_;
    std::unique_ptr<game::Autoplay> bot_, answer_;
    bool keepGoing_ = false;
    engine::Ref<game::PlayerController> player_;
};

}  // namespace bench
