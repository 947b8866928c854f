#pragma once
// The level screen as the game builds it, for tests that walk through the end of a level
// as a player does: the referee's hand-over, the score tally, the game-over and the
// high-score screens, and the scene that follows.

#include <array>
#include <functional>
#include <string>

#include "engine/render/WorldText.h"
#include "game/Game.h"
#include "game/flow/GameLevelProgress.h"
#include "game/flow/ScreenScore.h"
#include "tests/support/GameWorld.h"

namespace testing_support {

class LevelScreenWorld : public GameWorld {
protected:
    // Opens level `level` of world `worldNumber` and runs until play has started.
    void Open(int worldNumber, int level) {
        game::Install(world);
        game::OpenScene(world, worldNumber, level);
        world.loadSceneNow(2);
        RunSeconds(2.1);
    }

    // Ends the level with these kills, cleared (the last enemy gone) or lost (the base
    // fell), and runs until the tally is up. The game's time then stands at the hand-over.
    void EndLevel(bool cleared, std::array<int, 4> kills = {}) {
        game::SharedState& s = game::shared();
        s.FirstAIDead = kills[0];
        s.SecondAIDead = kills[1];
        s.ThirdAIDead = kills[2];
        s.FourthAIDead = kills[3];
        if (cleared) {
            s.aiCount = 0;
        } else {
            s.playerLifes = -1;
            world.find("GameLevelProgress")->get<game::GameLevelProgress>()->startGameOver();
        }
        ASSERT_GE(RunUntil([this] { return Tally() != nullptr; }, 5), 0) << "no hand-over";
    }

    // Runs frames until `done` holds; the game seconds it took, or -1 after `limit` seconds.
    double RunUntil(const std::function<bool()>& done, double limit) {
        double from = world.time().time();
        while (!done()) {
            if (world.time().time() - from > limit) return -1;
            Step();
        }
        return world.time().time() - from;
    }

    game::ScreenScore* Tally() const {
        engine::Object* o = world.find("ScreenScore");
        return o ? o->get<game::ScreenScore>() : nullptr;
    }
    // The text a display of the tally holds ("" when there is none).
    static std::string TextOf(const engine::Ref<engine::Object>& display) {
        engine::Object* o = display.get();
        engine::WorldText* t = o ? o->findInChildren<engine::WorldText>(true) : nullptr;
        return t ? t->text.get() : "";
    }
    int Heard(const std::string& clip) const {
        return static_cast<int>(std::count(sounds.played.begin(), sounds.played.end(), clip));
    }
    bool Shown(const char* name) const { return world.find(name) != nullptr; }
};

}  // namespace testing_support
