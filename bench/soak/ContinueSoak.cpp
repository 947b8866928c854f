// brickfire_continue_soak: the offer of a life for a video, again and again, with the ad
// network's fill, load failures and failed shows drawn at random, and the player's answers
// too (Yes or No; the video watched, closed early with its button or with Escape).
//
//   brickfire_continue_soak --assets DIR [--offers N] [--seed N]
//
// Each round opens level 1, lets the play start, takes the tank's last life and answers as
// a player would, through the buttons on the screen; a game left paused after a video is
// resumed with the pause button half a second later. The run fails if the game ever stands
// at time scale 0 longer than kLongestStill seconds of real time after an outcome (the
// answer, or the video's close), or if the outcome is not the one the answer asked for.
#include <cstdio>
#include <string>

#include "engine/adnetwork/AdNetwork.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/render/ui/UiButton.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/world/World.h"
#include "game/Game.h"
#include "game/ads/AdOverlay.h"
#include "game/ads/UlvexRewardVideo.h"
#include "game/autoplay/ContinueAnswer.h"
#include "game/combat/Wall.h"
#include "game/flow/GameLevelProgress.h"
#include "game/frontend/Pause.h"
#include "game/player/PlayerController.h"
#include "game/world/SharedState.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kLongestStill = 3;  // real seconds at time scale 0 after an outcome

struct Figures {
    int offers = 0, noOffer = 0, yes = 0, no = 0, watched = 0, closedEarly = 0, escaped = 0,
        failedShows = 0, continues = 0, wrong = 0, frozen = 0;
    double longestStill = 0;
};

class Soak {
public:
    Soak(const std::string& assets, uint64_t seed)
        : resources_(assets), world_({&prefs_, &resources_}) {
        world_.random().setSeed(seed);
        world_.ads().setSeed(seed);
        draw_.setSeed(seed);
        game::Install(world_);
    }

    bool Round(Figures& f) {
        // The network as it is this round.
        engine::AdNetworkSettings ads;
        ads.fillRate = draw_.value() < 0.25f ? 0.4 : 1;
        ads.loadFailureRate = draw_.value() < 0.2f ? 0.3 : 0;
        ads.showFailureRate = draw_.value() < 0.2f ? 1 : 0;
        ads.loadDelay = draw_.range(0.1f, 2.f);
        world_.ads().setSettings(ads);
        // Into the level as a replay goes: the last one's objects and counters cleared.
        game::DestroyLevelObjects();
        game::ResetLevelCounters();
        game::shared().playerLifes = 3;
        world_.loadSceneNow(game::OpenScene(world_, 1, 1));
        Run(3, {});  // the banner, then play
        Run(draw_.range(0.f, 3.f), {});
        game::GameLevelProgress* referee = Find<game::GameLevelProgress>("GameLevelProgress");
        if (!referee) return false;
        // The tank's last life goes.
        game::shared().playerLifes = 0;
        referee->startGameOver();
        world_.runFrame(kFrame);
        if (!world_.find("adsMenu")) {
            ++f.noOffer;
            return Settles(f, false);
        }
        ++f.offers;
        bool yes = draw_.value() < 0.7f;
        Press(yes ? "adsYesBtn" : "adsNoBtn");
        ++(yes ? f.yes : f.no);
        if (!yes) return Settles(f, false);
        game::AdOverlay* overlay = game::AdOverlay::Of(world_);
        if (!overlay->showingVideo()) {
            ++f.failedShows;
            return Settles(f, false);
        }
        float r = draw_.value();
        bool watch = r < 0.6f;
        if (watch) {
            Run(game::AdOverlay::kVideoSeconds + 0.1, {});
            ++f.watched;
        } else {
            Run(draw_.range(0.f, game::AdOverlay::kVideoSeconds - 0.5f), {});
            ++(r < 0.8f ? f.closedEarly : f.escaped);
        }
        if (watch || r < 0.8f)
            Press(overlay->closeButton());
        else
            Key(engine::Button::Back);
        return Settles(f, watch);
    }

private:
    template <class T>
    T* Find(const char* name) {
        engine::Object* o = world_.find(name);
        return o ? o->get<T>() : nullptr;
    }

    void Run(double seconds, const engine::InputFrame& input) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            world_.input().setFrame(input);
            world_.runFrame(kFrame);
            KeepThePlayerSafe();
        }
    }
    void Press(const char* button) { Press(Find<engine::UiButton>(button)); }
    void Press(const engine::UiButton* button) {
        engine::InputFrame in;
        game::ContinueAnswer::Press(in, button);
        world_.input().setFrame(in);
        world_.runFrame(kFrame);
    }
    void Key(engine::Button b) {
        engine::InputFrame in;
        in.buttons = engine::bit(b);
        world_.input().setFrame(in);
        world_.runFrame(kFrame);
    }
    // Only the soak takes lives: the enemies' shots and the base stay out of it.
    void KeepThePlayerSafe() {
        if (engine::Object* player = world_.findWithTag("Player"))
            if (auto* c = player->get<game::PlayerController>()) c->invul = true;
        for (const auto& wall : game::shared().baseTexture)
            if (game::Wall* w = wall.get()) w->SetState(true);
    }

    // After the outcome: a game left paused is resumed half a second later, as a player would;
    // time must run again soon, and the outcome be the one asked for.
    bool Settles(Figures& f, bool rewarded) {
        double still = 0;
        bool resumed = false;
        for (int i = 0; i < static_cast<int>(8 / kFrame); ++i) {
            game::Pause* pause = Find<game::Pause>("Pause");
            if (world_.time().timeScale() == 0) {
                still += kFrame;
                if (pause && pause->paused && still >= 0.5 && !resumed) {
                    Press("PauseButton");
                    resumed = true;
                    continue;
                }
            } else if (still > 0 || i > 0) {
                break;
            }
            Run(kFrame, {});
        }
        f.longestStill = std::max(f.longestStill, still);
        if (world_.time().timeScale() == 0 || still > kLongestStill) {
            ++f.frozen;
            std::printf("  frozen: time scale 0 for %.2f s\n", still);
        }
        Run(0.7, {});
        int lives = game::shared().playerLifes;
        bool right = rewarded ? lives == 1 : lives == -1;
        if (!right) {
            ++f.wrong;
            std::printf("  the outcome is wrong: %d lives after a %s\n", lives,
                        rewarded ? "watched video" : "loss");
        }
        if (rewarded) ++f.continues;
        return true;
    }

    engine::Preferences prefs_;
    engine::Resources resources_;
    engine::World world_;
    engine::Random draw_;
};

}  // namespace

int main(int argc, char** argv) {
    std::string assets;
    int offers = 1000;
    uint64_t seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i], value = argv[i + 1];
        if (key == "--assets")
            assets = value;
        else if (key == "--offers")
            offers = std::stoi(value);
        else if (key == "--seed")
            seed = std::stoull(value);
    }
    if (assets.empty() || argc % 2 == 0) {
        std::fprintf(stderr,
                     "usage: brickfire_continue_soak --assets DIR [--offers N] [--seed N]\n");
        return 2;
    }
    engine::log::setLevel(engine::log::Level::Error);
    Soak soak(assets, seed);
    Figures f;
    while (f.offers < offers)
        if (!soak.Round(f)) {
            std::fprintf(stderr, "the level screen did not open\n");
            return 1;
        }
    std::printf(
        "%d offers (and %d losses without one): %d yes, %d no; %d videos watched, %d closed early "
        "with the button, %d with Escape, %d failed to show; %d continues granted\n",
        f.offers, f.noOffer, f.yes, f.no, f.watched, f.closedEarly, f.escaped, f.failedShows,
        f.continues);
    std::printf(
        "longest time at time scale 0 after an outcome: %.2f s (at most %.0f s); %d frozen, %d "
        "wrong\n",
        f.longestStill, kLongestStill, f.frozen, f.wrong);
    return f.frozen == 0 && f.wrong == 0 ? 0 : 1;
}
